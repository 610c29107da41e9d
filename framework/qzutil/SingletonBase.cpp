/*
 * Holds the singleton registries and supplies the root objects that singletons hang under. A root
 * is looked up in the registry, then in the world by name, and is created only when both fail.
 */
#include "framework/qzutil/SingletonBase.h"

#include <cctype>

#include "engine/core/launch_state.h"
#include "engine/core/world.h"

namespace qzutil {

std::map<std::string, engine::Ref<engine::GameObject>> SingletonBase::_singletonManagerList;
std::map<std::string, engine::Ref<SingletonBase>> SingletonBase::_singletonObjectList;
// Defined after both maps because initialisers in one source file run in order, and Keep is handed
// the maps.
const bool SingletonBase::_launchValuesKept =
    engine::launch::Keep(_singletonManagerList, _singletonObjectList);

namespace {
std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

engine::GameObject* SingletonBase::FindAndCreateManager(const std::string& name, bool keep) {
    const std::string fullName = keep ? name + kKeepSuffix : name;
    // Only the registry key is lower-cased: "SingletonManager" with keep is stored under
    // "singletonmanager[keep]" but searched for and created as "SingletonManager[KEEP]".
    const std::string key = lowerCase(fullName);
    if (auto it = _singletonManagerList.find(key); it != _singletonManagerList.end())
        if (engine::GameObject* registered = it->second.get()) return registered;

    engine::GameObject* root = engine::GameObject::Find(fullName);
    if (!root) {
        root = engine::GameObject::Create(fullName);
        if (keep) engine::DontDestroyOnLoad(root);
    }
    _singletonManagerList[key] = root;
    if (!root->activeSelf()) root->SetActive(true);
    return root;
}

}  // namespace qzutil
