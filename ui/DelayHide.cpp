/*
 * OnEnable resets the objects and the clock, and Update counts up to delayTime, deriving the label
 * and the fill from what remains. Running out hides obj and disables the component, and enabling
 * it again restarts the countdown from the full time.
 */
#include "ui/DelayHide.h"

#include "data/LanguageManager.h"

void DelayHide::OnEnable() {
    if (obj) obj->SetActive(true);
    updateTime = 0;
    if (remainText) remainText->gameObject()->SetActive(true);
    if (image) {
        image->gameObject()->SetActive(true);
        image->setFillAmount(1);
    }
    for (auto& o : showobjs)
        if (o) o->SetActive(false);
    if (remainText) showSeconds(static_cast<int>(delayTime));
    start = true;
}

void DelayHide::Update() {
    if (!start) {
        showAll();
        setEnabled(false);
        return;
    }
    updateTime += engine::Time::deltaTime();
    const float remaining = delayTime - updateTime;
    if (remainText) {
        // Truncated: a count from 9 shows 8 from the first frames on, and the label goes away
        // during the last second while the fill keeps shrinking.
        const int whole = static_cast<int>(remaining);
        if (whole <= 0) {
            remainText->gameObject()->SetActive(false);
        } else {
            remainText->gameObject()->SetActive(true);
            showSeconds(whole);
        }
    }
    // The test on delayTime avoids dividing by zero; with 3 of 9 seconds gone the fill is 6 / 9,
    // about 0.67.
    if (image && delayTime > 0) image->setFillAmount(remaining / delayTime);
    if (updateTime >= delayTime) {
        if (obj) obj->SetActive(false);
        showAll();
        setEnabled(false);
    }
}

void DelayHide::OnDisable() {
    updateTime = 0;
    start = false;
    // Brings the objects back when the countdown is switched off early; obj stays as it is.
    showAll();
}

void DelayHide::showSeconds(int seconds) {
    const std::string n = std::to_string(seconds);
    if (formatText.empty()) {
        remainText->setText(n);
        return;
    }
    LanguageManager* lm = LanguageManager::Singleton();
    remainText->setText(lm ? lm->GetString(formatText, n) : n);
}

void DelayHide::showAll() {
    for (auto& o : showobjs)
        if (o) o->SetActive(true);
}
