#pragma once
// The screen controller on the interface canvas: it holds the scene's
// references to the panels, labels and buttons that other parts toggle, and
// refreshes the currency labels.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/SingletonManager.h"

class UIManager : public SingletonManager<UIManager> {
public:
    // Screens and HUD panels.
    engine::Ref<engine::GameObject> gameScence;
    engine::Ref<engine::GameObject> InfoBox;
    engine::Ref<engine::GameObject> HelInfoBox;
    engine::Ref<engine::GameObject> progressBox;
    engine::Ref<engine::GameObject> depthBox;
    // The HUD's stage title (an object with a text).
    engine::Ref<engine::GameObject> stageText;

    // Currency.
    engine::Ref<engine::GameObject> UICoin;
    engine::Ref<engine::Text> UICoinCount;
    engine::Ref<engine::GameObject> ReviveCount;
    engine::Ref<engine::GameObject> skinTag2Coin;
    engine::Ref<engine::Text> hellTickets;
    // The overlay that fades in before the next stage.
    engine::Ref<engine::Image> TipsBG;

    // Never set: the coin label always refreshes.
    bool inCount = false;

    void updateDataCoin(bool count);
    void updateRivive();
    void updateDataCurrency();

    // Counts the label from one number to the other over CountTime seconds
    // with a bounce ease; the label shows bare numbers (formatText and audio
    // are not used).
    void CountUINumber(engine::Text* text, int fromNumber, int toNumber, float CountTime,
                       const std::string& formatText, engine::AudioSource* audio);
};
