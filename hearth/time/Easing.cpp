/*
 * Computes each curve as a pure function of t, with no state kept between calls. All but linear
 * pin their ends through atEnd, directly or by way of another curve, so t at or below 0 gives 0
 * and t at or above 1 gives 1, whatever the formula would round to. The quad and cubic in and
 * in-out curves go through the rate functions, and the other bounce curves are built from
 * bounceOut.
 */
#include "hearth/time/Easing.h"

#include <cmath>
#include <numbers>

namespace hearth::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The customary overshoot of the back curves (about 10 %), and its in-out variant.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Writes out only when it returns true; after false the caller's variable is still uninitialised
// and must not be read.
bool atEnd(float t, float& out) {
    if (t <= 0.0f) {
        out = 0.0f;
        return true;
    }
    if (t >= 1.0f) {
        out = 1.0f;
        return true;
    }
    return false;
}

}  // namespace

// Not clamped, unlike the other curves: 1.2 comes back as 1.2.
float linear(float t) {
    return t;
}

float sineIn(float t) {
    float end;
    return atEnd(t, end) ? end : 1.0f - std::cos(t * kPi / 2.0f);
}

float sineOut(float t) {
    float end;
    return atEnd(t, end) ? end : std::sin(t * kPi / 2.0f);
}

float sineInOut(float t) {
    float end;
    return atEnd(t, end) ? end : 0.5f * (1.0f - std::cos(t * kPi));
}

float quadIn(float t) {
    return rateIn(t, 2.0f);
}

float quadOut(float t) {
    float end;
    return atEnd(t, end) ? end : 1.0f - (1.0f - t) * (1.0f - t);
}

float quadInOut(float t) {
    return rateInOut(t, 2.0f);
}

float cubicIn(float t) {
    return rateIn(t, 3.0f);
}

float cubicOut(float t) {
    float end;
    const float u = 1.0f - t;
    return atEnd(t, end) ? end : 1.0f - u * u * u;
}

float cubicInOut(float t) {
    return rateInOut(t, 3.0f);
}

float rateIn(float t, float rate) {
    float end;
    return atEnd(t, end) ? end : std::pow(t, rate);
}

// The inverse function of rateIn, so at rate 2 it is not quadOut: t = 0.25 gives 0.5 here and
// 0.4375 there.
float rateOut(float t, float rate) {
    float end;
    return atEnd(t, end) ? end : std::pow(t, 1.0f / rate);
}

float rateInOut(float t, float rate) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    // Each half of the time covers half the way. With rate 2, t = 0.25 gives u = 0.5 and 0.125,
    // and t = 0.75 gives u = 1.5 and 0.875.
    const float u = t * 2.0f;
    return u < 1.0f ? 0.5f * std::pow(u, rate) : 1.0f - 0.5f * std::pow(2.0f - u, rate);
}

// Negative until t passes kBack / (kBack + 1), about 0.63; t = 0.5 gives about -0.088.
float backIn(float t) {
    float end;
    return atEnd(t, end) ? end : t * t * ((kBack + 1.0f) * t - kBack);
}

float backOut(float t) {
    float end;
    const float u = t - 1.0f;
    return atEnd(t, end) ? end : u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}

float backInOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    float u = t * 2.0f;
    if (u < 1.0f) {
        return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
    }
    // Shifts u to [-1, 0) for the mirrored half; both formulas give 0.5 where they meet.
    u -= 2.0f;
    return 0.5f * u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 1.0f;
}

float bounceOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    // Four parabolas: the fall, then bounces of 1/4, 1/16 and 1/64 of the height.
    constexpr float k = 7.5625f;
    // k is w squared, so the first parabola reaches 1 exactly at t = 1 / w. Each later one is
    // centred between its limits and its offset is what brings it back to 1 there: 0.25 + 0.75 for
    // the second.
    constexpr float w = 2.75f;
    if (t < 1.0f / w) {
        return k * t * t;
    }
    if (t < 2.0f / w) {
        t -= 1.5f / w;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / w) {
        t -= 2.25f / w;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / w;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) {
    return 1.0f - bounceOut(1.0f - t);
}

float bounceInOut(float t) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    return t < 0.5f ? 0.5f * bounceIn(t * 2.0f) : 0.5f * bounceOut(t * 2.0f - 1.0f) + 0.5f;
}

float elasticIn(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    const float u = t - 1.0f;
    // The quarter-period shift makes the sine -1 at u = 0, so the curve arrives at 1. The period
    // is a divisor and must not be 0.
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - period / 4.0f) * 2.0f * kPi / period);
}

float elasticOut(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * kPi / period) + 1.0f;
}

float elasticInOut(float t, float period) {
    float end;
    if (atEnd(t, end)) {
        return end;
    }
    const float u = t * 2.0f - 1.0f;
    const float wave = std::sin((u - period / 4.0f) * 2.0f * kPi / period);
    if (u < 0.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
    }
    return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

}  // namespace hearth::easing
