/// Intrusive reference count shared by every engine object (nodes, actions, listeners).
/// A new object starts with one reference; create() functions autorelease it, so the
/// caller keeps a plain pointer and whoever adds it (a parent, the action manager) owns it.
#pragma once

namespace hearth {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Hands one reference to the current frame's release pool (drained at frame end).
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

}  // namespace hearth
