/*
 * Gives tests a complete but small interface to run the real UIManager against. SetUp() prepares
 * the global state, then a test or a derived fixture calls build(), which creates the objects
 * under an inactive canvas, hands them to the controller, lets the caller adjust them and only
 * then activates the canvas. Until build() has run, canvas and ui are null. The free helpers
 * create the objects and are also used by fixtures that need no controller.
 */
#pragma once
// The screen controller's world: an interface canvas with the controller and
// the screens, panels, labels and settings marks it toggles, wired before the
// canvas wakes as the scene would have it. Real engine, real preference store.
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageManager.h"
#include "data/framework_prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/generated_sounds.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "tests/support/test_world.h"
#include "ui/UIManager.h"

namespace screenstest {

// Creates the object with a RectTransform in place of the plain transform, so rectOf() can be used
// on it. A null parent leaves it at the top level.
inline engine::GameObject* uiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create<engine::RectTransform>(name, parent);
}

inline engine::GameObject* uiLabel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = uiObject(name, parent);
    go->AddComponent<engine::Text>();
    return go;
}

// Meant for objects made with a RectTransform, such as those from uiObject().
inline engine::RectTransform* rectOf(engine::GameObject* go) {
    return engine::RectTransform::Of(go->transform());
}

class ScreensTest : public testsupport::WorldTest {
protected:
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;

    // Derived fixtures call this first and build() afterwards, so the language data and prefabs
    // are ready when the controller wakes.
    void SetUp() override {
        engine::log::setQuiet(true);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        RegisterFrameworkPrefabs();
        LanguageManager::SingletonAndCreate(false, false);
        // The state is static and outlasts a test, so it is put back to the menu state here.
        LevelManager::stat = userstat::WAITTING;
    }
    // Logging is a global setting too, so it is turned back on for the tests that follow.
    void TearDown() override { engine::log::setQuiet(false); }

    // The canvas is built inactive so the controller wakes with its
    // references set; `wire` may add or change some before it wakes.
    template <class Wire>
    void build(Wire&& wire) {
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->setReferenceResolution({720, 1280});
        // Added to the inactive canvas, so it does not wake yet and its fields can still be filled
        // in.
        ui = canvas->AddComponent<UIManager>();
        engine::Transform* t = canvas->transform();

        ui->mainScence = uiObject("mainScence", t);
        ui->gameScence = uiObject("gameScence", t);
        // Objects parented to this screen, such as InfoBox and stageText, stay hidden until it is
        // activated, even though their own flags are on.
        ui->gameScence->SetActive(false);
        ui->secondFuncBox = uiObject("secondFuncBox", t);
        // The panels become children 0 to 2 in this order, and all three start closed.
        for (const char* panel : {"skinBox", "shopBox", "giftBox"})
            uiObject(panel, ui->secondFuncBox->transform())->SetActive(false);
        ui->UITopBanner = uiObject("UITopBanner", t);
        ui->InfoBox = uiObject("InfoBox", ui->gameScence->transform());
        ui->HelInfoBox = uiObject("HelInfoBox", ui->gameScence->transform());
        // Set before the canvas wakes, so whatever the controller reads on waking is these values,
        // not zero.
        rectOf(ui->UITopBanner.get())->setOffsetMax({12, -5});
        rectOf(ui->InfoBox.get())->setAnchoredPosition({7, -300});
        rectOf(ui->HelInfoBox.get())->setAnchoredPosition({-9, -320});
        ui->stageText = uiObject("stageText", ui->gameScence->transform());
        uiLabel("Text", ui->stageText->transform());

        ui->settingBox = uiObject("settingBox", t);
        ui->settingBox->SetActive(false);
        ui->soundoff = uiObject("soundoff", ui->settingBox->transform());
        ui->vibrateoff = uiObject("vibrateoff", ui->settingBox->transform());
        // Both marks are off in their own right, so opening the settings box does not show them by
        // itself.
        ui->soundoff->SetActive(false);
        ui->vibrateoff->SetActive(false);
        ui->soundButton = uiObject("soundButton", ui->mainScence->transform());
        ui->shopButton = uiObject("shopButton", ui->mainScence->transform());
        ui->storeButton = uiObject("storeButton", ui->mainScence->transform());
        ui->shopButton->SetActive(false);
        ui->storeButton->SetActive(false);
        engine::GameObject* sound = uiObject("click", t);
        ui->click = sound->AddComponent<engine::AudioSource>();
        // Without this the click would sound as soon as the canvas wakes.
        ui->click->setPlayOnAwake(false);
        ui->click->setClip(engine::audio::sounds::Click());

        ui->hellModeBox = uiObject("hellModeBox", t);
        ui->hellModeBox->SetActive(false);
        ui->hellTickets = uiLabel("hellTickets", ui->hellModeBox->transform())->GetComponent<engine::Text>();
        ui->skinTag2 = uiObject("skinTag2", t);
        ui->UISpirit = uiObject("UISpirit", ui->gameScence->transform());
        ui->UIRevive = uiObject("UIRevive", ui->gameScence->transform());
        ui->UISpirit->transform()->setLocalPosition({-200, 500, 0});
        uiObject("WAITTING", t);

        ui->messagebox = uiObject("messagebox", t);
        ui->messageText = uiLabel("messageText", ui->messagebox->transform());
        ui->messageTitle = uiLabel("messageTitle", ui->messagebox->transform());
        ui->messagebox->SetActive(false);
        // The title has its own flag off, so opening the message box shows the text without it.
        // The text needs only the box.
        ui->messageTitle->SetActive(false);

        // Runs after the defaults, so the caller can replace any of them, and before activation,
        // so the controller wakes with the final references.
        wire();
        canvas->SetActive(true);
    }
    // For tests that need nothing beyond the default objects.
    void build() {
        build([] {});
    }

    // Looks the text up as the interface would, so expectations do not depend on the wording. It
    // needs the instance created in SetUp().
    static std::string localized(const std::string& key) {
        return LanguageManager::Singleton()->GetString(key);
    }
    // The argument true includes inactive children, so labels on closed panels can be read. The
    // object must hold a Text somewhere, because the result is used unchecked.
    static std::string textIn(engine::GameObject* go) {
        return go->GetComponentInChildren<engine::Text>(true)->text();
    }
};

}  // namespace screenstest
