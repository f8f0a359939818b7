/// The delivery ride: the scooter carries the pizza along the scrolling street to the
/// customer's house. A layer owned by its engine scene; its sprite fields are plain pointers
/// to its children.
#pragma once

#include "game/frame/SceneFrame.h"

class Last_scean : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Last_scean() = default;
};
