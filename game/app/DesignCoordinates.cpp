/*
 * Scales design coordinates per axis, taking 1024 x 768 or, in portrait, 768 x 1024 as the base on
 * each call.
 */
#include "game/app/DesignCoordinates.h"

#include "game/app/Globals.h"

namespace {
// A square screen counts as landscape.
bool isPortrait() {
    return screenSize.width < screenSize.height;
}
}  // namespace

float scaleFactorX() {
    return screenSize.width / (isPortrait() ? 768.0f : 1024.0f);
}

float scaleFactorY() {
    return screenSize.height / (isPortrait() ? 1024.0f : 768.0f);
}

// At 2048 x 768 the axis factors are 2 and 1, so this gives 1.5.
float uniformScale() {
    return (scaleFactorX() + scaleFactorY()) * 0.5f;
}

hearth::Vec2 designPoint(float x, float y) {
    return {x * scaleFactorX(), y * scaleFactorY()};
}

hearth::Rect designRect(float x, float y, float w, float h) {
    const float fx = scaleFactorX();
    const float fy = scaleFactorY();
    return {x * fx, y * fy, w * fx, h * fy};
}
