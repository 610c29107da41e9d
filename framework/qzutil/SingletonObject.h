#pragma once
#include "framework/BehaviourSync.h"

namespace qzutil {

// The root of the framework singletons; its hooks pass straight to the base.
class SingletonObject : public BehaviourSync {
public:
    bool Initialize() override { return BehaviourSync::Initialize(); }

protected:
    SingletonObject() = default;
    using BehaviourSync::BehaviourSync;
    bool OnPreInitialize() override { return BehaviourSync::OnPreInitialize(); }
    bool OnInitialize() override { return BehaviourSync::OnInitialize(); }
};

}  // namespace qzutil
