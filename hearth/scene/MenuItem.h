/// Tappable items for a Menu. MenuItem holds the callback and the enabled/selected state;
/// MenuItemSprite shows a normal, a selected (while pressed) and an optional disabled image,
/// its content size that of the normal image; MenuItemImage builds those from image files.
/// The images are the item's children; the item is owned by its parent like any node.
#pragma once

#include <functional>
#include <string>

#include "hearth/scene/Node.h"

namespace hearth {

/// Called with the activated item as the sender.
using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(const MenuCallback& callback = {});
    bool initWithCallback(const MenuCallback& callback);

    /// Runs the callback with this item as the sender, if the item is enabled.
    virtual void activate();
    /// The touch is pressing on the item / has left it or ended.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    /// A disabled item stays visible but catches no touches.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(const MenuCallback& callback) { callback_ = callback; }

protected:
    MenuItem() = default;

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage,
                                  const MenuCallback& callback = {});
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const MenuCallback& callback);
    bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                              const MenuCallback& callback);

    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }
    /// Replaces an image (null removes it). The content size follows the normal image.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuCallback& callback = {});
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const MenuCallback& callback);
    /// An empty disabled file means no disabled image.
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, const MenuCallback& callback);

    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;
    /// Shows another image file in that state (the content size follows the normal image).
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);

protected:
    MenuItemImage() = default;
};

}  // namespace hearth
