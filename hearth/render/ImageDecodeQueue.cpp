/*
 * Moves a path through three containers under one mutex: request() appends to queued_, a worker
 * shifts it to running_ while it decodes, then puts the result in done_ until takeFinished() or
 * takeNow() removes it. The decoder itself runs with the mutex released, on a worker or on the
 * caller of takeNow(). wake_ tells the workers of a new path or a stop; finished_ tells a
 * takeNow() that waits for a running decode.
 */
#include "hearth/render/ImageDecodeQueue.h"

#include <algorithm>
#include <utility>

namespace hearth {

ImageDecodeQueue::ImageDecodeQueue(Decoder decoder, unsigned workers)
    : decoder_(std::move(decoder)) {
    // At least one worker, since with none a queued path would sit there until takeNow() asked for
    // it.
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        workers_.emplace_back([this] { work(); });
}

ImageDecodeQueue::~ImageDecodeQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a worker between testing its wait condition and going to sleep
        // cannot miss the wake-up.
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

void ImageDecodeQueue::request(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || std::find(queued_.begin(), queued_.end(), path) != queued_.end() ||
            running_.count(path) || std::any_of(done_.begin(), done_.end(), [&](const Result& r) {
                return r.path == path;
            })) {
            return;
        }
        queued_.push_back(path);
    }
    wake_.notify_one();
}

bool ImageDecodeQueue::isPending(const std::string& path) const {
    std::lock_guard lock(mutex_);
    return std::find(queued_.begin(), queued_.end(), path) != queued_.end() ||
           running_.count(path) ||
           std::any_of(done_.begin(), done_.end(), [&](const Result& r) { return r.path == path; });
}

std::size_t ImageDecodeQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queued_.size() + running_.size() + done_.size();
}

std::optional<ImageDecodeQueue::Result> ImageDecodeQueue::takeFinished() {
    std::lock_guard lock(mutex_);
    if (done_.empty())
        return std::nullopt;
    Result r = std::move(done_.front());
    done_.pop_front();
    return r;
}

ImageDecodeQueue::Result ImageDecodeQueue::takeNow(const std::string& path, Source& source) {
    std::unique_lock lock(mutex_);
    auto finished = [&] {
        return std::find_if(done_.begin(), done_.end(),
                            [&](const Result& r) { return r.path == path; });
    };
    source = Source::Finished;
    if (running_.count(path)) {
        source = Source::Waited;
        finished_.wait(lock, [&] { return running_.count(path) == 0; });
    }
    if (auto it = finished(); it != done_.end()) {
        Result r = std::move(*it);
        done_.erase(it);
        return r;
    }
    // Not started (or never asked for): decoding here is quicker than waiting for a turn.
    if (auto q = std::find(queued_.begin(), queued_.end(), path); q != queued_.end())
        queued_.erase(q);
    // Unlocked so the workers can take and post paths during this decode.
    lock.unlock();
    source = Source::DecodedHere;
    return Result{path, decoder_(path)};
}

void ImageDecodeQueue::work() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
            if (stopping_)
                return;
            path = std::move(queued_.front());
            queued_.pop_front();
            running_.insert(path);
        }
        std::unique_ptr<DecodedImage> image = decoder_(path);
        {
            std::lock_guard lock(mutex_);
            // Both changes fall under one lock, so a waiting takeNow() that sees the path gone
            // from running_ finds its result posted. The erase comes first because the next line
            // moves path away. A null image is posted too, which ends the wait for a failed
            // decode.
            running_.erase(path);
            done_.push_back(Result{std::move(path), std::move(image)});
        }
        finished_.notify_all();
    }
}

}  // namespace hearth
