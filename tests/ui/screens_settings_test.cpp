// The settings panel: sound and vibration switches, stored in the preference
// store and read again by the next scene load.
#include <gtest/gtest.h>

#include "engine/platform/haptics.h"
#include "tests/ui/screens_fixture.h"

using engine::AudioListener;
using engine::PlayerPrefs;
using screenstest::ScreensTest;

// Checks how the two switches move between the preference store, the live state and the panel.
// Start-up reads the keys into the listener's volume and BaseManager::vibrateOn, opening the panel
// writes the resulting 0 or 1 back, and a click flips the stored value, the live value and the
// "off" mark together. The volume and vibrateOn are static and outlive the canvas, so the reload
// tests set them against the store before building again.
TEST_F(ScreensTest, FirstLaunchCountsBothSwitchesOnWithoutWritingThem) {
    // Half volume is neither on nor off, so reading 1 afterwards means that start-up set it.
    AudioListener::setVolume(0.5f);
    build();
    step();
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_EQ(BaseManager::vibrateOn, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("soundsOn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("vibrateOn"));

    ui->OpenNewSettingBox();
    EXPECT_TRUE(ui->settingBox->activeSelf());
    // Opening the panel is what first writes the keys; the default of -1 would show if they were
    // still absent.
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 1);
    EXPECT_FALSE(ui->soundoff->activeSelf());
    EXPECT_FALSE(ui->vibrateoff->activeSelf());
    ui->CloseNewSettingBox();
    EXPECT_FALSE(ui->settingBox->activeSelf());
}

TEST_F(ScreensTest, AStoredValueOtherThanOneCountsAsOff) {
    // Only 1 means on. The 2 and the 5 load as off, and opening the panel then overwrites both
    // with 0.
    PlayerPrefs::SetInt("soundsOn", 2);
    PlayerPrefs::SetInt("vibrateOn", 5);
    build();
    step();
    EXPECT_EQ(AudioListener::volume(), 0.f);
    EXPECT_EQ(BaseManager::vibrateOn, 0);

    ui->OpenNewSettingBox();
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 0);
    EXPECT_TRUE(ui->soundoff->activeSelf());
    EXPECT_TRUE(ui->vibrateoff->activeSelf());
    EXPECT_EQ(AudioListener::volume(), 0.f);
}

TEST_F(ScreensTest, SoundToggleIsSavedAndReadByTheNextLoad) {
    build();
    step();
    // No key is stored yet, which counts as on, so the first click turns the sound off.
    ui->SoundsClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 0);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    EXPECT_TRUE(ui->soundoff->activeSelf());

    // The next level's controller starts muted.
    AudioListener::setVolume(1);
    // With the volume raised to 1 by hand, a 0 after the rebuild can only come from the new
    // controller reading the stored switch.
    engine::DestroyImmediate(canvas);
    build();
    step();
    EXPECT_EQ(AudioListener::volume(), 0.f);

    ui->SoundsClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 1);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FALSE(ui->soundoff->activeSelf());
    // The click is heard only once the sound is back on.
    EXPECT_TRUE(ui->click->isPlaying());
}

TEST_F(ScreensTest, MutingPlaysNoClick) {
    build();
    step();
    ui->SoundsClicked();
    EXPECT_FALSE(ui->click->isPlaying());
}

TEST_F(ScreensTest, VibrationToggleIsSavedAndPulsesWhenTurnedOn) {
    build();
    step();
    // Empties the pulse log so that the counts below cover this test's clicks alone.
    engine::Haptics::ClearLog();
    ui->VibrateClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 0);
    EXPECT_EQ(BaseManager::vibrateOn, 0);
    EXPECT_TRUE(ui->vibrateoff->activeSelf());
    EXPECT_EQ(engine::Haptics::lightImpactCount(), 0);

    engine::DestroyImmediate(canvas);
    // Contradicts the stored 0 on purpose: the next start must take the store's value over the one
    // left in memory.
    BaseManager::vibrateOn = 1;
    build();
    step();
    EXPECT_EQ(BaseManager::vibrateOn, 0);

    ui->VibrateClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 1);
    EXPECT_EQ(BaseManager::vibrateOn, 1);
    EXPECT_FALSE(ui->vibrateoff->activeSelf());
    // One pulse in total: turning vibration off gave none, nor did the reload, and turning it on
    // gave one.
    EXPECT_EQ(engine::Haptics::lightImpactCount(), 1);
}

// Each click swaps the two sets: the first hides the sound button and shows shop and store, and
// the second reverses that.
TEST_F(ScreensTest, SettingsButtonSwapsTheMenuButtons) {
    build();
    step();
    ui->SettingsClicked();
    EXPECT_FALSE(ui->soundButton->activeSelf());
    EXPECT_TRUE(ui->shopButton->activeSelf());
    EXPECT_TRUE(ui->storeButton->activeSelf());
    ui->SettingsClicked();
    EXPECT_TRUE(ui->soundButton->activeSelf());
    EXPECT_FALSE(ui->shopButton->activeSelf());
    EXPECT_FALSE(ui->storeButton->activeSelf());
}
