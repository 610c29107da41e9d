/*
 * Calls the table getters of the Config singleton and checks what they return, against the shipped
 * files or small ones written for the test. A test with its own data creates a TempResources and
 * writes the file before the first getter call, because a getter loads its table once and then
 * keeps it. The lines collected in Debug::logList are the second thing checked: they show which
 * file was asked for and how often, and that the shipped values parse without complaint.
 */
#include "data/Config.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/Debug.h"
#include "tests/data/temp_resources.h"
#include "tests/framework/world_fixture.h"

namespace {

int debugCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Debug::logList()) n += l == line;
    return n;
}

TEST(ConfigTest, ShippedVariableTableHoldsEveryNamedRow) {
    CSV* vars = Config::Instance()->vardata();
    ASSERT_EQ(vars->length, 26);
    const std::vector<std::pair<int, std::string>> rows = {
        {Config::SpiritMax, "SpiritMax"},
        {Config::RespiritTime, "RespiritTime"},
        {Config::ADForSpirit, "ADForSpirit"},
        {Config::SpiritTradeRate1, "SpiritTradeRate1"},
        {Config::SpiritTradeRate2, "SpiritTradeRate2"},
        {Config::SpiritTradeRate3, "SpiritTradeRate3"},
        {Config::ADForRevive, "ADForRevive"},
        {Config::ReviveTradeRate1, "ReviveTradeRate1"},
        {Config::ReviveTradeRate2, "ReviveTradeRate2"},
        {Config::ReviveTradeRate3, "ReviveTradeRate3"},
        {Config::EnterUseSpirit, "EnterUseSpirit"},
        {Config::FinishGiveSpirit, "FinishGiveSpirit"},
        {Config::ADForSpiritMax, "ADForSpiritMax"},
        {Config::ADForReviveMax, "ADForReviveMax"},
        {Config::ReviveConfirm, "ReviveConfirm"},
        {Config::DaySpirit, "DaySpirit"},
        {Config::ReviveRate, "ReviveRate"},
        {Config::ProtectLevel, "ProtectLevel"},
        {Config::FailBlessCount, "FailBlessCount"},
        {Config::PumpinBoxCount, "PumpinBoxCount"},
        {Config::ShowNoadsCount, "ShowNoadsCount"},
        {Config::SkinTestCount, "SkinTestCount"},
        {Config::GiftStartLevel, "GiftStartLevel"},
        {Config::GiftShowTime, "GiftShowTime"},
        {Config::ADForReviveLev, "ADForReviveLev"},
    };
    // An empty cell would read as 0 and pass the numeric check below, so the text of each value is
    // checked too.
    for (const auto& [row, name] : rows) {
        EXPECT_EQ(vars->getString(row, 0), name) << row;
        EXPECT_FALSE(vars->getString(row, 1).empty()) << name;
    }
    // The list above names 25 of the 26 rows, so the values are also walked by number, starting at
    // 1 because row 0 is the header.
    for (int row = 1; row <= 26; ++row) EXPECT_GE(vars->getInt(row, "NULL"), 0) << row;
    // One failed attempt since the run start already earns a blessing pass.
    EXPECT_EQ(vars->getInt(Config::FailBlessCount, "NULL"), 0);
    EXPECT_GT(vars->getInt(Config::SpiritMax, "NULL"), 0);
    EXPECT_GT(vars->getInt(Config::GiftStartLevel, "NULL"), 1);
    // A cell that is not a number is logged when getInt reads it, so an empty log means that all
    // 26 values parsed.
    EXPECT_TRUE(Debug::logList().empty());
}

TEST(ConfigTest, ProtectLevelReadsTheSecondCellOfRowNineteenWhateverTheHeader) {
    TempResources res;
    std::string text = "first,second\n";
    // Row n holds n * 10 in its second cell, so the result tells which row was read: 190 can only
    // come from row 19.
    for (int row = 1; row <= 26; ++row)
        text += "row" + std::to_string(row) + "," + std::to_string(row * 10) + "\n";
    res.write("variable.csv", text);
    EXPECT_EQ(Config::Instance()->vardata()->getInt(Config::ProtectLevel, "NULL"), 190);
}

class ConfigReloadTest : public WorldTest {};

TEST_F(ConfigReloadTest, EachTableIsLoadedOncePerProcessAndSurvivesReloads) {
    TempResources res;
    res.write("level_rewards.csv", "level,revive,coin\n5,1,0\n");
    Config* config = Config::Instance();
    EXPECT_EQ(Config::Instance(), config);
    CSV* first = config->levelrewardsdata();
    EXPECT_EQ(first->getInt(1, "level"), 5);

    // The file now says 9 instead of 5, so a second read of it would show in the checks below.
    res.write("level_rewards.csv", "level,revive,coin\n9,1,0\n");
    world().RegisterScene({"Game", [] {}});
    world().LoadSceneNow("Game");
    reload("Game");
    // The pointer must stay the same too: code that took the CSV before a scene load goes on using
    // it afterwards.
    EXPECT_EQ(config->levelrewardsdata(), first);
    EXPECT_EQ(config->levelrewardsdata()->getInt(1, "level"), 5);
}

TEST(ConfigTest, MissingTableStaysEmptyWithOneWarningForGood) {
    TempResources res;
    // The folder has no skin.csv yet, so this first call is the one that fails and logs the
    // warning.
    CSV* skins = Config::Instance()->skindata();
    res.write("skin.csv", "skinid,use\n0,1\n");  // appearing later changes nothing
    CSV* again = Config::Instance()->skindata();
    EXPECT_EQ(again, skins);
    // A table that failed to load has length 0, and reading it gives 0 or empty text without
    // adding log lines.
    EXPECT_EQ(skins->length, 0);
    EXPECT_EQ(skins->getInt(1, "skinid"), 0);
    EXPECT_EQ(skins->getString(1, "name"), "");
    EXPECT_EQ(debugCount("[Warning] [BaseLoader] load asset error: assets/Resources/skin.csv"), 1);
    EXPECT_EQ(Debug::logList().size(), 1u);
}

TEST(ConfigTest, EveryTableAsksForItsOwnResource) {
    TempResources res;
    const std::vector<std::pair<CSV* (Config::*)(), std::string>> tables = {
        {&Config::vardata, "variable.csv"},
        {&Config::skindata, "skin.csv"},
        {&Config::basedata, "GradeSet.csv"},
        {&Config::rewardsdata, "RewardSet.csv"},
        {&Config::helldata, "GradeSetHell.csv"},
        {&Config::loginrewardsdata, "login_rewards.csv"},
        {&Config::levelrewardsdata, "level_rewards.csv"},
        {&Config::pumpindata, "pumpin.csv"},
    };
    // All getters run before anything is counted: if two of them asked for one file, its warning
    // would be there twice and another file's would be absent.
    for (const auto& [getter, file] : tables) (Config::Instance()->*getter)();
    for (const auto& [getter, file] : tables)
        EXPECT_EQ(debugCount("[Warning] [BaseLoader] load asset error: assets/Resources/" + file), 1) << file;
}

}  // namespace
