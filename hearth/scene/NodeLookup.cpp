/*
 * Looks for an image by walking a node tree and collecting hits in draw order, so the topmost
 * search only has to take the last one. Both searches swap a transition for its incoming scene and
 * return an empty result when there is no root. worldCentre() goes the other way, climbing from a
 * node through its parents.
 */
#include "hearth/scene/NodeLookup.h"

#include "hearth/director/TransitionScene.h"
#include "hearth/scene/Node.h"

namespace hearth {

namespace {

bool showsImage(const Node& node, const std::string& image) {
    const std::string& file = node.getImageFile();
    // Keeps an empty `image` from matching nodes that have no file.
    if (file.empty())
        return false;
    if (file == image)
        return true;
    const auto slash = file.find_last_of('/');
    // For "images/ui/star.png" the whole string or "star.png" matches, but "ui/star.png" does not.
    return slash != std::string::npos && file.compare(slash + 1, std::string::npos, image) == 0;
}

Node* searchRoot(Node* root) {
    if (auto* t = dynamic_cast<TransitionScene*>(root))
        return t->getInScene();
    return root;
}

/// Walks in draw order (negative z children, the node, the rest); the last hit is on top.
void visit(Node* node, const std::string& image, bool visibleOnly, std::vector<Node*>& found) {
    if (visibleOnly && !node->isVisible())
        return;
    const auto children = node->getSortedChildren();
    std::size_t i = 0;
    // Needs the children sorted by z: with z -1, 0 and 2 the order is -1, the node, 0, 2, the
    // second loop going on from where i stopped.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visit(children[i], image, visibleOnly, found);
    }
    if (showsImage(*node, image))
        found.push_back(node);
    for (; i < children.size(); ++i)
        visit(children[i], image, visibleOnly, found);
}

}  // namespace

Node* findTopmostVisibleNodeWithImage(Node* root, const std::string& image) {
    std::vector<Node*> found;
    if (Node* r = searchRoot(root))
        visit(r, image, true, found);
    return found.empty() ? nullptr : found.back();
}

std::vector<Node*> findAllNodesWithImage(Node* root, const std::string& image) {
    std::vector<Node*> found;
    if (Node* r = searchRoot(root))
        visit(r, image, false, found);
    return found;
}

Vec2 worldCentre(const Node& node, const Node* root) {
    const Size& s = node.getContentSize();
    Vec2 p(s.width * 0.5f, s.height * 0.5f);
    for (const Node* n = &node; n; n = n->getParent()) {
        // Applied before the root test so that the root's own transform counts; with a null root
        // the climb ends at the top of the tree.
        p = n->getNodeToParentTransform().apply(p);
        if (n == root)
            break;
    }
    return p;
}

}  // namespace hearth
