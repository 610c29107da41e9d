// The CSV reader and every table getter, on any bytes, as the tables and the
// sign-in and gift components load them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/CSV.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::setUp(), true);
    (void)ready;
    CSV csv("fuzz table");
    if (!csv.loadDataByte(std::vector<uint8_t>(data, data + size))) return 0;
    // Every getter on the first rows and columns: the paths are the same
    // further down a table.
    const int rows = std::min(csv.getCount(), 8);
    std::vector<std::string> names = {"NULL", "", "id", "type", "playcount"};
    if (rows > 0)
        for (size_t c = 0; c < csv.rows()[0].size() && c < 6; ++c) names.push_back(csv.rows()[0][c]);
    for (int row = -1; row <= rows; ++row) {
        for (int col = -1; col <= 8; ++col) {
            csv.getInt(row, col);
            csv.getString(row, col);
        }
        for (const std::string& name : names) {
            csv.getInt(row, name);
            csv.getFloat(row, name);
            const std::string key = csv.getString(row, name);
            csv.getrowbykey(name, key);
            csv.getInt(name, names.back(), key);
        }
    }
    csv.sort(names.back());
    csv.setString(1, names.back(), "x");
    csv.getcol(names.back());
    // The resource load takes the same bytes through the resource store.
    fuzzsupport::writeResource("pumpin.csv", data, size);
    CSV resource;
    resource.loadFileFromResources("pumpin.csv");
    resource.getInt(1, "rate");
    return 0;
}
