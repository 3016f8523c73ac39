// Textures: pictures whose size is known at once and whose pixels come from a decoder, either on first need or
// earlier on one of a few worker threads. The pixels and the decoder live in a small shared state that a queued
// or running decode keeps alive, so a texture can be dropped at any moment, even mid-decode, and the worker
// simply finishes into a state nobody reads. A decoder that fails or gives the wrong size yields clear pixels of
// the promised size, so drawing never reads past the end.

#include "engine/Texture.h"

#include "engine/Platform.h"

#include <algorithm>
#include <deque>
#include <thread>

namespace eng {

struct Texture::Decoding {
    std::mutex mutex;
    std::function<Pixels()> decode;
    Pixels pixels;
    std::atomic<bool> decoded{false};
    std::string name;
    int width = 0, height = 0;

    // Decodes unless done already; whoever calls first does the work, the others wait for it on the mutex.
    void run() {
        if (decoded.load(std::memory_order_acquire))
            return;
        std::lock_guard lock(mutex);
        if (decoded.load(std::memory_order_relaxed))
            return;
        Pixels result;
        try {
            if (decode)
                result = decode();
        } catch (const std::exception& e) {
            warn("picture %s could not be decoded (%s)", name.c_str(), e.what());
        }
        decode = nullptr;
        if (result.width != width || result.height != height ||
            result.rgba.size() != size_t(width) * size_t(height) * 4) {
            warn("picture %s decoded as %dx%d instead of %dx%d", name.c_str(), result.width, result.height, width,
                 height);
            result.width = width;
            result.height = height;
            result.rgba.assign(size_t(width) * size_t(height) * 4, 0);
        }
        pixels = std::move(result);
        decoded.store(true, std::memory_order_release);
    }
};

namespace {

// A few threads that decode queued textures; at exit they finish the picture in hand and drop the rest.
class DecodePool {
public:
    using Job = std::function<void()>;

    DecodePool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 2u);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }
    ~DecodePool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    void push(Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_)
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

DecodePool& pool() {
    static DecodePool p;
    return p;
}

} // namespace

Texture::Texture(std::string name, Pixels pixels)
    : name_(std::move(name)), width_(pixels.width), height_(pixels.height), state_(std::make_shared<Decoding>()) {
    state_->name = name_;
    state_->width = width_;
    state_->height = height_;
    state_->pixels = std::move(pixels);
    state_->decoded = true;
}

Texture::Texture(std::string name, int width, int height, std::function<Pixels()> decode)
    : name_(std::move(name)), width_(width), height_(height), state_(std::make_shared<Decoding>()) {
    state_->name = name_;
    state_->width = width;
    state_->height = height;
    state_->decode = std::move(decode);
}

Texture::~Texture() {
    if (backend && backendRelease)
        backendRelease(this);
}

const Pixels& Texture::pixels() {
    state_->run();
    return state_->pixels;
}

namespace {
std::atomic<bool> gDrawing{false};
}

void Texture::setDrawing(bool drawing) { gDrawing = drawing; }
bool Texture::drawing() { return gDrawing; }

void Texture::decodeInBackground() {
    if (!state_->decoded.load(std::memory_order_acquire))
        pool().push([state = state_] { state->run(); });
}

bool Texture::decoded() const { return state_->decoded.load(std::memory_order_acquire); }

void Texture::update(Pixels pixels) {
    {
        std::lock_guard lock(state_->mutex);
        width_ = state_->width = pixels.width;
        height_ = state_->height = pixels.height;
        state_->decode = nullptr;
        state_->pixels = std::move(pixels);
        state_->decoded.store(true, std::memory_order_release);
    }
    ++revision_;
}

Texture* whiteTexture() {
    // Shared by every untextured shape for the life of the process: one extra reference keeps it from ever dying.
    static Texture* const white = [] {
        auto* t = new Texture("white", Pixels{4, 4, std::vector<uint8_t>(size_t{4} * 4 * 4, 255)});
        t->retain();
        return t;
    }();
    return white;
}

} // namespace eng
