/// Eased actions: each wraps an interval action and plays it along an easing curve
/// (Easing.h) over the same duration, e.g. EaseBounceOut::create(MoveTo::create(1, p)).
/// The wrapper owns the inner action; reversing reverses both the action and the curve.
#pragma once

#include "hearth/base/RefPtr.h"
#include "hearth/time/Action.h"
#include "hearth/time/Easing.h"

namespace hearth {

/// The common part: starts, stops and updates the inner action at eased times.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    ActionInterval* getInnerAction() const { return inner_.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

/// An ease by a fixed curve `Curve`, whose reverse uses `Reverse` (bounce-out reverses into
/// bounce-in, back-in-out into itself).
template <float (*Curve)(float), float (*Reverse)(float)>
class EaseCurve : public ActionEase {
public:
    static EaseCurve* create(ActionInterval* inner) { return createAction<EaseCurve>(inner); }
    EaseCurve* clone() const override { return create(inner_->clone()); }
    EaseCurve<Reverse, Curve>* reverse() const override {
        return EaseCurve<Reverse, Curve>::create(inner_->reverse());
    }

protected:
    float ease(float t) const override { return Curve(t); }
};

using EaseBackIn = EaseCurve<easing::backIn, easing::backOut>;
using EaseBackOut = EaseCurve<easing::backOut, easing::backIn>;
using EaseBackInOut = EaseCurve<easing::backInOut, easing::backInOut>;
using EaseBounceIn = EaseCurve<easing::bounceIn, easing::bounceOut>;
using EaseBounceOut = EaseCurve<easing::bounceOut, easing::bounceIn>;
using EaseBounceInOut = EaseCurve<easing::bounceInOut, easing::bounceInOut>;

/// A spring with an oscillation period (in units of normalised time, default 0.3).
class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* inner, float period = easing::kElasticPeriod);
    bool init(ActionInterval* inner, float period);
    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;

protected:
    float ease(float t) const override { return easing::elasticInOut(t, period_); }
    float period_ = easing::kElasticPeriod;
};

}  // namespace hearth
