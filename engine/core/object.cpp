/*
 * Gives each object an id from a counter starting at 1 and a shared life token, cleared on
 * destruction so that handles outliving the object read null.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
uint64_t nextObjectId = 1;
}

namespace detail {
void throwMissingReference(bool wasSet) {
    throw MissingReferenceError(wasSet ? "the object of this reference has been destroyed"
                                       : "the reference was never set");
}
}  // namespace detail

Object::Object() : id_(nextObjectId++), life_(std::make_shared<detail::Life>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
