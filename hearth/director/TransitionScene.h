/// Transitions are scenes that show the outgoing and incoming scene together for a while.
/// The incoming scene enters (its clock starts) when the transition starts; the outgoing one
/// keeps running until the end, then exits and is released. The director drives them: it
/// starts, steps and finishes the transition; neither scene is a child of it.
#pragma once

#include "hearth/base/RefPtr.h"
#include "hearth/scene/Scene.h"

namespace hearth {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_.get(); }
    /// Null before the transition has started (and when there was no scene to leave).
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }

    // --- for the director ----------------------------------------------------------------
    /// Makes `outgoing` (may be null) the scene being left and lets the incoming one enter.
    void start(Scene* outgoing);
    /// Advances by dt seconds; the director does not step it in the frame it started.
    void step(float dt) { elapsed_ += dt; }
    bool isDone() const;
    /// The outgoing scene exits, is cleaned up and released; the incoming one is told the
    /// transition is over. The director then makes the incoming scene the running one.
    void finish();

    void visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float seconds, Scene* incoming);
    /// 0 at the start, 1 at the end.
    float progress() const;
    /// Draws both scenes as they look at progress() p.
    virtual void drawScenes(DrawList& list, const AffineTransform& parentToWorld, float opacity,
                            float p) = 0;

private:
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
};

/// The incoming scene slides down from above the top edge over the outgoing one.
class TransitionSlideInT : public TransitionScene {
public:
    static TransitionSlideInT* create(float seconds, Scene* incoming);

protected:
    void drawScenes(DrawList& list, const AffineTransform& parentToWorld, float opacity,
                    float p) override;
};

/// The outgoing scene fades to black over the first half, the incoming one in from black
/// over the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float seconds, Scene* incoming);

protected:
    void drawScenes(DrawList& list, const AffineTransform& parentToWorld, float opacity,
                    float p) override;
};

}  // namespace hearth
