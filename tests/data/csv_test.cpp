/*
 * Feeds small texts and byte arrays to CSV and checks the rows, the typed getters and the log
 * lines that come out. Data goes in through memory, a resource folder or the data folder, is
 * decoded by its byte-order mark or a default encoding, and is split into rows of which row 0 is
 * the header. The getters then address cells by row number, column name or key and answer with a
 * fallback instead of failing. Warnings are part of the contract: tests count them exactly,
 * through Debug::logList or a LogCapture that has to exist before the call under test.
 */
#include "data/CSV.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "framework/Debug.h"
#include "tests/data/temp_resources.h"
#include "tests/support/test_world.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A table whose file loads read from a sub-folder of the data folder.
struct BaseLoaderProbe : CSV {
    // loadFile puts this name between the data folder and the file name, so "local.csv" is read
    // from tables/local.csv.
    BaseLoaderProbe() { _basename = "tables"; }
};

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Builds a table from memory, with no file involved. The load has to succeed even for a text that
// yields no rows; a failure is recorded but the table is still returned, so the caller's own
// checks run as well.
CSV tableOf(const std::string& text) {
    CSV csv;
    EXPECT_TRUE(csv.loadDataByte(bytesOf(text)));
    return csv;
}

int debugCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Debug::logList()) n += l == line;
    return n;
}

TEST(CsvTest, LineAndCellRules) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    };
    // CR LF counts as one line end, but LF followed by CR counts as two: "a\n\rb" ends line one at
    // the LF and an empty line at the CR, giving three rows. An empty line is kept as a row with
    // one empty cell.
    const std::vector<Case> cases = {
        {"LF lines, final terminator adds no line", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF lines, last line unterminated", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"lone CR ends a line", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
        {"LF then lone CR", "a\n\rb", {{"a"}, {""}, {"b"}}},
        {"empty line in the middle", "a\n\nb", {{"a"}, {""}, {"b"}}},
        {"empty CR LF line in the middle", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"empty middle cell", "7,,9", {{"7", "", "9"}}},
        {"trailing comma gives an empty last cell", "x,y,", {{"x", "y", ""}}},
        {"leading comma", ",y", {{"", "y"}}},
        {"quotes are ordinary characters", "\"a,b\"", {{"\"a", "b\""}}},
        {"blanks are kept", " 5 ,name ", {{" 5 ", "name "}}},
        {"a lone terminator is one empty row", "\n", {{""}}},
        {"no text, no rows", "", {}},
    };
    for (const Case& c : cases) {
        CSV csv = tableOf(c.text);
        EXPECT_EQ(csv.rows(), c.rows) << c.what;
        EXPECT_EQ(csv.getCount(), static_cast<int>(c.rows.size())) << c.what;
        // length counts data rows only, so it is getCount() minus the header: 0 for a header alone
        // and -1 for a loaded table with no rows.
        EXPECT_EQ(csv.length, static_cast<int>(c.rows.size()) - 1) << c.what;
    }
}

TEST(CsvTest, HeaderOnlyTableHasNoDataRows) {
    CSV csv = tableOf("id,name\n");
    EXPECT_EQ(csv.getCount(), 1);
    EXPECT_EQ(csv.length, 0);
    EXPECT_EQ(csv.getInt(1, "id"), 0);
    EXPECT_EQ(csv.getString(1, "name"), "");
    EXPECT_EQ(csv.getFloat(1, "id"), 0.f);
    // An empty key does not match the header's absent data: with no data rows there is nothing to
    // search, so the answer is -1.
    EXPECT_EQ(csv.getrowbykey("id", ""), -1);
}

TEST(CsvTest, GettersReadCellsByRowAndColumnName) {
    // The rows differ in width on purpose. Row 3 stops before the score column, and row 4 has a
    // fifth cell that no header name covers, which can be reached by number only.
    CSV csv = tableOf(
        "id,name,score,name \n"
        "1,alpha, 5,x\n"
        "2,beta,\n"
        "3,gamma\n"
        "4,delta,-12,y,extra\n");
    EXPECT_EQ(csv.getcol("id"), 0);
    EXPECT_EQ(csv.getcol("score"), 2);
    EXPECT_EQ(csv.getcol("Score"), -1);  // case matters
    EXPECT_EQ(csv.getcol("name "), 3);   // a trailing blank is part of the name
    EXPECT_EQ(csv.getcol("missing"), -1);

    // The number getter skips the blank in front of the 5, while the text getter on the next line
    // hands it back unchanged.
    EXPECT_EQ(csv.getInt(1, "score"), 5);
    EXPECT_EQ(csv.getString(1, "score"), " 5");
    EXPECT_EQ(csv.getInt(2, "score"), 0);  // empty cell
    EXPECT_EQ(csv.getString(2, "score"), "");
    EXPECT_EQ(csv.getInt(3, "score"), 0);  // row shorter than the header
    EXPECT_EQ(csv.getString(3, "score"), "");
    EXPECT_EQ(csv.getInt(4, "score"), -12);
    EXPECT_EQ(csv.getString(4, 4), "extra");
    EXPECT_EQ(csv.getInt(4, 0), 4);

    // Rows and columns outside the table.
    EXPECT_EQ(csv.getInt(5, "score"), 0);
    EXPECT_EQ(csv.getInt(-1, "score"), 0);
    EXPECT_EQ(csv.getString(9, 0), "");
    EXPECT_EQ(csv.getString(1, 99), "");
    // A column of -1 is what getcol returns for an unknown name, so reading with it must give the
    // fallback too.
    EXPECT_EQ(csv.getInt(1, -1), 0);
    EXPECT_EQ(csv.getInt(1, "missing"), 0);
    EXPECT_EQ(csv.getString(1, "missing"), "");
}

TEST(CsvTest, NullColumnNameReadsColumnOneWhateverTheHeader) {
    CSV csv = tableOf("NULL,other\nSpiritMax,30\nProtectLevel,3\n");
    // The header does have a column called NULL, at index 0, yet getInt reads index 1 and returns
    // 3 from the ProtectLevel row.
    EXPECT_EQ(csv.getInt(2, "NULL"), 3);
    // The word plays two parts here. As the key column it is looked up as text and finds column 0,
    // where SpiritMax stands; as the value column it means column 1, which holds 30.
    EXPECT_EQ(csv.getInt("NULL", "NULL", "SpiritMax"), 30);
    CSV plain = tableOf("name,value\nSpiritMax,30\n");
    EXPECT_EQ(plain.getInt(1, "NULL"), 30);
    EXPECT_EQ(plain.getString(1, "NULL"), "");  // text getters have no such rule
}

TEST(CsvTest, RowByKeyAndIntByKey) {
    CSV csv = tableOf("skinid,name,coin\n0,ball,10\n1,star,25\n2,star,99\n");
    // Both row 1 and row 2 are called star; the search runs from the top and the first match wins.
    EXPECT_EQ(csv.getrowbykey("name", "star"), 2);
    EXPECT_EQ(csv.getrowbykey("name", "name"), -1);  // the header is never a data row
    EXPECT_EQ(csv.getrowbykey("name", "moon"), -1);
    EXPECT_EQ(csv.getrowbykey("missing", ""), 1);  // every row reads "" in a missing column
    EXPECT_EQ(csv.getInt("coin", "name", "star"), 25);
    EXPECT_EQ(csv.getInt("coin", "name", "moon"), 0);
    // The key is found in row 1, but the wanted column does not exist, so the read falls back to
    // 0.
    EXPECT_EQ(csv.getInt("missing", "name", "star"), 0);
}

TEST(CsvTest, NumbersNeverThrowAndIgnoreTheLocale) {
    // A comma-decimal locale must not change how "1.5" reads.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the string that old points to, so the name is copied
    // before the locale changes.
    std::string saved = old ? old : "C";
    // Stops at the first locale the machine has. With none of them installed setlocale changes
    // nothing, and the test goes on in the current locale.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;

    CSV csv = tableOf("v\n1.5\n -2.25 \n3-\n1e3\nabc\n12abc\n99999999999\n+7\n\n0.000001\n");
    EXPECT_FLOAT_EQ(csv.getFloat(1, "v"), 1.5f);
    EXPECT_FLOAT_EQ(csv.getFloat(2, "v"), -2.25f);
    EXPECT_FLOAT_EQ(csv.getFloat(3, "v"), -3.f);  // a trailing sign
    EXPECT_FLOAT_EQ(csv.getFloat(4, "v"), 1000.f);
    EXPECT_EQ(csv.getFloat(5, "v"), 0.f);
    EXPECT_EQ(csv.getInt(5, "v"), 0);
    // Digits followed by letters do not count as a number: the result is 0, not the leading 12.
    EXPECT_EQ(csv.getInt(6, "v"), 0);
    EXPECT_EQ(csv.getInt(7, "v"), 0);  // beyond 32 bits
    EXPECT_EQ(csv.getInt(8, "v"), 7);
    EXPECT_EQ(csv.getInt(9, "v"), 0);  // empty line: empty cell, no warning
    EXPECT_FLOAT_EQ(csv.getFloat(10, "v"), 0.000001f);
    EXPECT_EQ(csv.getInt(1, "v"), 0);  // "1.5" is not a whole number
    // One warning a cell, from the first getter that reads it.
    EXPECT_EQ(debugCount("[Warning] [CSV] cell (5, 0) is not a number: abc"), 1);
    EXPECT_EQ(debugCount("[Warning] [CSV] cell (5, 0) is not a whole number: abc"), 0);

    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CsvTest, ByteOrderMarksChooseTheEncodingAndNeverReachTheFirstName) {
    // Writes each 16-bit unit as two bytes in the chosen order: U+00FC becomes 00 FC in big-endian
    // form and FC 00 in little-endian form.
    auto utf16 = [](const std::u16string& s, bool bigEndian) {
        std::vector<uint8_t> out;
        for (char16_t u : s) {
            const auto hi = static_cast<uint8_t>(u >> 8), lo = static_cast<uint8_t>(u & 0xFF);
            out.push_back(bigEndian ? hi : lo);
            out.push_back(bigEndian ? lo : hi);
        }
        return out;
    };
    // The emoji lies beyond U+FFFF and takes two UTF-16 units, so the decoder has to join a
    // surrogate pair into one four-byte UTF-8 sequence.
    const std::u16string text = u"name,n\nf\u00FCr \U0001F600,5\n";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    std::vector<uint8_t> be{0xFE, 0xFF}, le{0xFF, 0xFE}, u8bom{0xEF, 0xBB, 0xBF};
    auto beBody = utf16(text, true), leBody = utf16(text, false);
    be.insert(be.end(), beBody.begin(), beBody.end());
    le.insert(le.end(), leBody.begin(), leBody.end());
    const std::string utf8 = "name,n\nf\xC3\xBCr \xF0\x9F\x98\x80,5\n";
    u8bom.insert(u8bom.end(), utf8.begin(), utf8.end());
    cases.push_back({"FE FF: big-endian UTF-16", be});
    cases.push_back({"FF FE: little-endian UTF-16", le});
    cases.push_back({"EF BB BF: UTF-8", u8bom});
    cases.push_back({"no mark: UTF-8", bytesOf(utf8)});
    for (const Case& c : cases) {
        CSV csv;
        ASSERT_TRUE(csv.loadDataByte(c.bytes)) << c.what;
        // If the mark were left in the text, the first header cell would be the mark plus "name",
        // and this lookup would give -1.
        EXPECT_EQ(csv.getcol("name"), 0) << c.what;
        EXPECT_EQ(csv.getString(1, "name"), "f\xC3\xBCr \xF0\x9F\x98\x80") << c.what;
        EXPECT_EQ(csv.getInt(1, "n"), 5) << c.what;
    }
}

TEST(CsvTest, MalformedBytesDecodeAsReplacementCharacters) {
    CSV csv;
    // 0xFF cannot occur in UTF-8, and 0xC3 announces a second byte that never comes. Each turns
    // into one U+FFFD, and the comma between them still splits the cells.
    ASSERT_TRUE(csv.loadDataByte({'a', 0xFF, 'b', ',', 0xC3}));
    // The expected text is written as two literals because a hex escape takes in every hex digit
    // that follows: "\xBDb" would be read as one escape.
    EXPECT_EQ(csv.getString(0, 0),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(csv.getString(0, 1), "\xEF\xBF\xBD");

    TextLoader utf16("utf-16");
    // The zero after each letter makes this little-endian, which is how "utf-16" is taken when the
    // bytes carry no mark.
    ASSERT_TRUE(utf16.loadData({'h', 0, 'i', 0}));  // no mark: the named default
    EXPECT_EQ(utf16.data(), "hi");
    EXPECT_EQ(TextLoader("").defaultEncoding(), TextLoader::kPlatformDefault);
}

TEST(CsvTest, MissingResourceWarnsOnceAndLeavesNoRows) {
    TempResources res;
    CSV csv;
    EXPECT_FALSE(csv.loadFileFromResources("variable.csv"));
    EXPECT_EQ(csv.getCount(), 0);
    // After a failed load length is still 0, unlike the -1 of a resource that loads but is empty.
    EXPECT_EQ(csv.length, 0);
    EXPECT_EQ(csv.getInt(1, "NULL"), 0);
    EXPECT_EQ(debugCount("[Warning] [BaseLoader] load asset error: assets/Resources/variable.csv"), 1);

    CSV bare;
    // A name without an extension is reported with .asset added to it.
    EXPECT_FALSE(bare.loadFileFromResources("nothing"));
    EXPECT_EQ(debugCount("[Warning] [BaseLoader] load asset error: assets/Resources/nothing.asset"), 1);
}

TEST(CsvTest, EmptyResourceLoadsAsNoRowsAtAll) {
    TempResources res;
    res.write("empty.csv", "");
    testsupport::LogCapture log;
    CSV csv;
    EXPECT_TRUE(csv.loadFileFromResources("empty.csv"));
    EXPECT_EQ(csv.getCount(), 0);
    EXPECT_EQ(csv.length, -1);
    EXPECT_EQ(csv.filelength(), 0);
    EXPECT_EQ(csv.getInt(1, "id"), 0);
    EXPECT_EQ(csv.getString(0, "id"), "");
    EXPECT_EQ(csv.getcol("id"), -1);
    // The one line says what happened.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("[CSV] assets/Resources/empty.csv has no data rows; every read gives its fallback"),
              1);
}

// A table that loads with no data rows reads as zeros: one line says so,
// naming the table, however often it is read.
TEST(CsvTest, ATableWithNoDataRowsWarnsOnceNamingIt) {
    struct Case {
        const char* what;
        std::string bytes;
        int count;
    };
    const Case cases[] = {{"empty", "", 0},
                          {"a byte-order mark only", "\xEF\xBB\xBF", 0},
                          {"a header only", "id,rate\r\n", 1},
                          {"a header after the mark", "\xEF\xBB\xBFid,rate", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempResources res;
        res.write("pumpin.csv", c.bytes);
        testsupport::LogCapture log;
        CSV csv;
        ASSERT_TRUE(csv.loadFileFromResources("pumpin.csv"));
        EXPECT_EQ(csv.getCount(), c.count);
        // Row 1 exists in none of the four tables, so each read falls back to 0, and fifty of them
        // must add no second line to the log.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(csv.getInt(1, "rate"), 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(
            log.count("[CSV] assets/Resources/pumpin.csv has no data rows; every read gives its fallback"),
            1);
    }
    // A table held by a component is named by its holder.
    testsupport::LogCapture log;
    CSV held("the gift table");
    ASSERT_TRUE(held.loadDataByte(bytesOf("nid,coin\n")));
    EXPECT_EQ(log.count("[CSV] the gift table has no data rows; every read gives its fallback"), 1);
    // Any data row, even an empty one, is a row.
    CSV rows;
    // The second LF ends an empty line, which makes a data row with one empty cell. The log
    // therefore still holds just the line from the table above.
    ASSERT_TRUE(rows.loadDataByte(bytesOf("id\n\n")));
    EXPECT_EQ(log.lines().size(), 1u);
}

// Building a level reads the same cells again and again: a bad cell says so
// the first time only, and each bad cell for itself.
TEST(CsvTest, ABadNumberCellWarnsOncePerCell) {
    TempResources res;
    // Three cells are bad for a float or int: x, 1e300, which is beyond the range of a float, and
    // nan. The 0.5 is fine for getFloat.
    res.write("GradeSet.csv", "type,playcount\nx,0.5\n1,1e300\n2,nan\n");
    CSV csv;
    ASSERT_TRUE(csv.loadFileFromResources("GradeSet.csv"));
    testsupport::LogCapture log;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(csv.getInt(1, "type"), 0);
        EXPECT_EQ(csv.getFloat(1, "type"), 0.f);
        EXPECT_EQ(csv.getInt(1, 0), 0);
        // The arguments are the wanted column, the key column and the key. The key 0.5 leads to
        // row 1, whose type is x, so this reads the same bad cell as the three lines above.
        EXPECT_EQ(csv.getInt("type", "playcount", "0.5"), 0);
        EXPECT_EQ(csv.getFloat(2, "playcount"), 0.f);
        EXPECT_EQ(csv.getFloat(3, "playcount"), 0.f);
    }
    EXPECT_FLOAT_EQ(csv.getFloat(1, "playcount"), 0.5f);
    const std::string table = "[CSV] assets/Resources/GradeSet.csv ";
    // Six thousand reads touch three bad cells, which makes three lines. Warnings are tied to the
    // cell, not to the getter or to the way it was addressed.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.count(table + "cell (1, 0) is not a whole number: x"), 1);
    EXPECT_EQ(log.count(table + "cell (2, 1) is not a number a float can hold: 1e300"), 1);
    EXPECT_EQ(log.count(table + "cell (3, 1) is not a number a float can hold: nan"), 1);
    // A new load may hold other bad cells: they are told again.
    ASSERT_TRUE(csv.loadFileFromResources("GradeSet.csv"));
    EXPECT_EQ(csv.getInt(1, "type"), 0);
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(CsvTest, ResourceNameDropsTheExtensionAndAFailedLoadKeepsTheRows) {
    TempResources res;
    res.write("pumpin.csv", "rate\n10\n20\n");
    CSV csv;
    ASSERT_TRUE(csv.loadFileFromResources("pumpin.csv"));
    EXPECT_EQ(csv.filename(), "assets/Resources/pumpin.csv");
    EXPECT_EQ(csv.length, 2);
    // The size is in bytes, line ends included: 5 for the header line and 3 for each of the two
    // data lines.
    EXPECT_EQ(csv.filelength(), 11);
    EXPECT_FALSE(csv.loadFileFromResources("gone.csv"));
    // The failed load of gone.csv must leave the rows of pumpin.csv readable.
    EXPECT_EQ(csv.getInt(2, "rate"), 20);
    // A second load clears the rows first.
    ASSERT_TRUE(csv.loadData(bytesOf("rate\n5\n")));
    EXPECT_EQ(csv.length, 1);
}

TEST(CsvTest, FileInTheDataFolderLoadsAndAMissingOneFailsWithAnError) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("zandorin-data-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
    engine::paths::setDataDir(dir);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before loadFile opens it.
    std::ofstream(dir / "tables" / "local.csv", std::ios::binary) << "id\n4\n";
    BaseLoaderProbe probe;
    EXPECT_TRUE(probe.loadFile("local.csv"));
    EXPECT_EQ(probe.getInt(1, "id"), 4);
    EXPECT_EQ(probe.filename(), (dir / "tables" / "local.csv").string());
    EXPECT_FALSE(probe.loadFile("absent.csv"));
    EXPECT_EQ(debugCount("[Error] [BaseLoader] load file (" + (dir / "tables" / "absent.csv").string() +
                         ") error : cannot be read"),
              1);
    EXPECT_EQ(probe.getInt(1, "id"), 4);
    std::filesystem::remove_all(dir);
}

TEST(CsvTest, SortSetStringAndSave) {
    CSV csv = tableOf("id,score\na,3\nb,1\nc,3\nd,2\n");
    csv.sort("score");
    // Sorting goes upwards and leaves the header in place. Rows a and c both score 3 and keep the
    // order they had before.
    EXPECT_EQ(csv.rows(), (Rows{{"id", "score"}, {"b", "1"}, {"d", "2"}, {"a", "3"}, {"c", "3"}}));
    // An unknown column leaves the order alone, so b is still the first data row.
    csv.sort("missing");
    EXPECT_EQ(csv.getString(1, "id"), "b");
    csv.setString(1, "id", "z");
    // Row 9 and the column "missing" do not exist. Both writes are dropped without growing the
    // table, as the saved text below confirms.
    csv.setString(9, "id", "never");
    csv.setString(1, "missing", "never");
    EXPECT_EQ(csv.getString(1, "id"), "z");

    const auto path = std::filesystem::temp_directory_path() / ("zandorin-csv-" + std::to_string(::getpid()));
    ASSERT_TRUE(csv.saveToFile(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // The save writes the header first, then the rows in sorted order with the edited cell, and
    // ends each line, the last included, with a single LF.
    EXPECT_EQ(all.str(), "id,score\nz,1\nd,2\na,3\nc,3\n");
    std::filesystem::remove(path);
}

}  // namespace
