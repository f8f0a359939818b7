/*
 * Pins down how rectangles treat their borders: a point on an edge is inside, and rectangles that
 * merely touch intersect.
 */
#include "hearth/math/Rect.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

TEST(Rect, ContainsPointWithInclusiveEdges) {
    const Rect r(10, 20, 30, 40);
    struct Case {
        Vec2 p;
        bool inside;
    };
    // The far edges are 10 + 30 = 40 and 20 + 40 = 60. The second row steps 0.01 beyond each of
    // the four edges.
    const Case cases[] = {
        {{10, 20}, true},     {{40, 60}, true},      {{25, 40}, true},      {{10, 60}, true},
        {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{25, 19.99f}, false}, {{25, 60.01f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(Rect, IntersectsWhenOverlappingOrTouching) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersectsRect({5, 5, 10, 10}));
    EXPECT_TRUE(r.intersectsRect({10, 0, 5, 5}));  // shared edge
    EXPECT_TRUE(r.intersectsRect({2, 2, 1, 1}));   // inside
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
    // Spans y from -6 to -1, so it ends one unit short of the other rectangle.
    EXPECT_FALSE(r.intersectsRect({0, -6, 10, 5}));
}

}  // namespace
}  // namespace hearth
