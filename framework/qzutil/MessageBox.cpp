/*
 * Shows a notice and fades it frame by frame in a coroutine. OnInitialize finds the text and
 * image, remembers their colours and hides the object. Show puts the colours back and starts fade,
 * which scales alpha from the remembered values, so OnInitialize has to run before Show.
 */
#include "framework/qzutil/MessageBox.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace qzutil {

namespace {
template <class T>
T* childComponent(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

bool MessageBox::OnInitialize() {
    SingletonManager::OnInitialize();
    if (!_text.get()) _text = childComponent<engine::Text>(transform(), "Text");
    if (engine::Text* text = _text.get()) _textBackgroundColor = text->color();
    if (!_background.get()) _background = childComponent<engine::Image>(transform(), "Bkg");
    if (engine::Image* background = _background.get()) _backgroundColor = background->color();
    _showing = false;
    gameObject()->SetActive(false);
    return true;
}

void MessageBox::Show(const std::string& text, float) {
    engine::Text* label = _text.get();
    engine::Image* background = _background.get();
    if (!label || !background) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Color textColor = _textBackgroundColor;
    textColor.a = 1;
    label->setColor(textColor);
    label->setText(text);
    // The previous fade left this image with a lowered alpha, so the remembered colour is restored
    // first.
    background->setColor(_backgroundColor);
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    // Two fades at once would both write alpha, and the older one would hide the object while the
    // new notice is still up.
    if (fade_.running()) StopCoroutine(fade_);
    fade_ = StartCoroutine(fade());
}

engine::Routine MessageBox::fade() {
    _showing = true;
    float remaining = SHOW_TIME_MAX;
    for (;;) {
        // Tested before the subtraction, so the frame that reaches zero is still drawn at zero
        // alpha and the object is hidden on the next resume.
        if (remaining <= 0) {
            _showing = false;
            gameObject()->SetActive(false);
            co_return;
        }
        remaining -= engine::Time::deltaTime();
        // Half the remaining seconds, so full strength at two seconds, and
        // never below zero on the last step.
        const float strength = engine::Mathf::Clamp01(remaining * 0.5f);
        if (engine::Text* label = _text.get()) {
            engine::Color c = label->color();
            c.a = engine::Mathf::Clamp01(_textBackgroundColor.a * strength);
            label->setColor(c);
        }
        if (engine::Image* background = _background.get()) {
            engine::Color c = background->color();
            // Scaled from the remembered alpha, not the current one, which would compound each
            // frame. With alpha 0.8 and 1.5 seconds left, strength is 0.75 and the result 0.6.
            c.a = engine::Mathf::Clamp01(_backgroundColor.a * strength);
            background->setColor(c);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace qzutil
