// Floating tips: one copy of the tip template per notice, each animating
// and removing itself.
#include "framework/Debug.h"
#include "ui/CenterTip.h"
#include "ui/UIManager.h"

void UIManager::ShowTip(const std::string& text, const engine::Color& color, int size, float standTime,
                        float speed, const engine::Vector3& startPos, bool bg,
                        const engine::Vector3& targetPos, float scaler) {
    // A zero vector stands for "use the default", so a tip cannot be asked to start or end exactly
    // at the origin; the default path rises from y -666 to y 163.
    const engine::Vector3 from = startPos == engine::vec3::zero ? engine::Vector3(0, -666, 0) : startPos;
    const engine::Vector3 to = targetPos == engine::vec3::zero ? engine::Vector3(0, 163, 0) : targetPos;
    if (TipTemplate.empty() || !engine::World::Get().HasPrefab(TipTemplate)) {
        Debug::LogWarning("[UIManager] no tip template: \"" + text + "\" not shown");
        return;
    }
    engine::GameObject* tip = engine::Instantiate(TipTemplate, transform());
    if (!tip) return;
    tip->transform()->setLocalPosition(from);
    auto* center = tip->GetComponent<CenterTip>();
    // A copy without CenterTip would have nothing to move or remove it, so it is destroyed at
    // once.
    if (!center) {
        engine::Destroy(tip);
        return;
    }
    center->text = text;
    center->color = color;
    center->moveSpeed = speed;
    center->size = size;
    center->targetpos = to;
    center->scaler = scaler;
    center->standTime = standTime;
    // The controller's own object is the parent of the tip and has to be active for the tip to be
    // seen.
    gameObject()->SetActive(true);
    if (TipsBG) TipsBG->gameObject()->SetActive(bg);
}

namespace {

void presetTip(const std::string& text, const engine::Color& color, UIManager::TipSize size) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const bool big = size == UIManager::TipSize::Big;
    // A big tip has size 88 and stands for 1.8, a small one 50 and 1.6. The start of (0, 1, 0) is
    // not zero and is therefore kept, while the zero target becomes (0, 163, 0), a rise of 162
    // units.
    ui->ShowTip(text, color, big ? 88 : 50, big ? 1.8f : 1.6f, 999, engine::Vector3(0, 1, 0), false,
                engine::vec3::zero, 1.11f);
}

}  // namespace

void UIManager::ShowRewardTip(const std::string& text, TipSize size) {
    presetTip(text, engine::Color(1, 1, 0, 1), size);
}

void UIManager::ShowRefusalTip(const std::string& text) {
    presetTip(text, engine::Color(1, 0, 0, 1), TipSize::Small);
}
