/*
 * Hands the world a factory that builds a new object and attaches a LanguageManager on each call.
 */
#include "data/framework_prefabs.h"

#include "data/LanguageManager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void RegisterFrameworkPrefabs() {
    engine::World::Get().RegisterPrefab("LanguageManager", [] {
        auto* go = engine::GameObject::Create("LanguageManager");
        go->AddComponent<LanguageManager>();
        return go;
    });
}
