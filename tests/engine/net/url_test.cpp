// Addresses: every query value is percent-encoded; the seam between base and
// path gets exactly one slash; no base means no address.
#include "engine/net/url.h"

#include <gtest/gtest.h>

using namespace engine;

// The string with a zero byte is given its length of 3, since a plain literal would end at that
// byte. A two-byte UTF-8 character becomes two escapes, one per byte.
TEST(PercentEncode, EncodesEverythingButUnreserved) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"#?/%+", "%23%3F%2F%25%2B"},
        {"\xC3\xA9", "%C3%A9"},  // é in UTF-8
        {std::string("a\0b", 3), "a%00b"},
        {"\r\n", "%0D%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

// The short cases run through all four ways a slash can be present or absent at the seam, and show
// that an empty query adds no question mark.
TEST(BuildUrl, JoinsBasePathAndQuery) {
    struct Case {
        std::string base, path;
        QueryPairs query;
        std::string out;
    } cases[] = {
        {"http://h",
         "/api/x.aspx",
         {{"a", "1"}, {"b", "two words"}},
         "http://h/api/x.aspx?a=1&b=two%20words"},
        {"http://h/", "/api", {}, "http://h/api"},
        {"http://h", "api", {}, "http://h/api"},
        {"http://h/", "api", {}, "http://h/api"},
        {"http://h:81/base", "/p", {{"id", "x&event=evil"}}, "http://h:81/base/p?id=x%26event%3Devil"},
        {"", "/api/x.aspx", {{"a", "1"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildUrl(c.base, c.path, c.query), c.out) << c.base << c.path;
}

// A space becomes %20 rather than a plus, and the pairs keep their order.
TEST(FormEncode, EncodesKeysAndValues) {
    EXPECT_EQ(FormEncode({{"name", "a b"}, {"k&", "=v"}}), "name=a%20b&k%26=%3Dv");
    EXPECT_EQ(FormEncode({}), "");
}
