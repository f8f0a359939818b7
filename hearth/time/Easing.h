/// The standard easing curves: maps of normalised time t in [0, 1] that start at 0 and end
/// at 1 (exactly, at t = 0 and t = 1); back and elastic curves overshoot in between.
#pragma once

namespace hearth::easing {

float linear(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);

float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);

/// t^rate, its mirror, and the two halves joined.
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

/// Pulls back a little before going, and overshoots before settling.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

/// Drops and bounces off the end three times.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

/// A spring: oscillations of `period` (in units of t) around the start or the end.
inline constexpr float kElasticPeriod = 0.3f;
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticPeriod);

}  // namespace hearth::easing
