#include "ui/LvProgress.h"

#include "engine/core/saturating.h"
#include "engine/ui/image.h"
#include "gameplay/BaseManager.h"

void LvProgress::setlev() {
    const bool dig = BaseManager::gametype == BaseManager::kDigMode;
    gameObject()->SetActive(!dig);
    if (dig) return;
    // Levels are shown counting from 1; the fifth of a group fills the bar.
    int q = engine::SatAdd(BaseManager::currentLevel, 1) % 5;
    if (q == 0) q = 5;
    engine::GameObject* steps[] = {lv1.get(), lv2.get(), lv3.get(), lv4.get(), lv5.get()};
    for (int k = 1; k <= 5; ++k)
        if (steps[k - 1])
            if (auto* image = steps[k - 1]->GetComponent<engine::Image>())
                image->setSprite(k <= q ? finish : notyet);
}
