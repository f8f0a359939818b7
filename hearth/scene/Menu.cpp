/*
 * Turns touches into presses and activations of the menu's child items. initWithArray adds the
 * items and ties a touch listener to this node; the began, moved and ended callbacks each look up
 * the item under the finger with getItemForLocation. They share pressed_, the item now shown as
 * selected, which is null while the finger is off the items. A touch that ends on an item
 * activates it, while a cancelled touch or onExit only unselects.
 */
#include "hearth/scene/Menu.h"

#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/MenuItem.h"

namespace hearth {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init())
        return false;
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambdas hold a bare `this`; ~Node removes the listeners of its node as long as a
    // director exists.
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    return true;
}

bool Menu::isReachable() const {
    if (!isRunning())
        return false;
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

MenuItem* Menu::getItemForLocation(const Vec2& glPoint) const {
    const std::vector<Node*> children = getSortedChildren();
    // Runs backwards through draw order, so of two overlapping items the one drawn last wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const Size& size = item->getContentSize();
        // Tested in the item's own space, so its rotation and scale, and those of its ancestors,
        // count.
        if (Rect(0, 0, size.width, size.height).containsPoint(item->convertToNodeSpace(glPoint))) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One finger at a time works the menu.
    if (pressed_ || !isReachable())
        return false;
    MenuItem* item = getItemForLocation(touch->getLocation());
    if (!item)
        return false;
    pressed_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = getItemForLocation(touch->getLocation());
    if (item == pressed_.get())
        return;
    if (pressed_)
        pressed_->unselected();
    // Sliding from item A over a gap to item B sets this to A, null, then B.
    pressed_ = item;
    if (item)
        item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    // Brings pressed_ up to date with the final position, so a touch that ends off the items
    // activates nothing.
    onTouchMoved(touch);
    RefPtr<MenuItem> item = std::move(pressed_);
    if (!item)
        return;
    item->unselected();
    // Activation may tear the menu down; nothing below touches `this`.
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (RefPtr<MenuItem> item = std::move(pressed_))
        item->unselected();
}

void Menu::onExit() {
    onTouchCancelled(nullptr);
    Layer::onExit();
}

}  // namespace hearth
