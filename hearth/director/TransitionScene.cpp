/*
 * Carries one scene over to another across a timed span: elapsed time becomes a progress value
 * from 0 to 1, and each concrete transition draws from that value alone. The calls run start(),
 * then step() until isDone(), then finish(). The outgoing scene can be null, so it is tested
 * before each use.
 */
#include "hearth/director/TransitionScene.h"

#include <algorithm>
#include <cmath>

#include "hearth/base/Assert.h"
#include "hearth/render/DrawList.h"

namespace hearth {

namespace {
// Same tolerance as timers: 0.5 s at 1/60 s per frame ends on frame 30, not 31.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    HEARTH_ASSERT(incoming, "a transition needs a scene to go to");
    HEARTH_ASSERT(seconds >= 0.0f, "a transition cannot last a negative time");
    if (!Scene::init())
        return false;
    duration_ = seconds;
    in_ = incoming;
    return true;
}

// The outgoing scene hears that it is leaving before the incoming one enters, and the transition
// itself enters in between. Nothing exits here, because the outgoing scene is still needed for
// drawing until finish().
void TransitionScene::start(Scene* outgoing) {
    HEARTH_ASSERT(outgoing != in_.get(), "a transition cannot lead to the scene it leaves");
    out_ = outgoing;
    if (out_)
        out_->onExitTransitionDidStart();
    onEnter();
    in_->onEnter();
}

bool TransitionScene::isDone() const {
    return elapsed_ >= duration_ - kTimeEpsilon;
}

float TransitionScene::progress() const {
    // A zero duration counts as complete, which avoids dividing by zero. Otherwise 0.125 s of 0.5
    // s gives 0.25, and a last step that overshoots is held at 1.
    return duration_ <= 0.0f ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::finish() {
    if (out_) {
        // The local reference keeps the scene alive through both calls and drops it at the end of
        // the block, before the incoming scene is notified.
        RefPtr<Scene> out = std::move(out_);
        out->onExit();
        out->cleanup();
    }
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::visit(DrawList& list, const AffineTransform& parentToWorld,
                            float parentOpacity) {
    if (!isVisible())
        return;
    drawScenes(list, parentToWorld * getNodeToParentTransform(), parentOpacity, progress());
}

TransitionSlideInT* TransitionSlideInT::create(float seconds, Scene* incoming) {
    auto* t = new TransitionSlideInT();
    if (!t->initWithDuration(seconds, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInT::drawScenes(DrawList& list, const AffineTransform& parentToWorld,
                                    float opacity, float p) {
    if (Scene* out = getOutScene())
        out->visit(list, parentToWorld, opacity);
    // With y up, a positive offset lifts the incoming scene: at height 768 and p = 0.25 it sits
    // 576 units up, and at p = 1 exactly in place. It is drawn second so that it covers the
    // outgoing scene.
    const float offset = getContentSize().height * (1.0f - p);
    getInScene()->visit(list, parentToWorld * AffineTransform::translation(0.0f, offset), opacity);
}

TransitionFade* TransitionFade::create(float seconds, Scene* incoming) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(seconds, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionFade::drawScenes(DrawList& list, const AffineTransform& parentToWorld, float opacity,
                                float p) {
    Scene* shown = p < 0.5f ? getOutScene() : getInScene();
    if (shown)
        shown->visit(list, parentToWorld, opacity);
    // The black level rises to 1 at p = 0.5 and falls again, so the swap of scenes happens under
    // full black. At p = 0.25 and opacity 1 it is 0.5, which rounds to alpha 128.
    const float black = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    const Size size = getContentSize();
    DrawQuad quad;  // no texture: a solid-colour quad
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int i = 0; i < 4; ++i) {
        DrawVertex& v = quad.corners[i];
        v.position = parentToWorld.apply(corners[i]);
        v.r = v.g = v.b = 0;
        v.a = static_cast<std::uint8_t>(
            std::lround(std::clamp(black * opacity, 0.0f, 1.0f) * 255.0f));
    }
    list.quads.push_back(quad);
}

}  // namespace hearth
