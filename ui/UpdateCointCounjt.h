#pragma once
// A coin label that shows the player's coins; the currency writer refreshes
// the one registered last. A label enabled at a scene load wakes before the
// player state is loaded, so it reads the coins again when it starts.
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"

class UpdateCointCounjt : public engine::Behaviour {
public:
    static inline engine::Ref<UpdateCointCounjt> Instance;

    void Start() override {
        Instance = this;
        RefreshData();
    }
    void OnEnable() override { RefreshData(); }
    void RefreshData() {
        if (auto* text = GetComponent<engine::Text>()) text->setText(std::to_string(BaseManager::currentCoin));
    }
};
