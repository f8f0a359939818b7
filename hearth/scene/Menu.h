/// A layer of menu items. It claims a touch that begins on a visible, enabled item (topmost
/// first) while the menu and all its ancestors are visible; the item shows its selected image
/// while pressed and is activated when the touch ends on it. Claimed touches are swallowed:
/// no listener below sees them. Items stay where they are put (no automatic layout).
#pragma once

#include <vector>

#include "hearth/base/RefPtr.h"
#include "hearth/scene/Layer.h"

namespace hearth {

class MenuItem;

class Menu : public Layer {
public:
    static Menu* create() { return createWithArray({}); }
    /// Menu::create(a, b, c); null items are skipped.
    template <typename... Items>
    static Menu* create(Items*... items) {
        return createWithArray({static_cast<MenuItem*>(items)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    /// The enabled, visible item under the GL point, topmost first; null when none.
    /// Children that are not menu items are ignored.
    MenuItem* getItemForLocation(const Vec2& glPoint) const;

    /// A press in progress is dropped: its finger's end may never reach a menu off screen.
    void onExit() override;

protected:
    Menu() = default;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    bool isReachable() const;

    RefPtr<MenuItem> pressed_;
};

}  // namespace hearth
