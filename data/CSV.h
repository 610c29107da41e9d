#pragma once
// A comma-separated table of text cells. Row 0 is the header (the column
// names); rows 1 on are data rows, which may hold different numbers of cells.
// A cell is exactly the characters between two commas: no quoting, no
// trimming. Lines end at CR LF, LF or a lone CR.
//
// Lookups never fail: a missing column, row or cell, or an empty cell, reads
// as 0 or the empty text; a number cell that is not a number (or not one a
// float can hold) reads as 0, with one warning per cell. A table that loads
// with no data rows says so once.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/TextLoader.h"

class CSV : public TextLoader {
public:
    CSV() : TextLoader(std::string()) {}
    // A table that is not a resource: the name its messages use.
    explicit CSV(std::string name) : CSV() { _filename = std::move(name); }

    bool loadData(const std::vector<uint8_t>& bytes) override;
    // The same steps, for components that hold their own table text.
    bool loadDataByte(const std::vector<uint8_t>& bytes) { return CSV::loadData(bytes); }

    // Rows including the header.
    int getCount() const { return static_cast<int>(m_ArrayData.size()); }
    int getcol(const std::string& name) const;

    // "NULL" as the column name means column 1, whatever the header says.
    int getInt(int row, const std::string& name) const;
    int getInt(int row, int col) const;
    int getInt(const std::string& name, const std::string& key, const std::string& value) const;
    std::string getString(int row, const std::string& name) const;
    std::string getString(int row, int col) const;
    float getFloat(int row, const std::string& name) const;
    int getrowbykey(const std::string& name, const std::string& key) const;

    void sort(const std::string& key);
    void setString(int row, const std::string& name, const std::string& value);
    bool saveToFile(const std::string& path) const;

    const std::vector<std::vector<std::string>>& rows() const { return m_ArrayData; }

    // Data rows: the row count less the header; 0 for a table never filled.
    int length = 0;

protected:
    std::vector<std::vector<std::string>> m_ArrayData;

private:
    bool parse();
    const std::string* cell(int row, int col) const;
    int intCell(int row, int col) const;
    // Logs a bad number cell the first time it is read.
    void warnCell(int row, int col, const std::string& text, const char* problem) const;
    mutable std::set<std::pair<int, int>> warnedCells_;
};
