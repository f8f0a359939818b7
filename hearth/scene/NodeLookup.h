/// Finds nodes the way a player sees them: the topmost visible node that shows an image, in
/// draw order (later drawn = on top). Used by scripts' @IMAGE targets, dumps and tests.
#pragma once

#include <string>
#include <vector>

#include "hearth/math/Vec2.h"

namespace hearth {

class Node;

/// The topmost node under `root` (root included) that shows `image` and is visible along
/// with all its ancestors; null if none. `image` matches the node's file name or its last
/// path component. A transition scene is searched through its incoming scene.
Node* findTopmostVisibleNodeWithImage(Node* root, const std::string& image);

/// Every node under `root` that shows `image`, visible or not, in draw order.
std::vector<Node*> findAllNodesWithImage(Node* root, const std::string& image);

/// Where the centre of the node's content rect is drawn: through every transform from the
/// node up to and including `root` (design GL coordinates of the window when root is the
/// running scene, so a squeezed scene is accounted for).
Vec2 worldCentre(const Node& node, const Node* root);

}  // namespace hearth
