/*
 * Watches the clip named by strName and removes the item when it is over. The item first leaves
 * the list of whichever feed its parent carries, so that it no longer counts towards that feed's
 * limit.
 */
#include "ui/HideOnAnimationEnd.h"

#include <algorithm>

#include "ui/NewAddCoreText.h"
#include "ui/NewAddNanGuaReward.h"

namespace {

void forget(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject* item) {
    std::erase_if(list, [item](const engine::Ref<engine::GameObject>& r) { return r.get() == item; });
}

}  // namespace

void HideOnAnimationEnd::Update() {
    if (!anim) return;
    engine::AnimationState* state = anim->state(strName);
    if (!state) return;
    const float t = state->normalizedTime();
    // A time of 0 means either not started or already rewound; isPlay, set once the time has
    // moved, tells them apart.
    if (t != 0) isPlay = true;
    if (!(t >= 1 || (isPlay && t == 0))) return;

    if (engine::Transform* parent = transform()->parent()) {
        if (auto* lines = parent->gameObject()->GetComponent<NewAddCoreText>())
            forget(lines->_ListAddScore, gameObject());
        if (auto* icons = parent->gameObject()->GetComponent<NewAddNanGuaReward>())
            forget(icons->_List, gameObject());
    }
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
