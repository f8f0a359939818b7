/// The settings overlay of the play scenes: one settings button that fans out home, music and
/// share buttons to its right and folds them back. Owned by its scene (added at z 1001);
/// positions are in the overlay's own units, times in seconds.
#pragma once

#include <string>

#include "hearth/scene/Layer.h"

namespace hearth {
class Menu;
class MenuItemImage;
class Ref;
}  // namespace hearth

class SettingPanel : public hearth::Layer {
public:
    static SettingPanel* create();

    bool init() override;
    /// The back key: switches the keyboard handling off (so it acts once) and fades to the
    /// pizza selection.
    void onKeyReleased(hearth::KeyCode key, hearth::Event* event) override;

    /// The tap callback of all four buttons.
    void settingAction(hearth::Ref* sender);
    /// Replaces the key listener recorded at build time by the layer's own one.
    void enableKeypad();
    /// Home, music and share take taps again (the settings button always does).
    void enablePanel();
    void disablePanel();
    void jellyEffect(hearth::MenuItemImage* button);
    /// Fades to a fresh pizza selection.
    void navigationLevel();
    /// The screen capture's completion, after the frame it saved.
    void afterCaptured(bool succeeded, const std::string& path);

    /// 0 settings, 1 home, 2 music, 3 share.
    hearth::MenuItemImage* buttons[4] = {};
    hearth::Menu* menu = nullptr;
    int is_open = 0;

protected:
    SettingPanel() = default;

private:
    /// enablePanel once after `delay`, replacing a pending one.
    void scheduleEnablePanel(float delay);
    void fanOut();
    void fold();
    void toggleMusic(hearth::MenuItemImage* button);
    void share(hearth::MenuItemImage* button);
};
