/// The second production scene: the dough bowl is poured into the left machine, whose button
/// drops five dough balls onto the belt, then refilled into the right machine for five more.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"

class Phase_2 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Phase_2() = default;
};
