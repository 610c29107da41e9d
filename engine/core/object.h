#pragma once
// Every scene object and component carries a life token. References between
// objects are Ref<T> handles that share the token, so a destroyed object reads
// as null instead of dangling; reaching through a dead handle throws
// MissingReferenceError, which the frame loop catches and logs like any other
// fault in a hook.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Life {
    Object* object = nullptr;
};
[[noreturn]] void throwMissingReference(bool wasSet);
}  // namespace detail

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return id_; }
    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }
    // True once destruction has really happened (the token is cleared just
    // before the memory goes away; a live Object always answers false).
    bool destroyed() const { return life_->object == nullptr; }

protected:
    void killToken() { life_->object = nullptr; }

private:
    uint64_t id_;
    std::shared_ptr<detail::Life> life_;
};

// A weak handle: converts to T* (null once the object is destroyed).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->lifeToken() : nullptr), ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : life_(o.lifeToken()), ptr_(o.uncheckedPointer()) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* p = get();
        if (!p) detail::throwMissingReference(life_ != nullptr);
        return p;
    }
    T& operator*() const { return *operator->(); }
    // Set once and destroyed since (as opposed to never set).
    bool isDead() const { return life_ && !life_->object; }
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }
    T* uncheckedPointer() const { return ptr_; }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
