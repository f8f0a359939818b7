/*
 * Exercises a queue that decodes pictures on a worker thread while another thread asks for
 * results. A gated fake decoder takes the place of real decoding: it can hold one picture under
 * way for as long as a test wants and counts its calls. That makes the cases of a picture still
 * queued, under way, finished or never requested reproducible, and the count shows whether work
 * was done twice.
 */
#include "hearth/render/ImageDecodeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace hearth {
namespace {

// Carries the path it was decoded from, so a test can tell which request a result belongs to.
struct FakeImage : DecodedImage {
    explicit FakeImage(std::string p) : path(std::move(p)) {}
    std::string path;
};

/// A decoder that holds "slow.png" until released, and fails "broken.png".
class GatedDecoder {
public:
    std::unique_ptr<DecodedImage> operator()(const std::string& path) {
        if (path == "slow.png") {
            std::unique_lock lock(mutex_);
            // Set under the mutex before the wait, so waitUntilSlowStarted returns even when it is
            // called after the worker got here.
            started_ = true;
            changed_.notify_all();
            // Waiting gives up the mutex, which release() needs. The flag stays set, so after one
            // release the slow picture no longer blocks.
            changed_.wait(lock, [&] { return released_; });
        }
        // Counted before the failure check, so a failed decode adds to the total as well.
        ++decodes;
        if (path == "broken.png")
            return nullptr;
        return std::make_unique<FakeImage>(path);
    }
    void waitUntilSlowStarted() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::atomic<int> decodes{0};

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false, released_ = false;
};

// The cast relies on GatedDecoder being the source of the images in these tests. A null image is
// how a failed decode shows.
std::string pathOf(const ImageDecodeQueue::Result& r) {
    return r.image ? static_cast<FakeImage*>(r.image.get())->path : "(failed)";
}

TEST(ImageDecodeQueue, APictureNeededNowIsWaitedForOrDecodedHereAndNeverTwice) {
    GatedDecoder gate;
    // Declared after the gate and so destroyed before it, since the decoder lambda holds the gate
    // by reference. The last argument asks for a single worker, which the slow picture can occupy
    // completely.
    ImageDecodeQueue queue([&](const std::string& p) { return gate(p); }, 1);
    queue.request("slow.png");
    gate.waitUntilSlowStarted();  // the one worker is busy with it
    queue.request("queued.png");
    queue.request("queued.png");  // asked twice, decoded once
    EXPECT_TRUE(queue.isPending("queued.png"));

    // Queued behind the slow one: decoded on the asking thread and taken out of the queue.
    ImageDecodeQueue::Source source;
    ImageDecodeQueue::Result queued = queue.takeNow("queued.png", source);
    EXPECT_EQ(source, ImageDecodeQueue::Source::DecodedHere);
    EXPECT_EQ(pathOf(queued), "queued.png");
    EXPECT_FALSE(queue.isPending("queued.png"));

    // Under way: waited for, not decoded a second time.
    std::thread releaser([&] {
        // The release has to come from another thread because takeNow blocks this one; the pause
        // gives it time to start waiting while the decode is still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.release();
    });
    ImageDecodeQueue::Result slow = queue.takeNow("slow.png", source);
    releaser.join();
    EXPECT_EQ(source, ImageDecodeQueue::Source::Waited);
    EXPECT_EQ(pathOf(slow), "slow.png");
    // One decode for slow.png and one for queued.png, despite the repeated request and the two
    // takeNow calls.
    EXPECT_EQ(gate.decodes.load(), 2);
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(ImageDecodeQueue, FinishedDecodesComeOutInOrderFailuresIncluded) {
    GatedDecoder gate;
    // Opened in advance: nothing in this test is meant to block.
    gate.release();
    ImageDecodeQueue queue([&](const std::string& p) { return gate(p); }, 1);
    for (const char* p : {"a.png", "broken.png", "b.png"})
        queue.request(p);
    std::vector<std::string> out;
    // The deadline turns a lost result into a failed comparison instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (out.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        if (auto r = queue.takeFinished())
            out.push_back(r->path + ":" + pathOf(*r));
        else
            std::this_thread::yield();
    }
    EXPECT_EQ(out, (std::vector<std::string>{"a.png:a.png", "broken.png:(failed)", "b.png:b.png"}));
    EXPECT_FALSE(queue.takeFinished());

    // A finished picture taken at once needs no second decode; one never asked for is decoded.
    queue.request("c.png");
    // The first three decodes, the failed one included, are already counted, so a count of four
    // means c.png has reached the decoder.
    while (gate.decodes.load() < 4)
        std::this_thread::yield();
    ImageDecodeQueue::Source source;
    // The source is not checked here: the count rises just before the decoder returns, so the
    // picture may be finished or still on its way.
    EXPECT_EQ(pathOf(queue.takeNow("c.png", source)), "c.png");
    EXPECT_EQ(gate.decodes.load(), 4);
    // Never requested, so the asking thread has to decode it itself.
    EXPECT_EQ(pathOf(queue.takeNow("d.png", source)), "d.png");
    EXPECT_EQ(source, ImageDecodeQueue::Source::DecodedHere);
}

}  // namespace
}  // namespace hearth
