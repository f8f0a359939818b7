/// One finger: its id and its location in view coordinates (design units, origin top-left,
/// y down) and in GL coordinates (design units, origin bottom-left, y up).
/// Created by the event dispatcher for the duration of a touch; listeners get plain pointers.
#pragma once

#include "hearth/base/Ref.h"
#include "hearth/math/Vec2.h"

namespace hearth {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint);
    int getID() const { return id_; }
    /// View coordinates: design units, origin top-left, y down.
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    /// GL coordinates: design units, origin bottom-left, y up.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    void setViewLocation(const Vec2& viewPoint);

private:
    Touch() = default;
    int id_ = 0;
    Vec2 view_;
    Vec2 previousView_;
};

}  // namespace hearth
