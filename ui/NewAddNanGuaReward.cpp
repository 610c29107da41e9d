/*
 * Adds an outcome icon under this object, with its sprite picked by name through SpriteIndex. The
 * list runs from oldest to newest, and at 3 icons the front one is removed before the new one is
 * made.
 */
#include "ui/NewAddNanGuaReward.h"

#include "engine/ui/image.h"

int NewAddNanGuaReward::SpriteIndex(const std::string& spriteName) {
    // The position is the sprite index, so reordering these names needs the same change in
    // m_SpriteList.
    static const char* const kNames[] = {"boost", "flash", "spirit",  "revivemoney",
                                         "frank", "lihua", "vampire", "jsxn"};
    for (int i = 0; i < 8; ++i)
        if (spriteName == kNames[i]) return i;
    // Also the index of "lihua", so an unknown name shows that picture.
    return 5;
}

void NewAddNanGuaReward::Add(const std::string& spriteName) {
    if (_List.size() >= kMaxIcons) {
        if (engine::GameObject* oldest = _List.front().get()) {
            oldest->SetActive(false);
            engine::Destroy(oldest);
        }
        _List.erase(_List.begin());
    }
    engine::GameObject* icon = engine::Instantiate(_template, transform());
    if (!icon) return;
    const auto index = static_cast<size_t>(SpriteIndex(spriteName));
    // A short sprite list leaves the template's own picture.
    if (auto* image = icon->GetComponentInChildren<engine::Image>(true); image && index < m_SpriteList.size())
        image->setOverrideSprite(m_SpriteList[index]);
    _List.emplace_back(icon);
}
