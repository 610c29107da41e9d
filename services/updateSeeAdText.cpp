/*
 * Reads both static counters again on each update and writes them to the label, so 3 of 5 shows as
 * "3/5".
 */
#include "services/updateSeeAdText.h"

#include "progression/initGiftItem1.h"

std::string updateSeeAdText::CounterText(int count, int countMax) {
    return std::to_string(count) + "/" + std::to_string(countMax);
}

void updateSeeAdText::Update() {
    engine::Text* label = text.get();
    if (!label) return;
    // The gift shop's advert views and their limit.
    label->setText(CounterText(initGiftItem1::ADSLimitCount, initGiftItem1::ADSLimitCountMax));
}
