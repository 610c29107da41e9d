#include "services/updateSeeAdText.h"

#include <optional>
#include <utility>

// The counters belong to the gift shop's cells, built beside this module.
#if __has_include("progression/initGiftItem1.h")
#include "progression/initGiftItem1.h"
#define ZANDORIN_HAS_GIFT_CELLS 1
#endif

namespace {

// The gift shop's advert views and their limit; none while the shop is not built in.
std::optional<std::pair<int, int>> advertViews() {
#ifdef ZANDORIN_HAS_GIFT_CELLS
    return std::pair<int, int>(initGiftItem1::ADSLimitCount, initGiftItem1::ADSLimitCountMax);
#else
    return std::nullopt;
#endif
}

}  // namespace

std::string updateSeeAdText::CounterText(int count, int countMax) {
    return std::to_string(count) + "/" + std::to_string(countMax);
}

void updateSeeAdText::Update() {
    engine::Text* label = text.get();
    if (!label) return;
    if (auto views = advertViews()) label->setText(CounterText(views->first, views->second));
}
