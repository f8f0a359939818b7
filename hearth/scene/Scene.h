/// The root of a screen's node tree. It covers the design area (1024 x 768 unless the view
/// says otherwise), is placed by its lower-left corner and scales about its centre.
/// The director owns the running scene.
#pragma once

#include "hearth/scene/Node.h"

namespace hearth {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    bool ignoresAnchorForPosition() const override { return true; }
};

}  // namespace hearth
