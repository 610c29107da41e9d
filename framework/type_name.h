#pragma once
// Class names as the game addresses them: singleton objects and templates are
// named after the bare class name, without namespaces.
#include <string>
#include <typeinfo>

namespace qzutil {

std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

}  // namespace qzutil
