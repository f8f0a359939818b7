/// The mapping from the 1024 x 768 design space to layer units, read afresh from screenSize
/// at every use. With screenSize at 1024 x 768 (the only value the game sets) it is the identity.
#pragma once

#include "hearth/math/Rect.h"
#include "hearth/math/Vec2.h"

/// screenSize width over 1024 (over 768 when the screen counts as portrait).
float scaleFactorX();
/// screenSize height over 768 (over 1024 when the screen counts as portrait).
float scaleFactorY();
/// The mean of the two axis factors; a scale written s in the scenes.
float uniformScale();
/// A design point in layer units.
hearth::Vec2 designPoint(float x, float y);
/// A design rectangle in layer units (x and width by scaleFactorX, y and height by scaleFactorY).
hearth::Rect designRect(float x, float y, float w, float h);
