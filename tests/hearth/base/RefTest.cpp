/*
 * Checks reference counting from three sides: explicit retain and release, the deferred release of
 * the autorelease pool, and RefPtr ownership. Probe objects add to a counter when destroyed, so a
 * test can tell exactly which step ended a lifetime. The pool is shared, so tests that measure its
 * size drain it first.
 */
#include "hearth/base/Ref.h"

#include <gtest/gtest.h>

#include <functional>

#include "hearth/base/AutoreleasePool.h"
#include "hearth/base/RefPtr.h"

namespace hearth {
namespace {

// The counter is held by reference and must outlive the probe. The optional callback runs inside
// the destructor, which lets a test act in the middle of a drain.
class Probe : public Ref {
public:
    explicit Probe(int& deaths, std::function<void()> onDeath = {})
        : deaths_(deaths), onDeath_(std::move(onDeath)) {}
    ~Probe() override {
        ++deaths_;
        if (onDeath_) {
            onDeath_();
        }
    }

private:
    int& deaths_;
    std::function<void()> onDeath_;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    AutoreleasePool::drain();
    int deaths = 0;
    auto* loose = new Probe(deaths);
    auto* kept = new Probe(deaths);
    loose->autorelease();
    kept->autorelease();
    // The count goes from 1 to 2; the drain gives one back, leaving the single reference released
    // by hand below.
    kept->retain();
    EXPECT_EQ(AutoreleasePool::size(), 2u);

    AutoreleasePool::drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::size(), 0u);

    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, ObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
    AutoreleasePool::drain();
    int deaths = 0;
    auto* late = new Probe(deaths);
    // Destroying this probe during the drain puts the other one into the pool at that moment. It
    // must wait for the second drain, not be released in the first or lost.
    auto* first = new Probe(deaths, [late] { late->autorelease(); });
    first->autorelease();

    AutoreleasePool::drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(AutoreleasePool::size(), 1u);
    AutoreleasePool::drain();
    EXPECT_EQ(deaths, 2);
}

TEST(RefPtr, HoldsOneReferenceAcrossCopiesAndMoves) {
    int deaths = 0;
    auto* object = new Probe(deaths);
    {
        RefPtr<Probe> a(object);
        object->release();  // the RefPtr is now the only owner
        RefPtr<Probe> b = a;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // A move hands the reference over without counting: b and c now hold the two.
        RefPtr<Probe> c = std::move(a);
        EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): the moved-from pointer is empty
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // c still holds the last reference, so the object dies only when the block ends.
        b.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace hearth
