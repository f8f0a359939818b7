/*
 * Keeps the state of tappable items and shows the image that fits it. The base item stores a
 * callback and two flags, and the sprite variant overrides the flag setters so that each change
 * ends in updateImagesVisibility. Its image setters go through replaceImage, which swaps one child
 * node for another and then picks the visible one again. The file-based variant creates sprites
 * from names and hands them to the same path.
 */
#include "hearth/scene/MenuItem.h"

#include "hearth/base/RefPtr.h"
#include "hearth/scene/Sprite.h"

namespace hearth {

// --- MenuItem ------------------------------------------------------------------------------

MenuItem* MenuItem::create(const MenuCallback& callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init())
        return false;
    // Centres the item on its position; scaling and rotation also turn about the middle.
    setAnchorPoint({0.5f, 0.5f});
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    // An empty std::function throws when called, so an item without a callback stops here.
    if (!enabled_ || !callback_)
        return;
    // The callback may remove this item (or its whole scene); keep it alive until it returns.
    RefPtr<MenuItem> keep(this);
    // Runs a copy, because the callback may call setCallback on this item and so replace the
    // function while it is still executing.
    MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    // Leaves selected_ as it was: an item disabled and enabled again during a press still counts
    // as selected.
    enabled_ = enabled;
}

// --- MenuItemSprite ------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage,
                                       const MenuCallback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const MenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage,
                                          Node* disabledImage, const MenuCallback& callback) {
    if (!initWithCallback(callback))
        return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

// `slot` refers to one of the three image members, so assigning to it updates the item itself. The
// members are plain pointers; the reference that keeps an image alive is the one addChild takes.
// insertChild asserts that a new child has no parent, so one node cannot serve as two images.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must stop here: removing it first could drop its last reference
    // before it is added back.
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    // Overwritten before updateImagesVisibility runs, since the old image may already be
    // destroyed.
    slot = image;
    if (image) {
        // Images fill the item's content rect from its lower-left corner.
        image->setAnchorPoint({0.0f, 0.0f});
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    // This size is also the touch area Menu tests, so without a normal image the item has a
    // default Size.
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
}

void MenuItemSprite::selected() {
    // The base call goes first because updateImagesVisibility reads the flag it sets.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one image shows: disabled (if there is one) over selected over normal.
    Node* shown = normalImage_;
    // With a normal and a selected image only, a pressed item shows the selected one; disabling it
    // falls through both branches and shows the normal one.
    if (!isEnabled() && disabledImage_) {
        shown = disabledImage_;
    } else if (isEnabled() && isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image)
            image->setVisible(image == shown);
    }
}

// --- MenuItemImage -------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile,
                                     const MenuCallback& callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithNormalImage(normalFile, selectedFile, disabledFile, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile,
                                        const std::string& selectedFile,
                                        const std::string& disabledFile,
                                        const MenuCallback& callback) {
    Node* normalImage = Sprite::create(normalFile);
    // An empty name leaves the slot null, and a pressed item then goes on showing its normal
    // image.
    Node* selectedImage = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Node* disabledImage = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithNormalSprite(normalImage, selectedImage, disabledImage, callback);
}

void MenuItemImage::setNormalImage(const std::string& file) {
    // Swapping the texture keeps what the game set on the image (its opacity, say).
    if (auto* sprite = dynamic_cast<Sprite*>(getNormalImage())) {
        sprite->setTexture(file);
        // Only replaceImage's caller sets the size, and this path bypasses it, so the size is
        // copied again after the texture change.
        setContentSize(sprite->getContentSize());
    } else {
        // The argument is a node pointer, so this picks the inherited overload and does not call
        // itself.
        setNormalImage(Sprite::create(file));
    }
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    if (auto* sprite = dynamic_cast<Sprite*>(getSelectedImage())) {
        // No size update here, as the item's size follows the normal image alone.
        sprite->setTexture(file);
    } else {
        setSelectedImage(Sprite::create(file));
    }
}

}  // namespace hearth
