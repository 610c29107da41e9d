#pragma once
// A portrait screen with one canvas whose units are pixels, and helpers that
// build panels and buttons the way the scene builder does.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace uitest {

using namespace engine;

class UITest : public testsupport::WorldTest {
protected:
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;

    void SetUp() override {
        Screen::SetResolution(720, 1280);
        canvas = makeCanvas("Canvas", 0);
        root = canvas->rectTransform();
    }
    void TearDown() override { Screen::SetResolution(720, 1280); }

    static Canvas* makeCanvas(const std::string& name, int order) {
        GameObject* go = GameObject::Create<RectTransform>(name);
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->setReferenceResolution({720, 1280});
        auto* c = go->AddComponent<Canvas>();
        c->setSortingOrder(order);
        return c;
    }

    // A centre-anchored rect at pos (its centre, relative to the parent's centre).
    static RectTransform* rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }
    static Image* panel(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        return rect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }
    // A button whose clicks count into *clicks.
    static Button* button(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                          int* clicks) {
        Image* img = panel(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick().AddListener([clicks] { ++*clicks; });
        return b;
    }

    // Screen pixels of a point given relative to the screen centre.
    static Vector2 screen(Vector2 fromCentre) { return Vector2(360, 640) + fromCentre; }

    void tap(Vector2 at) {
        Input::press(at.x, at.y);
        step();
        Input::release(at.x, at.y);
        step();
    }
};

}  // namespace uitest
