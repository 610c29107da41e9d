#pragma once
// Fills the text element on its object from a localisation key each time the
// component is enabled.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class LocalizedText : public engine::Behaviour {
public:
    // Editor-set.
    std::string textID;
    std::string XXX;  // the value for "XXX"; empty: no replacement
    bool capitalized = false;
    bool randomColor = false;
    engine::Gradient colorRange;

    void OnEnable() override { UpdateText(); }
    void UpdateText();
};
