/*
 * Lays the rating dialog out as nested nodes, the background item holding the panel and the panel
 * holding the controls, and then works out by itself what a touch landed on. init must have run
 * before a touch arrives, since the handler reads the nodes it makes. Picking stars decides which
 * of two action buttons on the same spot has a size, and that size is what makes a button
 * tappable. Taps on the action and close buttons get a sound and a wobble here, while their
 * outcome is left to the CommanBridge singleton.
 */
#include "game/bridge/RatePopup.h"

#include <new>

#include "game/app/DesignCoordinates.h"
#include "game/app/Effects.h"
#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/Menu.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

namespace {

// A control can be hit when the point is inside its box and it is not mid-jelly. A button
// scaled to 0 is hidden: its box has no area, though its edges would still hold one point.
bool hits(const hearth::Node* control, const hearth::Vec2& point) {
    // The bounding box is in the parent's space, so the point must be in the panel's. The action
    // count blocks a repeated tap for the 0.6 s of the wobble; such a tap is not swallowed but
    // goes on to the caller's next test.
    const hearth::Rect box = control->getBoundingBox();
    return box.size.width > 0.0f && box.size.height > 0.0f && box.containsPoint(point) &&
           control->getNumberOfRunningActions() == 0;
}

void tapSound() {
    playEffect("tap button.mp3");
}

}  // namespace

// The names repeat the ones init loads, so a picture added there needs an entry here to be decoded
// ahead. The list is built once, on the first call, and handed out by reference.
const std::vector<std::string>& RatePopup::pictures() {
    static const std::vector<std::string> files{
        "RP_BG.png",       "RP_Back_Panel.png", "RP_Rate_Us.png", "Rate_Close_Button.png",
        "RP_Star_Off.png", "RP_Star_On.png",    "RP_Contect.png", "RP_Rate.png"};
    return files;
}

void RatePopup::decodePicturesAhead() {
    hearth::TextureCache* cache = hearth::TextureCache::getInstance();
    if (cache->hasPrefetcher())
        cache->prefetch(pictures());
}

RatePopup* RatePopup::create() {
    auto* popup = new (std::nothrow) RatePopup();
    if (!popup)
        return nullptr;
    if (!popup->init()) {
        // Gives back the reference that new made. On success autorelease takes charge of that
        // reference instead, so a caller has to add or retain the popup to keep it.
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool RatePopup::init() {
    if (!Layer::init())
        return false;

    addTouchesListener();

    const float sx = scaleFactorX();
    const float sy = scaleFactorY();
    const bool portrait = screenSize.width < screenSize.height;

    background_item = hearth::MenuItemImage::create("RP_BG.png", "RP_BG.png");
    background_item->setPosition(portrait ? hearth::Vec2(384, 512) : hearth::Vec2(512, 384));
    background_item->setScale(sx, sy);
    background_item->getNormalImage()->setOpacity(150);
    background_item->getSelectedImage()->setOpacity(150);
    background_item->setEnabled(false);

    popup_menu = hearth::Menu::create(background_item);
    popup_menu->setPosition(0, 0);
    addChild(popup_menu);
    isReviewRunning = true;

    panel = hearth::Sprite::create("RP_Back_Panel.png");
    // The panel is a child of the background, so its centre is given in the background picture's
    // unscaled size, not in window coordinates.
    const hearth::Size& bgSize = background_item->getContentSize();
    panel->setPosition(bgSize.width / 2, bgSize.height / 2);
    panel->setScale(sx, sy);
    background_item->addChild(panel);
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;

    title_sprite = hearth::Sprite::create("RP_Rate_Us.png");
    title_sprite->setPosition(0.5f * w, 0.83f * h);
    panel->addChild(title_sprite);

    close_button = hearth::Sprite::create("Rate_Close_Button.png");
    close_button->setPosition(537, 368);
    panel->addChild(close_button);

    for (int i = 0; i < 5; ++i) {
        const int tag = 101 + i;
        auto* star = hearth::MenuItemImage::create("RP_Star_Off.png", "RP_Star_Off.png");
        star->setTag(tag);
        // Tag 101 gives 9999 - 9906 = 93 and tag 105 gives 489, so the stars stand 99 units apart
        // in the panel's space.
        star->setPosition(static_cast<float>(99 * tag - 9906), 0.55f * h);
        panel->addChild(star);
        star_buttons[i] = star;

        auto* fill = hearth::Sprite::create("RP_Star_On.png");
        fill->setPosition(0.5f * star->getContentSize().width,
                          0.49f * star->getContentSize().height);
        fill->setVisible(false);
        star->addChild(fill);
        star_fills[i] = fill;
    }

    contact_button = hearth::MenuItemImage::create("RP_Contect.png", "RP_Contect.png");
    contact_button->setTag(201);
    contact_button->setPosition(0.5f * w, 0.25f * h);
    // Both action buttons share one spot and start at scale 0, so neither can be hit until a star
    // is picked.
    contact_button->setScale(0.0f);
    panel->addChild(contact_button);

    rate_button = hearth::MenuItemImage::create("RP_Rate.png", "RP_Rate.png");
    rate_button->setTag(202);
    rate_button->setPosition(0.5f * w, 0.25f * h);
    rate_button->setScale(0.0f);
    panel->addChild(rate_button);

    star_count = 0;
    return true;
}

void RatePopup::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (touches.empty())
        return;
    const hearth::Vec2 gl =
        hearth::Director::getInstance()->convertToGL(touches.front()->getLocationInView());
    const hearth::Vec2 point = panel->convertToNodeSpace(gl);

    if (hits(contact_button, point)) {
        tapSound();
        jellyEffect(contact_button);
        // The bridge is called last and the method returns at once, because the popup may be going
        // away by then and its members should not be read afterwards.
        CommanBridge::getInstance()->contactUs();
        return;
    }
    if (hits(rate_button, point)) {
        tapSound();
        jellyEffect(rate_button);
        CommanBridge::getInstance()->giveRate();
        return;
    }
    if (hits(close_button, point)) {
        tapSound();
        jellyEffect(close_button);
        CommanBridge::getInstance()->Remove_ReviewPopUP();
        return;
    }
    for (int i = 0; i < 5; ++i) {
        // Stars skip the hits test, since nothing here animates them or scales them to 0; a quick
        // change from one star to another therefore counts at once.
        if (star_buttons[i]->getBoundingBox().containsPoint(point)) {
            chooseStars(i + 1);
            return;
        }
    }
}

void RatePopup::onTouchesMoved(const std::vector<hearth::Touch*>&, hearth::Event*) {}
void RatePopup::onTouchesEnded(const std::vector<hearth::Touch*>&, hearth::Event*) {}

void RatePopup::chooseStars(int n) {
    if (n == star_count)
        return;
    // All five fills are cleared first so that a lower choice takes some away: going from 5 to 2
    // leaves just the first two lit. n must stay within 1 to 5, the size of star_fills.
    for (hearth::Sprite* fill : star_fills)
        fill->setVisible(false);
    for (int i = 0; i < n; ++i)
        star_fills[i]->setVisible(true);
    star_count = n;
    if (n < 4) {
        // Three stars give contact scale 1 and rate scale 0; a fourth star swaps them.
        rate_button->setScale(0.0f);
        contact_button->setScale(1.0f);
    } else {
        rate_button->setScale(1.0f);
        contact_button->setScale(0.0f);
    }
}

void RatePopup::jellyEffect(hearth::Node* control) {
    const float sx = scaleFactorX();
    const float sy = scaleFactorY();
    // With sx = 0.8 and sy = 1.0 the scale runs to 0.72 by 1.0, then to 0.8 by 0.9, and ends at an
    // even 0.9.
    control->runAction(hearth::Sequence::create(hearth::ScaleTo::create(0.2f, 0.9f * sx, sy),
                                                hearth::ScaleTo::create(0.2f, sx, 0.9f * sy),
                                                hearth::ScaleTo::create(0.2f, (sx + sy) / 2)));
}
