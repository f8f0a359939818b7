/// The rate-us dialog: a dimmed background, a panel with five stars, a close button and one
/// action button (contact for 1-3 stars, rate for 4-5). It only draws, counts stars and hands
/// the three taps to the bridge. Added by the bridge to the running scene, which owns it;
/// the controls' positions are in the panel picture's own units.
#pragma once

#include <string>
#include <vector>

#include "hearth/scene/Layer.h"

namespace hearth {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace hearth

class RatePopup : public hearth::Layer {
public:
    /// Null when the popup cannot be made.
    static RatePopup* create();
    /// Every picture the popup shows, so a window can decode them before it opens.
    static const std::vector<std::string>& pictures();
    /// Asks a window's renderer to decode the pictures now (nothing headless).
    static void decodePicturesAhead();

    /// Builds the layout and marks the popup as running (isReviewRunning).
    bool init() override;
    /// The first touch of the list, in the panel's space: action buttons, close, then stars.
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    void onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    void onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;

    hearth::MenuItemImage* background_item = nullptr;
    hearth::Menu* popup_menu = nullptr;
    hearth::Sprite* panel = nullptr;
    hearth::Sprite* title_sprite = nullptr;
    hearth::Sprite* close_button = nullptr;
    hearth::MenuItemImage* star_buttons[5] = {};
    hearth::Sprite* star_fills[5] = {};
    hearth::MenuItemImage* contact_button = nullptr;
    hearth::MenuItemImage* rate_button = nullptr;
    int star_count = 0;

protected:
    RatePopup() = default;

private:
    /// Squeezes the control one way, then the other, then settles it (0.6 s).
    void jellyEffect(hearth::Node* control);
    /// Fills stars 1 to n and shows the button that fits n.
    void chooseStars(int n);
};
