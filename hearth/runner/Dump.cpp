/*
 * Gathers a picture of the running program from the engine's singletons into one ordered JSON
 * object. makeDump asks the small builders for settings, audio, host calls, URLs and log, then
 * walks the node tree recursively, handing each child the transform accumulated so far. Floats go
 * through dumpNumber and most recorded times through seconds, so that the text stays short. The
 * scene name and the tree both start from sceneOfInterest, which keeps them in agreement while a
 * transition runs. Nothing is cached here: each call reads the state as it is at that moment.
 */
#include "hearth/runner/Dump.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/services/UserDefault.h"

namespace hearth {

using Json = nlohmann::ordered_json;

namespace {

/// Game times are sums of float frame steps; a microsecond grid keeps them readable.
double seconds(double t) {
    // Scales to whole microseconds, rounds and scales back: 1.23456789 becomes 1234567.89, then
    // 1234568, then 1.234568.
    return std::round(t * 1e6) / 1e6;
}

Json pair(float a, float b) {
    return Json::array({dumpNumber(a), dumpNumber(b)});
}

// The branch is picked at compile time for each alternative: the empty one gives null, a float
// takes its shortest decimal form and the rest convert directly. An alternative added to HostValue
// must therefore convert to Json or get a branch of its own.
Json hostValue(const HostValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                return dumpNumber(x);
            } else {
                return x;
            }
        },
        v);
}

Json settings() {
    Json out = Json::object();
    // The store's keys are sorted and unique already: appended as they come, since looking
    // each one up in an ordered object first would cost the square of their number.
    auto& members = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
    for (const auto& [key, value] : UserDefault::getInstance()->entries()) {
        // Appending to the underlying container skips the library's duplicate check, so a repeated
        // key would be written twice. This relies on the store handing out unique keys.
        members.emplace_back(
            key, std::visit(
                     [](const auto& x) -> Json {
                         if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>) {
                             return dumpNumber(x);
                         } else {
                             return x;
                         }
                     },
                     value));
    }
    return out;
}

Json audio() {
    const AudioEngine* engine = AudioEngine::getInstance();
    const AudioMusicState& music = engine->music();
    Json effects = Json::array();
    for (const AudioEffectRecord& e : engine->effects()) {
        // The library reads a list of string-and-value pairs as an object, so each effect becomes
        // an object with these four keys. "stopped" holds the stop time, or null for an effect
        // with no recorded stop.
        effects.push_back({{"t", seconds(e.time)},
                           {"file", e.file},
                           {"id", e.id},
                           {"stopped", e.stoppedAt ? Json(seconds(*e.stoppedAt)) : Json(nullptr)}});
    }
    return {{"music", music.file.empty() ? Json(nullptr) : Json(music.file)},
            {"music_playing", engine->isBackgroundMusicPlaying()},
            {"music_volume", dumpNumber(engine->getBackgroundMusicVolume())},
            {"effects_volume", dumpNumber(engine->getEffectsVolume())},
            {"effects", effects}};
}

/// One entry per lookup; the arguments are those of the call that followed it (JNI code
/// looks a method up, then calls it), or empty when it was not called.
Json hostCalls() {
    const auto& records = HostRegistry::getInstance()->records();
    Json out = Json::array();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HostCallRecord& r = records[i];
        // Only lookups produce entries. A call is seen just through the lookup before it, so a
        // call that no lookup precedes does not appear.
        if (r.kind != HostCallRecord::Kind::Lookup)
            continue;
        Json args = Json::array();
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const HostCallRecord& c = records[j];
            // All three parts must agree, since overloads share a class and a name and differ only
            // in signature.
            const bool same =
                c.classPath == r.classPath && c.method == r.method && c.signature == r.signature;
            if (!same)
                continue;
            if (c.kind == HostCallRecord::Kind::Call) {
                for (const HostValue& v : c.args)
                    args.push_back(hostValue(v));
            }
            // The first later record of the same method settles it, whether it is a call or
            // another lookup. With lookup, lookup, call(5) on one method, the first entry gets
            // empty arguments and the second gets [5]; without this stop the first would claim the
            // 5 as well.
            break;
        }
        out.push_back({{"t", seconds(r.time)},
                       {"method", r.method},
                       {"signature", r.signature},
                       {"args", args},
                       {"found", r.found}});
    }
    return out;
}

Json urls() {
    Json out = Json::array();
    for (const UrlRecord& u : UrlOpener::getInstance()->records()) {
        out.push_back({{"t", seconds(u.time)}, {"url", u.url}, {"opened", u.opened}});
    }
    return out;
}

Json logLines() {
    Json out = Json::array();
    for (const LogEntry& e : Log::entries()) {
        out.push_back({{"t", seconds(e.time)}, {"line", e.line}});
    }
    return out;
}

}  // namespace

// With nothing running the cast of a null pointer gives null, and null is returned, so callers
// have to check the result.
Scene* sceneOfInterest() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(running))
        return transition->getInScene();
    return running;
}

// Depth first: a node's children are converted before its own object is built, and each level of
// the scene adds one level of recursion.
Json dumpNodeTree(const Node& node, const AffineTransform& parentToWorld) {
    // The parent's transform stands on the left, so a point goes through the node's own transform
    // first and then through those of its ancestors. Swapping the two would misplace nodes under a
    // scaled or rotated parent.
    const AffineTransform toWorld = parentToWorld * node.getNodeToParentTransform();
    const Size& size = node.getContentSize();
    // The rectangle begins in the node's own space, from (0, 0) to its content size. Its world box
    // thus includes what the ancestors do, while the position, scale and rotation written below
    // stay relative to the parent.
    const Rect box = toWorld.applyToRect(Rect(0, 0, size.width, size.height));
    Json children = Json::array();
    for (const Node* child : node.getSortedChildren()) {
        children.push_back(dumpNodeTree(*child, toWorld));
    }
    const std::string& image = node.getImageFile();
    return {{"type", node.getTypeName()},
            {"name", node.getName()},
            {"tag", node.getTag()},
            {"image", image.empty() ? Json(nullptr) : Json(image)},
            {"position", pair(node.getPositionX(), node.getPositionY())},
            {"anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y)},
            {"size", pair(size.width, size.height)},
            {"scale", pair(node.getScaleX(), node.getScaleY())},
            {"rotation", dumpNumber(node.getRotation())},
            {"opacity", node.getOpacity()},
            {"visible", node.isVisible()},
            {"z", node.getLocalZOrder()},
            {"running_actions", node.getNumberOfRunningActions()},
            {"world_box", Json::array({dumpNumber(box.origin.x), dumpNumber(box.origin.y),
                                       dumpNumber(box.size.width), dumpNumber(box.size.height)})},
            {"children", children}};
}

// The name comes from the scene's first child, not from the scene object itself. A scene without
// children gives null, just as no scene does.
Json runningSceneName() {
    Scene* scene = sceneOfInterest();
    if (!scene || scene->getChildren().empty())
        return nullptr;
    return scene->getChildren().front()->getTypeName();
}

Json runningTransitionName() {
    Director* director = Director::getInstance();
    if (!director->isInTransition())
        return nullptr;
    // Reached only during a transition, when the running scene is the transition itself; its type
    // name tells which one.
    const std::string type = director->getRunningScene()->getTypeName();
    if (type == "TransitionSlideInT")
        return "slide_in_top";
    if (type == "TransitionFade")
        return "fade";
    // A transition without a short name above is reported under its type name.
    return type;
}

Json makeDump(const GameDumpHook& game) {
    Scene* scene = sceneOfInterest();
    // Members keep the order in which they are first assigned, so the statements below also set
    // the layout of the written document.
    Json dump;
    dump["time"] = seconds(GameClock::now());
    dump["frames"] = GameClock::frames();
    dump["scene"] = runningSceneName();
    dump["transition"] = runningTransitionName();
    // Which asset folder the run found, for bug reports from an installed game.
    const auto& paths = FileUtils::getInstance()->getSearchPaths();
    dump["assets"] = paths.empty() ? Json(nullptr) : Json(paths.front());
    dump["settings"] = settings();
    dump["audio"] = audio();
    dump["host_calls"] = hostCalls();
    dump["urls"] = urls();
    dump["log"] = logLines();
    // The scene is the root of the walk, so it starts from the identity and its own transform is
    // applied inside the call.
    dump["tree"] = scene ? dumpNodeTree(*scene, AffineTransform::identity()) : Json(nullptr);
    // The application's part arrives as plain json; re-reading it keeps its own key order.
    dump["game"] = game ? Json::parse(game().dump()) : Json::object();
    return dump;
}

bool writeJsonFile(const std::string& path, const Json& json) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "dump.json" has an empty parent and needs no directory. The error code
    // is not looked at here: the write that follows decides success or failure.
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    // No fsync: a dump is for reading right away, and the next run makes it again.
    if (!FileUtils::writeFileQuickly(path, json.dump(2) + "\n")) {
        logWarning("cannot write %s", path.c_str());
        return false;
    }
    return true;
}

// The float is printed with as few digits as identify it, and that text is read back as a double.
// For 0.1f the buffer holds "0.1", so the result is the double nearest 0.1, not the widened float.
double dumpNumber(float f) {
    char buf[32];
    // The shortest form of a float takes far fewer than 32 characters. No terminating zero is
    // written, which is why the parse below is bounded by `end`.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    double d = 0.0;
    std::from_chars(buf, end, d);
    return d;
}

}  // namespace hearth
