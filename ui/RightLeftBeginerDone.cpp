#include "ui/RightLeftBeginerDone.h"

#include "engine/input/input.h"
#include "engine/storage/player_prefs.h"

void RightLeftBeginerDone::Update() {
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0)) OnClick();
}

void RightLeftBeginerDone::OnClick() {
    gameObject()->SetActive(false);
    // The level builder shows the hint only while this key is missing.
    engine::PlayerPrefs::SetInt("isFirstPlay", 0);
}
