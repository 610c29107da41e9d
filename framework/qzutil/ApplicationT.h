#pragma once
#include "framework/qzutil/SingletonManager.h"

namespace qzutil {

// The base of the application object; its hooks pass straight to the base.
template <class T>
class ApplicationT : public SingletonManager<T> {
protected:
    ApplicationT() = default;
    using SingletonManager<T>::SingletonManager;
    bool OnPreInitialize() override { return SingletonManager<T>::OnPreInitialize(); }
    bool OnInitialize() override { return SingletonManager<T>::OnInitialize(); }
};

}  // namespace qzutil
