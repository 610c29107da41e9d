// The probes and reporters that live on scene objects.
#include "gameplay/LevelManager.h"
#include "scene/scene_parts.h"
#include "services/FrameRateCollecte.h"
#include "services/PlayerInfoCollecte.h"
#include "services/UIInfoData.h"

namespace scene::detail {

void BuildServices(Built& b) {
    // Switched on two seconds into each run.
    engine::GameObject* rate = engine::GameObject::Create("FrameRate");
    rate->AddComponent<FrameRateCollecte>()->setEnabled(false);
    engine::GameObject::Create("UIInfoData")->AddComponent<UIInfoData>();
    b.level->_infoCollector =
        engine::GameObject::Create("PlayerInfoCollecte")->AddComponent<PlayerInfoCollecte>();
}

}  // namespace scene::detail
