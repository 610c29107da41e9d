#pragma once
// Counts a label from one number to another with a value tween, then removes
// itself (the label keeps its last text).
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class CountNumber : public engine::Behaviour {
public:
    CountNumber();

    engine::Ref<engine::Text> text;
    // "XXX" stands for the number; empty shows the bare number.
    std::string formatText;

    void count(int fromNumber, int toNumber, float time, const std::string& type, const std::string& format);
    void OnUpdate(int number);
    void OnFinished();
};
