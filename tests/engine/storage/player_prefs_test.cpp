/*
 * Checks the typed key-value store through its static calls, against a real SQLite file that the
 * StorageTest fixture opens in a temp folder. Most tests write, read back, call reopen() and read
 * again: the first read may be answered from memory, while the second has to come from the file.
 * The open store is shared by the whole process, so opening another file switches every later call
 * to it. One table of typed cases runs through a pair of helpers, and the remaining tests cover
 * replaced and deleted entries, exact bytes, opening on first use and Save.
 */
#include "engine/storage/player_prefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/storage/prefs_fixture.h"

using engine::PlayerPrefs;

namespace {

// None stands for a key that is never written.
enum class Kind { None, Int, Float, String };

// Only the value field that matches kind is used. The cases are filled by position, so a float
// case has to give an int first: {"float", Kind::Float, 0, 2.75f}.
struct TypeCase {
    const char* name;
    Kind kind;
    int intValue = 0;
    float floatValue = 0.f;
    const char* stringValue = "";
};

// Writes nothing for Kind::None, so that key stays absent.
void store(const TypeCase& c, const std::string& key) {
    if (c.kind == Kind::Int) PlayerPrefs::SetInt(key, c.intValue);
    if (c.kind == Kind::Float) PlayerPrefs::SetFloat(key, c.floatValue);
    if (c.kind == Kind::String) PlayerPrefs::SetString(key, c.stringValue);
}

// A getter answers the stored value only for the stored type, else its default.
void expectReads(const TypeCase& c, const std::string& key) {
    SCOPED_TRACE(c.name);
    // Zero and the empty string count as stored values, so only the None case may report no key.
    EXPECT_EQ(PlayerPrefs::HasKey(key), c.kind != Kind::None);
    // The defaults -7, -7.5 and "fallback" must differ from every stored value in the table, or a
    // getter that wrongly answered its default would pass.
    EXPECT_EQ(PlayerPrefs::GetInt(key, -7), c.kind == Kind::Int ? c.intValue : -7);
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.5f), c.kind == Kind::Float ? c.floatValue : -7.5f);
    EXPECT_EQ(PlayerPrefs::GetString(key, "fallback"), c.kind == Kind::String ? c.stringValue : "fallback");
    // Without a default argument, a getter of another type answers zero or an empty string.
    if (c.kind != Kind::Int) {
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0);
    }
    if (c.kind != Kind::Float) {
        EXPECT_EQ(PlayerPrefs::GetFloat(key), 0.f);
    }
    if (c.kind != Kind::String) {
        EXPECT_EQ(PlayerPrefs::GetString(key), "");
    }
}

}  // namespace

TEST_F(StorageTest, EachGetterAnswersOnlyItsOwnTypeAndKeepsItAcrossReopen) {
    const std::vector<TypeCase> cases = {
        {"missing", Kind::None},
        {"int", Kind::Int, 42},
        {"zero int", Kind::Int, 0},
        {"negative int", Kind::Int, -123456},
        {"float", Kind::Float, 0, 2.75f},
        {"zero float", Kind::Float, 0, 0.f},
        {"string", Kind::String, 0, 0.f, "1#0#1#0"},
        {"empty string", Kind::String, 0, 0.f, ""},
    };
    // All keys are written before the first read, so a write that disturbed another entry would
    // show.
    for (size_t i = 0; i < cases.size(); ++i) store(cases[i], "key" + std::to_string(i));
    for (size_t i = 0; i < cases.size(); ++i) expectReads(cases[i], "key" + std::to_string(i));
    reopen();
    for (size_t i = 0; i < cases.size(); ++i) expectReads(cases[i], "key" + std::to_string(i));
}

TEST_F(StorageTest, SettingAnotherTypeReplacesTheEntry) {
    // A key has one entry whatever its type: after the string is set, the int is gone, and GetInt
    // answers its default -1 instead of 5.
    PlayerPrefs::SetInt("slot", 5);
    PlayerPrefs::SetString("slot", "five");
    EXPECT_EQ(PlayerPrefs::GetInt("slot", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("slot"), "five");

    PlayerPrefs::SetFloat("slot", 5.5f);
    EXPECT_EQ(PlayerPrefs::GetString("slot", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("slot"), 5.5f);

    // The file, too, must hold only the last write. A leftover int or string row would show up in
    // the two reads that expect defaults.
    reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("slot"), 5.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("slot", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("slot", "none"), "none");
}

TEST_F(StorageTest, DeleteKeyAndDeleteAllRemoveEntriesForGood) {
    PlayerPrefs::SetInt("currentCoin", 30);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("strSkin", "1,0,0");

    PlayerPrefs::DeleteKey("volume");
    // Deleting a key that was never set does nothing and must not create it.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1.f), 1.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("never-set"));

    // The delete has to reach the file and leave the two other keys in place.
    reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("currentCoin"));
    EXPECT_TRUE(PlayerPrefs::HasKey("strSkin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("currentCoin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("strSkin"));
    reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("currentCoin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("strSkin"));

    // The store must still accept and keep writes after DeleteAll.
    PlayerPrefs::SetInt("currentCoin", 1);
    reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin"), 1);
}

TEST_F(StorageTest, AnyUtf8KeyOrValueRoundTripsByteForByte) {
    // The explicit lengths 10 and 3 keep the zero bytes: built from a plain literal, the string
    // would end at the first one. The entry with quotes and the value with ?1 must be stored as
    // data and never become part of an SQL statement.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"ключ", "значение"},
        {"等级", "第一关 🎯"},
        {"🎮", "😀😃"},
        {"\u00e9", "precomposed"},
        {"e\u0301", "combining"},  // a different key from the one above: keys are compared as bytes
        {"", "empty key"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"it's \"quoted\"; DROP TABLE prefs; --", "?1 ?2 %s"},
        {"empty value", ""},
    };
    for (const auto& [key, value] : entries) PlayerPrefs::SetString(key, value);
    // The first pass reads before a reopen and the second after one. The final reopen leaves a
    // store open for TearDown.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, value] : entries) {
            EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
            EXPECT_EQ(PlayerPrefs::GetString(key, "missing"), value) << key;
        }
        // This key would exist if "nul\0inside" were cut at its zero byte.
        EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
        reopen();
    }
}

TEST_F(StorageTest, FloatsAndIntsSurviveExactly) {
    // 16777217 needs 25 bits, one more than a float holds, so the literal is already 16777216
    // before it is stored.
    const std::vector<float> floats = {0.1f,
                                       -0.f,
                                       1.f / 3.f,
                                       16777217.f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::vector<int> ints = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1};
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    reopen();
    // Bits are compared because == treats -0.f and 0.f as equal. The default 99 is not among the
    // stored values, so a lost entry cannot pass.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 99.f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 99), ints[i]);
    // Only being NaN is checked, not the exact bits. SQLite turns a bound NaN into NULL, so this
    // value cannot go the way of the others.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 99.f)));
}

TEST_F(StorageTest, FirstUseOpensTheStoreInTheDataFolder) {
    // With the store closed, the next set has to open it by itself, in the data folder chosen by
    // the fixture's SetUp. Further down, a get has to do the same.
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("currentLevel", 12);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 12);
}

TEST_F(StorageTest, SaveMovesEverythingIntoTheMainFile) {
    PlayerPrefs::SetInt("daycoin", 3);
    PlayerPrefs::Save();
    // The main file alone, without its log, must hold what was set before Save.
    std::filesystem::copy_file(file(), dir / "copy.sqlite");
    // The 4 goes only to the first file, so the copy must still answer 3, and returning to the
    // first file must give 4.
    PlayerPrefs::SetInt("daycoin", 4);
    ASSERT_TRUE(PlayerPrefs::Open(dir / "copy.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetInt("daycoin"), 3);
    reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("daycoin"), 4);
    EXPECT_EQ(problemsMentioning("prefs"), 0);
}
