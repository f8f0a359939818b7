/// Decodes pictures on worker threads ahead of their first draw, so that a scene change does
/// not decode a dozen PNG files in one frame. The decoder (which knows the pixel format) comes
/// from the platform's renderer, which owns the queue and takes the results on the main
/// thread: finished ones a few per frame, or one it needs now (waiting for a decode under
/// way, or decoding it itself). Paths are resolved file paths.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hearth {

/// A decoded picture, in whatever form the platform uploads from.
class DecodedImage {
public:
    virtual ~DecodedImage() = default;
};

class ImageDecodeQueue {
public:
    /// Null when the file cannot be decoded. Runs on worker threads and on the main thread.
    using Decoder = std::function<std::unique_ptr<DecodedImage>(const std::string& path)>;

    struct Result {
        std::string path;
        std::unique_ptr<DecodedImage> image;  ///< null: the decode failed
    };
    /// How takeNow came by its picture.
    enum class Source { Finished, Waited, DecodedHere };

    ImageDecodeQueue(Decoder decoder, unsigned workers);
    /// Stops the workers after the decodes under way; queued ones are dropped.
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    /// Queues `path` unless it is already queued, being decoded or finished and not taken.
    void request(const std::string& path);
    /// Queued, being decoded, or finished and not taken.
    bool isPending(const std::string& path) const;
    /// A finished decode, oldest first; nothing when none is finished.
    std::optional<Result> takeFinished();
    /// The picture of `path` now: a finished decode, else the one under way (waited for),
    /// else decoded on the calling thread (a queued request is taken out of the queue).
    Result takeNow(const std::string& path, Source& source);
    /// Decodes queued or under way, and finished ones not yet taken.
    std::size_t pendingCount() const;

private:
    void work();

    Decoder decoder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;      ///< a request came, or the queue stops
    std::condition_variable finished_;  ///< a decode finished
    std::deque<std::string> queued_;
    std::set<std::string> running_;
    std::deque<Result> done_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace hearth
