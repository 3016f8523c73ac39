#pragma once
/// Reference counting for engine objects (nodes, actions, textures). `Ptr<T>` is the one owning handle;
/// `Weak<T>` observes without owning and turns empty when the object dies.

#include <cstdint>
#include <memory>
#include <utility>

namespace eng {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() {
        if (alive_)
            *alive_ = false;
    }

    void retain() const { ++refs_; }
    void release() const {
        if (--refs_ == 0)
            delete this;
    }
    int32_t refCount() const { return refs_; }

    /// A shared flag that stays true while the object lives (used by Weak).
    std::shared_ptr<bool> aliveToken() const {
        if (!alive_)
            alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    mutable int32_t refs_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

template <class T> class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_)
            p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    ~Ptr() { reset(); }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        if (T* p = std::exchange(p_, nullptr))
            p->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

/// Makes a counted object; the returned handle holds the first reference.
template <class T, class... A> Ptr<T> make(A&&... args) { return Ptr<T>(new T(std::forward<A>(args)...)); }

template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* p) : p_(p), alive_(p ? p->aliveToken() : nullptr) {}
    T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace eng
