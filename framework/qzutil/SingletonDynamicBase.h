#pragma once
#include "framework/qzutil/SingletonBase.h"

namespace qzutil {

// The base of singletons made from a template.
class SingletonDynamicBase : public SingletonBase {
protected:
    SingletonDynamicBase() = default;
    using SingletonBase::SingletonBase;
};

}  // namespace qzutil
