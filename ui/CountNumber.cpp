/*
 * Drives a label's text from a value tween that runs on the label's object and reports back by
 * method name. The constructor registers both names, count starts the tween, OnUpdate writes the
 * current number and OnFinished destroys the component. The text field must be set before count,
 * which otherwise only stores the format.
 */
#include "ui/CountNumber.h"

#include "data/LanguageManager.h"
#include "engine/anim/tween.h"

CountNumber::CountNumber() {
    RegisterMethodWith<int>("OnUpdate", [this](int n) { OnUpdate(n); });
    RegisterMethod("OnFinished", [this] { OnFinished(); });
}

void CountNumber::count(int fromNumber, int toNumber, float time, const std::string& type,
                        const std::string& format) {
    formatText = format;
    if (!text) return;
    engine::GameObject* label = text->gameObject();
    // Counts share the label's named callbacks, so an earlier count would
    // write its numbers and end this one: the newest count takes the label.
    bool replaced = false;
    for (CountNumber* earlier : label->GetComponents<CountNumber>())
        if (earlier != this) {
            // Without its label the replaced counter ignores any further OnUpdate.
            earlier->text = {};
            engine::Destroy(earlier);
            replaced = true;
        }
    // Stopped only after a replacement, so a first count leaves other tweens on the label running.
    if (replaced) engine::Tween::Stop(label);
    engine::Tween::ValueTo(
        label,
        engine::Tween::Hash("time", time, "easetype", type, "from", fromNumber, "to", toNumber, "onupdate",
                            "OnUpdate", "onupdateparams", "num", "onupdatetarget", label, "oncomplete",
                            "OnFinished", "oncompleteparams", "num", "oncompletetarget", label));
}

void CountNumber::OnUpdate(int number) {
    if (!text) return;
    std::string shown = std::to_string(number);
    if (!formatText.empty()) {
        // Works on a copy so that the marker is still there for the next number: "+XXX" with 25
        // gives "+25".
        std::string f = formatText;
        LanguageManager::ReplaceAll(f, "XXX", shown);
        shown = std::move(f);
    }
    text->setText(std::move(shown));
}

void CountNumber::OnFinished() {
    engine::Destroy(this);
}
