// The interface behaviours: delayed hide with its countdown, delayed show
// with its pop, the attention wobble, the ping-pong tweens and the
// self-showing target.
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageManager.h"
#include "data/framework_prefabs.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/ui/screens_fixture.h"
#include "ui/ActiveSelf.h"
#include "ui/DelayHide.h"
#include "ui/DelayShow.h"
#include "ui/ShakFocus.h"
#include "ui/UIRoateTween.h"
#include "ui/UIScaleTween.h"

using screenstest::uiLabel;
using screenstest::uiObject;

namespace {

class BehavioursTest : public testsupport::WorldTest {
protected:
    engine::GameObject* root = nullptr;

    void SetUp() override {
        // Quiet mode is engine-wide and outlives the fixture, hence the reset in TearDown.
        engine::log::setQuiet(true);
        root = uiObject("panel", nullptr);
    }
    void TearDown() override { engine::log::setQuiet(false); }
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 1.4 s
    // is 84 frames.
    void seconds(double s) { step(static_cast<int>(s * 60.0 + 0.5)); }
};

// Euler z in (-180, 180].
float zOf(engine::GameObject* go) {
    // The engine may report a turn of -25 degrees as 335; the loops bring it back to -25 so the
    // tests can compare signed angles.
    float z = go->transform()->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    return z;
}

// Plain pointers to objects that the world owns; they are valid only while the test's world lives.
struct Countdown {
    DelayHide* hide;
    engine::GameObject* obj;
    engine::Text* remain;
    engine::Image* image;
    engine::GameObject* aside;
};

Countdown makeCountdown(engine::GameObject* root, float delay = 9) {
    Countdown c{};
    engine::GameObject* holder = uiObject("countdown", root->transform());
    // Kept inactive while the fields are filled in, because the countdown sets itself up on
    // activation and would otherwise see them empty.
    holder->SetActive(false);
    c.obj = uiObject("offer", root->transform());
    // Starts hidden, and the close button below starts shown, so the test can see activation swap
    // the two.
    c.obj->SetActive(false);
    c.remain = uiLabel("remain", c.obj->transform())->GetComponent<engine::Text>();
    c.image = uiObject("ring", c.obj->transform())->AddComponent<engine::Image>();
    c.aside = uiObject("closeButton", root->transform());
    c.hide = holder->AddComponent<DelayHide>();
    c.hide->delayTime = delay;
    c.hide->obj = c.obj;
    c.hide->remainText = c.remain;
    c.hide->image = c.image;
    c.hide->showobjs = {c.aside};
    holder->SetActive(true);
    return c;
}

}  // namespace

TEST_F(BehavioursTest, DelayHideCountsTheWholeSecondsDownAndHidesItsObject) {
    Countdown c = makeCountdown(root);
    // All of this holds before the first frame: activation alone shows the object, writes the full
    // number and hides the others.
    EXPECT_TRUE(c.obj->activeSelf());
    EXPECT_EQ(c.remain->text(), "9");
    EXPECT_FLOAT_EQ(c.image->fillAmount(), 1);
    EXPECT_FALSE(c.aside->activeSelf());

    step();
    // The number is the time left, cut to whole seconds: after one frame 9 - 1/60 = 8.98 gives 8.
    EXPECT_EQ(c.remain->text(), "8");
    seconds(4);
    EXPECT_EQ(c.remain->text(), "4");
    // Now 241 frames have run, leaving about 4.98 s. The text cuts that to 4, but the ring keeps
    // the fraction: 4.98 / 9 is about 0.554.
    EXPECT_NEAR(c.image->fillAmount(), (9 - 4 - 1 / 60.0) / 9, 1e-3);
    // Less than one second left: the number goes, the object stays.
    seconds(4);
    EXPECT_FALSE(c.remain->gameObject()->activeSelf());
    EXPECT_TRUE(c.obj->activeSelf());
    EXPECT_FALSE(c.aside->activeSelf());
    // Brings the total to 541 frames, one past the nine seconds, so the countdown has surely
    // ended.
    seconds(1);
    EXPECT_FALSE(c.obj->activeSelf());
    EXPECT_TRUE(c.aside->activeSelf());
    EXPECT_FALSE(c.hide->enabled());
}

TEST_F(BehavioursTest, DelayHideDisabledEarlyBringsBackTheOthersAndKeepsItsObject) {
    Countdown c = makeCountdown(root);
    seconds(2);
    // Stopping early differs from running out: the other objects return, yet the counted object
    // stays visible. The timer is reset as well, so enabling again starts from 9 and not from 7.
    c.hide->setEnabled(false);
    EXPECT_TRUE(c.aside->activeSelf());
    EXPECT_TRUE(c.obj->activeSelf());
    EXPECT_FALSE(c.hide->start);
    EXPECT_EQ(c.hide->updateTime, 0);
    // Enabled again, it counts from the start.
    c.hide->setEnabled(true);
    EXPECT_EQ(c.remain->text(), "9");
    EXPECT_FALSE(c.aside->activeSelf());
}

TEST_F(BehavioursTest, DelayHideWritesTheSecondsIntoItsLocalisedFormat) {
    RegisterFrameworkPrefabs();
    LanguageManager* lm = LanguageManager::SingletonAndCreate(false, false);
    // formatText below holds the key, not the text. The looked-up text has XXX where the seconds
    // go.
    lm->localization = std::map<std::string, std::string>{{"FREESKINTIME", "Free in XXX s"}};
    engine::GameObject* holder = uiObject("countdown", root->transform());
    holder->SetActive(false);
    auto* hide = holder->AddComponent<DelayHide>();
    hide->delayTime = 3;
    hide->remainText = uiLabel("remain", root->transform())->GetComponent<engine::Text>();
    hide->formatText = "FREESKINTIME";
    holder->SetActive(true);
    EXPECT_EQ(hide->remainText->text(), "Free in 3 s");
    // One frame leaves 2.98 s, written as 2.
    step();
    EXPECT_EQ(hide->remainText->text(), "Free in 2 s");
}

TEST_F(BehavioursTest, DelayHideWithoutOptionalPartsStillHides) {
    engine::GameObject* obj = uiObject("offer", root->transform());
    // Unlike in makeCountdown, the fields are set on an object that is already active, and the
    // delay and target must still take effect. Text, image and other objects stay unset.
    auto* hide = root->AddComponent<DelayHide>();
    hide->delayTime = 0.5f;
    hide->obj = obj;
    seconds(0.6);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(hide->enabled());
}

TEST_F(BehavioursTest, DelayShowShowsItsObjectsAfterTheDelay) {
    engine::GameObject* a = uiObject("closeA", root->transform());
    engine::GameObject* b = uiObject("closeB", root->transform());
    engine::GameObject* aside = uiObject("hint", root->transform());
    engine::GameObject* holder = uiObject("delay", root->transform());
    holder->SetActive(false);
    auto* show = holder->AddComponent<DelayShow>();
    // The two lists work in opposite ways: objs are hidden during the wait and shown after it,
    // while showobjs are visible only until then.
    show->objs = {a, b};
    show->showobjs = {aside};
    holder->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // No delay is set, so this checks the default: it must end between 84 frames (1.4 s) and 96
    // frames (1.6 s).
    seconds(1.4);
    EXPECT_FALSE(a->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(aside->activeSelf());
    EXPECT_FALSE(show->enabled());
}

TEST_F(BehavioursTest, DelayShowPopsItsObjectsInWhenAsked) {
    engine::GameObject* a = uiObject("closeA", root->transform());
    // A scale other than 1 shows that the pop grows back to the object's own size and not to a
    // fixed 1.
    a->transform()->setLocalScale(engine::Vector3(2));
    engine::GameObject* aside = uiObject("hint", root->transform());
    engine::GameObject* holder = uiObject("delay", root->transform());
    holder->SetActive(false);
    auto* show = holder->AddComponent<DelayShow>();
    show->delayTime = 0.5f;
    show->objs = {a};
    show->isTween = true;
    show->showobjs = {aside};
    holder->SetActive(true);
    // 33 frames, three past the 30-frame delay: the object is visible but still growing. The hint
    // and the component stay on until the pop is finished, not just until the delay is over.
    seconds(0.55);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_LT(a->transform()->localScale().x, 2.f);
    EXPECT_TRUE(aside->activeSelf());
    EXPECT_TRUE(show->enabled());
    seconds(0.4);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 2.f);
    EXPECT_FALSE(aside->activeSelf());
    EXPECT_FALSE(show->enabled());
}

TEST_F(BehavioursTest, DelayShowWaitsNotWhenItsFirstObjectIsAlreadyShown) {
    engine::GameObject* a = uiObject("closeA", root->transform());
    engine::GameObject* aside = uiObject("hint", root->transform());
    engine::GameObject* holder = uiObject("delay", root->transform());
    holder->SetActive(false);
    auto* show = holder->AddComponent<DelayShow>();
    show->delayTime = 0.5f;
    show->objs = {a};
    show->showobjs = {aside};
    holder->SetActive(true);
    // Shown from outside after activation has hidden it, before any frame runs.
    a->SetActive(true);
    seconds(1);
    // After 60 frames the timer still holds the full delay, so it never ran. With no end reached,
    // the component stays enabled and the hint stays visible.
    EXPECT_FLOAT_EQ(show->updateTime, 0.5f);
    EXPECT_TRUE(show->enabled());
    EXPECT_TRUE(aside->activeSelf());
}

TEST_F(BehavioursTest, ShakFocusWobblesWhileEnabled) {
    engine::GameObject* icon = uiObject("icon", root->transform());
    engine::GameObject* holder = uiObject("focus", root->transform());
    holder->SetActive(false);
    auto* shake = holder->AddComponent<ShakFocus>();
    shake->obj = icon;
    shake->scale = 1.2f;
    holder->SetActive(true);
    // One tween turns the icon and one scales it. Both exist on activation, which also puts the
    // icon at one end of its swing before any frame.
    EXPECT_EQ(engine::Tween::Count(icon), 2);
    EXPECT_NEAR(zOf(icon), -25, 1e-3);
    seconds(0.5);
    // Half a second later it is near the other end and at full scale. The tolerance allows for the
    // swing not being sampled exactly at its turning point.
    EXPECT_NEAR(zOf(icon), 25, 2);
    EXPECT_NEAR(icon->transform()->localScale().x, 1.2f, 0.01);
    seconds(3);
    // Still two after many swings: repeating must not pile up new tweens.
    EXPECT_EQ(engine::Tween::Count(icon), 2);
    shake->setEnabled(false);
    EXPECT_EQ(engine::Tween::Count(icon), 0);
}

TEST_F(BehavioursTest, ShakFocusWithNoAmplitudeDoesNothing) {
    engine::GameObject* icon = uiObject("icon", root->transform());
    auto* shake = root->AddComponent<ShakFocus>();
    shake->obj = icon;
    // A zero angle switches off the scaling too, so the icon keeps its exact rotation and size.
    shake->degree = 0;
    step(10);
    EXPECT_EQ(engine::Tween::Count(icon), 0);
    EXPECT_EQ(zOf(icon), 0);
    EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1));
}

TEST_F(BehavioursTest, PingPongTweensRunForever) {
    auto* turn = uiObject("arrow", root->transform())->AddComponent<UIRoateTween>();
    auto* pulse = uiObject("badge", root->transform())->AddComponent<UIScaleTween>();
    step();
    EXPECT_EQ(engine::Tween::Count(turn->gameObject()), 1);
    EXPECT_EQ(engine::Tween::Count(pulse->gameObject()), 1);
    // Roughly one sweep to +12 degrees, and the next 0.6 s carries it to -12, so the arrow swings
    // to both sides of its rest position.
    seconds(0.6);
    EXPECT_NEAR(zOf(turn->gameObject()), 12, 1.5);
    seconds(0.6);
    EXPECT_NEAR(zOf(turn->gameObject()), -12, 1.5);
    seconds(10);
    EXPECT_EQ(engine::Tween::Count(turn->gameObject()), 1);
    const float s = pulse->transform()->localScale().x;
    // After ten more seconds only the range is checked, 1 to 1.1, with a small slack for float
    // rounding.
    EXPECT_GE(s, 1.f - 1e-4f);
    EXPECT_LE(s, 1.1f + 1e-4f);
}

TEST_F(BehavioursTest, ActiveSelfShowsItsObject) {
    engine::GameObject* target = uiObject("target", root->transform());
    auto* reveal = target->AddComponent<ActiveSelf>();
    // The component sits on the object it shows, so OnClick must work while its own object is
    // inactive.
    target->SetActive(false);
    reveal->OnClick();
    EXPECT_TRUE(target->activeSelf());
}
