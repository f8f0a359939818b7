/*
 * Feeds hand-built SDL events to SdlInput and checks what comes out. Touches and keys travel
 * through the director's dispatcher to a recording layer in a scene run by the harness, which
 * turns them into lines of text, so content and order are compared together. Window and quit
 * events, and the F11 key, end in callbacks that raise counters in the fixture instead.
 */
#include "hearth/platform/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"
#include "hearth/testing/Harness.h"

namespace hearth {
namespace {

/// Records touches (id and GL location) and released keys as text.
class RecordingLayer : public Layer {
public:
    static RecordingLayer* create() {
        auto* layer = new RecordingLayer();
        layer->init();
        // The object is autoreleased and the fixture's raw pointer holds no reference, so the
        // layer must be put into a scene to stay alive.
        layer->autorelease();
        return layer;
    }
    bool init() override {
        Layer::init();
        auto* touches = EventListenerTouchAllAtOnce::create();
        touches->onTouchesBegan = [this](const auto& t, Event*) { add("began", t); };
        touches->onTouchesMoved = [this](const auto& t, Event*) { add("moved", t); };
        touches->onTouchesEnded = [this](const auto& t, Event*) { add("ended", t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            touches, this);
        // Touches arrive through the listener above, while keys need this switch to reach
        // onKeyReleased.
        setKeyboardEnabled(true);
        return true;
    }
    void onKeyReleased(KeyCode key, Event*) override {
        events.push_back("key " + std::to_string(toInt(key)));
    }
    std::vector<std::string> events;

private:
    // Makes one entry per call, however many touches it carries: the phase, then id@x,y for each,
    // as in "began 0@200,668". Whole coordinates print without a decimal point, which the expected
    // strings rely on.
    void add(const char* what, const std::vector<Touch*>& touches) {
        std::ostringstream s;
        s << what;
        for (Touch* t : touches)
            s << " " << t->getID() << "@" << t->getLocation().x << "," << t->getLocation().y;
        events.push_back(s.str());
    }
};

class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() : harness(options()) {
        layer = RecordingLayer::create();
        Scene* scene = Scene::create();
        scene->addChild(layer);
        harness.run(scene);
    }
    // Static because the constructor calls it to build the harness, before the other members
    // exist.
    static testing::HarnessOptions options() {
        testing::HarnessOptions o;
        o.frameSize = Size(512, 384);  // window pixels are half design units
        return o;
    }
    void send(const SDL_Event& e) {
        input.handle(e, *Director::getInstance()->getEventDispatcher(),
                     *Director::getInstance()->getOpenGLView());
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of the SDL_Event union, so the position
        // must go into the one that matches the type. The button argument has no effect on a
        // motion.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, with y down, not as pixels.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    testing::Harness harness;
    RecordingLayer* layer = nullptr;
    int backgrounds = 0, foregrounds = 0, toggles = 0, quits = 0;
    // The callbacks are told apart by position alone: quit, background, foreground, toggle.
    // Swapping two would still compile and would show up only in the counters.
    SdlInput input{{[this] { ++quits; }, [this] { ++backgrounds; }, [this] { ++foregrounds; },
                    [this] { ++toggles; }}};
};

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZero) {
    send(mouse(SDL_MOUSEMOTION, 10, 10));  // not pressed: no touch
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    // Pixel (110, 60) doubles to (220, 120) and y flips to 768 - 120 = 648.
    send(mouse(SDL_MOUSEMOTION, 110, 60));
    send(mouse(SDL_MOUSEBUTTONUP, 120, 70));
    // The release ended the touch, so this motion is dropped like the first one.
    send(mouse(SDL_MOUSEMOTION, 130, 80));
    // Window pixel (100, 50) is design view (200, 100), GL (200, 668).
    const std::vector<std::string> expected = {"began 0@200,668", "moved 0@220,648",
                                               "ended 0@240,628"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(SdlInputTest, FingersGetTheirOwnIdsFromOne) {
    send(finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 902, 0.25f, 0.25f));
    // Frees id 1 while finger 902 keeps id 2, so a lift does not renumber the fingers still down.
    send(finger(SDL_FINGERUP, 901, 0.5f, 0.5f));
    send(finger(SDL_FINGERDOWN, 903, 0.0f, 0.0f));  // reuses the free id 1
    send(finger(SDL_FINGERMOTION, 902, 0.5f, 0.25f));
    send(finger(SDL_FINGERUP, 777, 0.5f, 0.5f));  // never went down: ignored
    // Fractions scale to the 1024 x 768 design area before y flips: (0.25, 0.25) is (256, 192), in
    // GL (256, 576).
    const std::vector<std::string> expected = {"began 1@512,384", "began 2@256,576",
                                               "ended 1@512,384", "began 1@0,768",
                                               "moved 2@512,576"};
    EXPECT_EQ(layer->events, expected);
}

TEST_F(SdlInputTest, KeysAndTheBackKey) {
    // The first three keys all arrive as code 6, the back key. The layer records releases, so six
    // press and release pairs give six entries.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_a, SDLK_3, SDLK_RETURN}) {
        send(key(SDL_KEYDOWN, k));
        send(key(SDL_KEYUP, k));
    }
    send(key(SDL_KEYUP, SDLK_F11));  // toggles on the press only, and is no game key
    send(key(SDL_KEYDOWN, SDLK_F11));
    // Without the repeat flag this release would add a fourth "key 6".
    send(key(SDL_KEYUP, SDLK_ESCAPE, 1));  // auto-repeat
    send(key(SDL_KEYUP, SDLK_F5));         // no game code
    const std::vector<std::string> expected = {"key 6",   "key 6",  "key 6",
                                               "key 124", "key 79", "key 35"};
    EXPECT_EQ(layer->events, expected);
    EXPECT_EQ(toggles, 1);
}

TEST_F(SdlInputTest, WindowEventsBecomeLifecycleCallsOnce) {
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimising can report both a focus loss and a minimise, so the pair has to count as one move
    // to the background; the two events of the way back likewise count as one.
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 0);
    send(window(SDL_WINDOWEVENT_RESTORED));
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(foregrounds, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace hearth
