/*
 * Counts frames and seconds in Update(), turns them into averages when the window is over, and
 * writes the latest averages to the label in LateUpdate().
 */
#include "services/Fps.h"

#include "engine/core/format.h"
#include "services/PerformanceRecoder.h"

engine::Ref<Fps> Fps::instance;

std::string Fps::text() const {
    return "FPS: " + engine::fmt::F(m_FPS, 2) + ", " + engine::fmt::F(m_FrameTime, 2) + " ms";
}

void Fps::Start() {
    timePassed = 0;
    instance = this;
    PerformanceRecoder::Clear();
}

void Fps::Update() {
    ++m_FrameCount;
    timePassed += engine::Time::deltaTime();
    if (timePassed <= fpsMeasuringDelta) return;
    // For example, 120 frames in 2.01 s give 59.70 FPS and 16.75 ms. The count is at least 1 here,
    // so the division below never meets a zero rate.
    m_FPS = m_FrameCount / timePassed;
    m_FrameTime = 1000.f / m_FPS;
    timePassed = 0;
    m_FrameCount = 0;
}

void Fps::LateUpdate() {
    engine::Text* t = label.get();
    if (!t) return;
    t->setColor(engine::Color(1.f, 0.5f, 0.f, 1.f));
    t->setFontSize(kFontSize);
    t->setText(text());
}
