#pragma once
// The framework's self-fading notice: a text on a background, shown at full
// strength and faded out over two seconds, then hidden.
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/qzutil/SingletonManager.h"

namespace qzutil {

class MessageBox : public SingletonManager<MessageBox> {
public:
    static constexpr float SHOW_TIME_MAX = 2.0f;

    // `delay` is not read: the fade always starts at once.
    void Show(const std::string& text, float delay);

    // Editor-set; else the children "Text" and "Bkg".
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _background;
    bool showing() const { return _showing; }

protected:
    bool OnInitialize() override;

private:
    engine::Routine fade();

    engine::Color _textBackgroundColor;
    engine::Color _backgroundColor;
    bool _showing = false;
    engine::RoutineHandle fade_;
};

}  // namespace qzutil
