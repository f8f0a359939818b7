/*
 * Builds rotations, inverts transforms and finds the bounds of transformed rectangles.
 */
#include "hearth/math/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hearth {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Negated because the matrix below turns counter-clockwise with y up: 90 degrees gives cs 0
    // and sn -1, so (0, 1) goes to (1, 0).
    const double r = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(r));
    const float sn = static_cast<float>(std::sin(r));
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        // A collapsed node (scale 0) maps everything to one point; no inverse exists, so
        // send every point far away rather than dividing by zero.
        return {0, 0, 0, 0, 1e30f, 1e30f};
    }
    const float inv = 1.0f / det;
    // The translation is undone through the inverted 2x2 part: scale 2 with tx 10 gives -20 / 4 =
    // -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are mapped, since after a rotation any of them can hold an extreme.
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace hearth
