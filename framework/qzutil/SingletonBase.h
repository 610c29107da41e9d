#pragma once
// The registries shared by every framework singleton: the root objects they
// hang under (by lower-cased name) and the singleton components (by type
// name). Both live for the whole process and are never emptied; an entry
// whose object is gone counts as absent.
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/qzutil/SingletonObject.h"

namespace qzutil {

class SingletonBase : public SingletonObject {
public:
    // Suffix of root objects that survive scene loads.
    static constexpr const char* kKeepSuffix = "[KEEP]";

    static const std::map<std::string, engine::Ref<engine::GameObject>>& singletonManagerList() {
        return _singletonManagerList;
    }
    static const std::map<std::string, engine::Ref<SingletonBase>>& singletonObjectList() {
        return _singletonObjectList;
    }

protected:
    SingletonBase() = default;
    using SingletonObject::SingletonObject;

    // The root object "name" (with "[KEEP]" and kept across loads when
    // `keep`), found or created, registered and active.
    static engine::GameObject* FindAndCreateManager(const std::string& name, bool keep);

    static std::map<std::string, engine::Ref<engine::GameObject>> _singletonManagerList;
    static std::map<std::string, engine::Ref<SingletonBase>> _singletonObjectList;

private:
    static const bool _launchValuesKept;
};

}  // namespace qzutil
