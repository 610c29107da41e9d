#include "scene/game_scene.h"

#include <string>
#include <typeindex>

#include "data/framework_prefabs.h"
#include "engine/core/resources.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/colorManager.h"
#include "gameplay/layer_templates.h"
#include "scene/scene_check.h"
#include "scene/scene_parts.h"
#include "ui/UIManager.h"

namespace scene {

namespace {

void buildGameScene() {
    detail::Built b;
    detail::BuildWorld(b);
    detail::BuildCanvas(b);
    detail::BuildServices(b);
    // Names whatever the game's components expect and the scene lacks.
    CheckGameScene();
}

}  // namespace

engine::SceneDesc GameSceneDesc() {
    // Wake: the ball controller makes the localisation manager and the screen
    // controller the advert facade before the game manager loads the player
    // state (which reads the language and refreshes the screens).
    // Start: the colour manager sets the scheme before the game manager
    // starts, which may build the level at once; the game manager starts
    // last, after every other component of the scene is ready.
    return {kGameSceneName,
            buildGameScene,
            {{std::type_index(typeid(LevelManager)), -20},
             {std::type_index(typeid(UIManager)), -10},
             {std::type_index(typeid(BaseManager)), 10}},
            {{std::type_index(typeid(colorManager)), -10}, {std::type_index(typeid(BaseManager)), 10}}};
}

namespace detail {

std::string ShippedTableText(const char* name, const char* owner, const char* loss) {
    auto asset = engine::Resources::LoadText(name);
    if (!asset) {
        Debug::LogError(std::string("[") + owner + "] no resource \"" + name + "\": " + loss);
        return {};
    }
    return asset->text();
}

}  // namespace detail

void RegisterGameScene() {
    RegisterFrameworkPrefabs();
    towertemplates::RegisterTowerTemplates();
    detail::RegisterSceneTemplates();
    engine::World::Get().RegisterScene(GameSceneDesc());
}

}  // namespace scene
