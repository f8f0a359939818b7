/*
 * Supplies stateless helpers that create sprites, build actions or move nodes handed in by the
 * caller. Positions given to addSprite are used as they are, so callers convert design points
 * first, as addScooter does. Several helpers stop a node's running actions before starting their
 * own, which makes the order of calls on the same node matter.
 */
#include "game/frame/SceneKit.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/app/DesignCoordinates.h"
#include "game/app/Random.h"
#include "game/frame/SoundAction.h"
#include "game/frame/helper_class.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/Animate.h"
#include "hearth/time/Animation.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/Sequence.h"

hearth::Sprite* addSprite(hearth::Node* parent, const char* file, hearth::Vec2 position,
                          float scale, int z) {
    hearth::Sprite* sprite = hearth::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

hearth::Vec2 hiddenPoint() {
    // Each remainder lies between 0 and 999, so both coordinates fall from 9000 to 9999.
    const float x = 9000.0f + static_cast<float>(arc4random() % 1000);
    const float y = 9000.0f + static_cast<float>(arc4random() % 1000);
    return {x, y};
}

// `pattern` must take exactly one int. "walk_%d.png" with 1 and 3 lists walk_1.png, walk_2.png and
// walk_3.png; `last` is included, and a `first` above `last` gives an empty list. Names longer
// than 127 characters are cut off.
hearth::Animate* frameAnimation(const char* pattern, int first, int last, float perFrame,
                                unsigned loops) {
    std::vector<std::string> files;
    for (int i = first; i <= last; ++i) {
        char file[128];
        std::snprintf(file, sizeof file, pattern, i);
        files.emplace_back(file);
    }
    return hearth::Animate::create(hearth::Animation::create(files, perFrame, loops));
}

void hintBetween(helper_class* helper, float fromX, float fromY, float toX, float toY,
                 float delay) {
    // one_way_hint takes layer units, so both design points are converted here.
    const hearth::Vec2 from = designPoint(fromX, fromY);
    const hearth::Vec2 to = designPoint(toX, toY);
    helper->one_way_hint(0.5f, from.x, from.y, to.x, to.y, delay, 235.0f);
}

void praiseAfter(hearth::Node* layer, float delay) {
    char vocal[32];
    std::snprintf(vocal, sizeof vocal, "Appri_vocal_%u.mp3",
                  static_cast<unsigned>(arc4random() % 6 + 1));
    // Replaces a praise still waiting, but also ends whatever else runs on the layer itself;
    // actions on its children carry on.
    layer->stopAllActions();
    layer->runAction(hearth::Sequence::create(hearth::DelayTime::create(delay),
                                              SoundAction::create(vocal, 2.0f)));
}

void blinkForever(hearth::Sprite* eyes, float shut, float open) {
    eyes->stopAllActions();
    // The cycle starts with the eyes shown, at once. With `shut` 0.2 and `open` 3 it repeats every
    // 3.2 s.
    eyes->runAction(hearth::RepeatForever::create(
        hearth::Sequence::create(hearth::Show::create(), hearth::DelayTime::create(shut),
                                 hearth::Hide::create(), hearth::DelayTime::create(open))));
}

Scooter addScooter(hearth::Node* layer) {
    const auto part = [layer](const char* file, float x, float y) {
        hearth::Sprite* sprite = addSprite(layer, file, designPoint(x, y), 1.0f);
        // Overrides the uniform scale of 1 with one factor per axis. All parts share z-order 0, so
        // the order of the calls below puts the tyres behind the body and the rider in front.
        sprite->setScale(scaleFactorX(), scaleFactorY());
        return sprite;
    };
    Scooter scooter;
    scooter.front_tyre = part("MS_bike_tyre.png", 925, 136);
    scooter.back_tyre = part("MS_bike_tyre.png", 663, 136);
    scooter.body = part("MS_bike_main.png", 770, 255);
    scooter.rider = part("MS_bike_girl.png", 749, 303);
    return scooter;
}

void conveyorUpdate(hearth::Node* belt_a, hearth::Node* belt_b) {
    belt_a->setPositionX(belt_a->getPositionX() + 2.0f);
    belt_b->setPositionX(belt_b->getPositionX() + 2.0f);
    // The jump is measured from the other strip after both have moved, so the gap is exactly 2048
    // after any wrap, whatever it was at the start. If belt_a reaches 3200 while belt_b is at
    // 1152, belt_a goes to -896 and needs 2048 frames to come round again.
    if (belt_a->getPositionX() >= 3200.0f) {
        belt_a->setPositionX(belt_b->getPositionX() - 2048.0f);
    } else if (belt_b->getPositionX() >= 3200.0f) {
        belt_b->setPositionX(belt_a->getPositionX() - 2048.0f);
    }
}
