/*
 * Splits comma-separated text into rows of string cells and converts a cell to a number only when
 * it is read, so a bad cell costs nothing until then. Loading runs the parent's step first and
 * then rebuilds the rows, the data row count and the record of warned cells together. Reads by
 * name turn the name into a column, then go through one bounds check that covers missing rows and
 * short rows alike. Sorting and writing cells change the rows in memory; saving writes them out as
 * they then stand.
 */
#include "data/CSV.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/core/format.h"
#include "framework/Debug.h"

namespace {
// Gives one cell more than there are commas: "a,,b" gives "a", "" and "b", and "a," ends with an
// empty cell. An empty line gives one empty cell, so a blank line still counts as a row.
std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimBlanks(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A general number: blanks around, a leading or trailing sign, '.' as the
// decimal point, ',' group separators before it, an exponent. Never the locale.
std::optional<double> parseGeneralNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    } else if (!s.empty() && (s.back() == '-' || s.back() == '+')) {
        // A trailing sign counts only when there is no leading one: "5-" reads as -5.
        negative = s.back() == '-';
        s.remove_suffix(1);
    }
    // Refuses a sign with nothing after it, and a second leading sign as in "--5".
    if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    std::string digits;
    // Commas are dropped only before the first '.', 'e' or 'E', and group sizes are not checked:
    // "1,234.5" becomes "1234.5" and "1,2" becomes "12". Parsing leaves no comma inside a cell, so
    // this matters only for cells written afterwards.
    const size_t point = s.find_first_of(".eE");
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ',' && (point == std::string_view::npos || i < point)) {
            if (i == 0) return std::nullopt;
            continue;
        }
        digits += s[i];
    }
    auto v = engine::fmt::ParseDouble(digits);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}
}  // namespace

bool CSV::loadData(const std::vector<uint8_t>& bytes) {
    if (!TextLoader::loadData(bytes)) return false;
    return parse();
}

bool CSV::parse() {
    m_ArrayData.clear();
    const std::string& text = _data;
    const size_t n = text.size();
    size_t start = 0;
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            m_ArrayData.push_back(splitCells(text.substr(start, i - start)));
            // CR LF is stepped over as one line end; taken singly, the LF would add a blank row
            // after each line.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Keeps a last line that has no line end. Text that does end in one adds no extra row.
    if (start < n) m_ArrayData.push_back(splitCells(text.substr(start)));
    // Three rows give 2, a header alone gives 0 and empty text gives -1.
    length = static_cast<int>(m_ArrayData.size()) - 1;
    // The recorded positions belong to the previous rows, so a reload may warn about the same
    // positions again.
    warnedCells_.clear();
    if (length < 1)
        Debug::LogWarning("[CSV] " + (_filename.empty() ? std::string("a table") : _filename) +
                          " has no data rows; every read gives its fallback");
    return true;
}

// The match is exact, blanks and case included, and the first of two equal headers wins.
int CSV::getcol(const std::string& name) const {
    if (m_ArrayData.empty()) return -1;
    const auto& header = m_ArrayData[0];
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == name) return static_cast<int>(i);
    return -1;
}

// Row 0 is allowed, so the header can be read as cells. The pointer goes into m_ArrayData and
// holds only until the rows are reloaded or reordered.
const std::string* CSV::cell(int row, int col) const {
    if (row < 0 || row >= getCount() || col < 0) return nullptr;
    const auto& r = m_ArrayData[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= r.size()) return nullptr;
    return &r[static_cast<size_t>(col)];
}

void CSV::warnCell(int row, int col, const std::string& text, const char* problem) const {
    if (!warnedCells_.insert({row, col}).second) return;
    Debug::LogWarning("[CSV] " + (_filename.empty() ? std::string() : _filename + " ") + "cell (" +
                      std::to_string(row) + ", " + std::to_string(col) + ") " + problem + ": " + text);
}

// An empty or missing cell gives 0 silently; only text that fails to parse is warned about.
int CSV::intCell(int row, int col) const {
    const std::string* c = cell(row, col);
    if (!c || c->empty()) return 0;
    if (auto v = engine::fmt::ParseInt(trimBlanks(*c))) return *v;
    warnCell(row, col, *c, "is not a whole number");
    return 0;
}

int CSV::getInt(int row, const std::string& name) const {
    // "NULL" is special only in the getInt overloads that take a column name; getString and
    // getFloat look it up as an ordinary header.
    const int col = name == "NULL" ? 1 : getcol(name);
    if (col < 0) return 0;
    return intCell(row, col);
}

int CSV::getInt(int row, int col) const {
    return intCell(row, col);
}

int CSV::getInt(const std::string& name, const std::string& key, const std::string& value) const {
    const int col = name == "NULL" ? 1 : getcol(name);
    if (col < 0) return 0;
    const int row = getrowbykey(key, value);
    if (row < 1) return 0;
    return intCell(row, col);
}

std::string CSV::getString(int row, const std::string& name) const {
    const int col = getcol(name);
    if (col < 0) return {};
    return getString(row, col);
}

std::string CSV::getString(int row, int col) const {
    const std::string* c = cell(row, col);
    return c ? *c : std::string();
}

float CSV::getFloat(int row, const std::string& name) const {
    const int col = getcol(name);
    if (col < 0) return 0;
    const std::string* c = cell(row, col);
    if (!c || c->empty()) return 0;
    auto v = parseGeneralNumber(*c);
    if (!v) {
        warnCell(row, col, *c, "is not a number");
        return 0;
    }
    // Infinity, NaN or a double beyond float range is no number a float holds.
    if (!std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) {
        warnCell(row, col, *c, "is not a number a float can hold");
        return 0;
    }
    // The range check has to come before this cast, since converting a double outside float's
    // range is undefined.
    return static_cast<float>(*v);
}

// Starts at row 1 so the header never matches, and returns the first hit. A missing column reads
// as empty text, so an empty key then matches row 1.
int CSV::getrowbykey(const std::string& name, const std::string& key) const {
    for (int row = 1; row < getCount(); ++row)
        if (getString(row, name) == key) return row;
    return -1;
}

void CSV::sort(const std::string& key) {
    const int col = getcol(key);
    if (col < 0 || m_ArrayData.size() < 3) return;
    // The header stays first; equal keys keep their order.
    std::vector<std::pair<int, std::vector<std::string>>> data;
    // Rows are copied because intCell still reads m_ArrayData while the keys are gathered. Keys
    // compare as integers, so "9" comes before "10", and unreadable keys sort as 0.
    for (int row = 1; row < getCount(); ++row) data.emplace_back(intCell(row, col), m_ArrayData[row]);
    std::stable_sort(data.begin(), data.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < data.size(); ++i) m_ArrayData[i + 1] = std::move(data[i].second);
}

// Replaces existing cells only and never lengthens a row. Cells are saved without quoting, so a
// value with a comma or line end would not read back as one cell.
void CSV::setString(int row, const std::string& name, const std::string& value) {
    const int col = getcol(name);
    if (col < 0 || !cell(row, col)) return;
    m_ArrayData[static_cast<size_t>(row)][static_cast<size_t>(col)] = value;
}

bool CSV::saveToFile(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& row : m_ArrayData) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out << ',';
            out << row[i];
        }
        out << '\n';
    }
    // Flushing first makes a failed write show in the stream state tested next; a failed open is
    // caught by the same test.
    out.flush();
    if (!out) {
        Debug::LogError("[CSV] save file (" + path + ") error : cannot be written");
        return false;
    }
    return true;
}
