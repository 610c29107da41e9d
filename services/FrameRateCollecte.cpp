/*
 * Stamps the clock on enabling, counts updates, and fixes the elapsed milliseconds on disabling;
 * after that getRate() gives, say, 0.06 for 120 frames in 2000 ms.
 */
#include "services/FrameRateCollecte.h"

float FrameRateCollecte::getRate() const {
    if (frameCount > 0 && totalTime > 0) return static_cast<float>(frameCount / totalTime);
    return 0;
}

void FrameRateCollecte::OnEnable() {
    frameCount = 0;
    totalTime = 0;
    cashTime = engine::DateTime::Now();
}

void FrameRateCollecte::Update() {
    frameCount += 1;
}

void FrameRateCollecte::OnDisable() {
    totalTime = (engine::DateTime::Now() - cashTime).TotalSeconds() * 1000.0;
}
