/*
 * Checks the easing functions as plain maths, with no node or clock. One table of every curve
 * feeds the test of the two end points, a second table pins values inside the range, and a last
 * test pairs each time with its mirror image. Functions with a second parameter are wrapped in
 * lambdas so that all can be called with t alone.
 */
#include "hearth/time/Easing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hearth {
namespace {

struct Curve {
    std::string name;
    std::function<float(float)> fn;
};

std::vector<Curve> allCurves() {
    using namespace easing;
    return {
        {"linear", linear},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"quadIn", quadIn},
        {"quadOut", quadOut},
        {"quadInOut", quadInOut},
        {"cubicIn", cubicIn},
        {"cubicOut", cubicOut},
        {"cubicInOut", cubicInOut},
        {"rateIn 3", [](float t) { return rateIn(t, 3.0f); }},
        {"rateOut 3", [](float t) { return rateOut(t, 3.0f); }},
        {"rateInOut 3", [](float t) { return rateInOut(t, 3.0f); }},
        {"backIn", backIn},
        {"backOut", backOut},
        {"backInOut", backInOut},
        {"bounceIn", bounceIn},
        {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut},
        {"elasticIn", [](float t) { return elasticIn(t); }},
        {"elasticOut", [](float t) { return elasticOut(t); }},
        {"elasticInOut", [](float t) { return elasticInOut(t); }},
        {"elasticInOut 0.75", [](float t) { return elasticInOut(t, 0.75f); }},
    };
}

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Curve& c : allCurves()) {
        // Compared with no tolerance, so a curve that only comes very close to 0 or 1 by its
        // formula fails here.
        EXPECT_EQ(c.fn(0.0f), 0.0f) << c.name;
        EXPECT_EQ(c.fn(1.0f), 1.0f) << c.name;
    }
}

TEST(Easing, ValuesAtChosenPoints) {
    using namespace easing;
    struct Case {
        const char* name;
        // A bare function pointer is enough, because lambdas that capture nothing convert to one.
        // A default argument is not part of a function's type, so elasticInOut itself would not
        // fit.
        float (*fn)(float);
        float t;
        float expected;
    };
    // Worked out by hand from the curves' definitions.
    const Case cases[] = {
        {"sineInOut", sineInOut, 0.25f, 0.1464466f},  // (1 - cos(pi/4)) / 2
        {"sineOut", sineOut, 0.5f, 0.7071068f},
        {"quadOut", quadOut, 0.5f, 0.75f},
        {"cubicInOut", cubicInOut, 0.25f, 0.0625f},
        {"backInOut", backInOut, 0.25f, -0.0996818f},  // pulls back before going
        {"backInOut", backInOut, 0.5f, 0.5f},
        {"backInOut", backInOut, 0.75f, 1.0996818f},  // overshoots before settling
        {"bounceOut", bounceOut, 0.25f, 0.4726563f},  // still falling
        {"bounceOut", bounceOut, 0.5f, 0.765625f},    // on the first bounce
        {"bounceOut", bounceOut, 0.9f, 0.988125f},    // on the second
        {"bounceIn", bounceIn, 0.5f, 0.234375f},
        {"elasticInOut", [](float t) { return elasticInOut(t); }, 0.25f, -0.0078125f},
        {"elasticInOut", [](float t) { return elasticInOut(t); }, 0.5f, 0.5f},
        {"elasticInOut", [](float t) { return elasticInOut(t); }, 0.75f, 1.0078125f},
        {"elasticOut", [](float t) { return elasticOut(t); }, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.fn(c.t), c.expected, 2e-6f) << c.name << " at " << c.t;
    }
    EXPECT_NEAR(rateIn(0.5f, 2.0f), 0.25f, 1e-7f);
    EXPECT_NEAR(rateOut(0.25f, 2.0f), 0.5f, 1e-7f);
    // The second half mirrors the first: 1 - (2 - 2 * 0.75)^2 / 2 = 1 - 0.125 = 0.875.
    EXPECT_NEAR(rateInOut(0.75f, 2.0f), 0.875f, 1e-7f);
}

TEST(Easing, InOutCurvesAreSymmetricAboutTheMiddle) {
    using namespace easing;
    for (float (*fn)(float) : {sineInOut, quadInOut, cubicInOut, backInOut, bounceInOut}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // For backInOut at 0.25 and 0.75 the sum is -0.0996818 + 1.0996818 = 1, so undershoot
            // and overshoot must cancel.
            EXPECT_NEAR(fn(t) + fn(1.0f - t), 1.0f, 1e-5f) << t;
        }
    }
}

}  // namespace
}  // namespace hearth
