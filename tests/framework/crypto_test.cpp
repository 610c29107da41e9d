/*
 * Checks MD5 and BASE64 against known input and output pairs, then the behaviour around them:
 * input given in pieces, reuse of one object, text encodings, long or binary data and malformed
 * text. The MD5 object is driven in a fixed order, initialize, update, finalize, and only then
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/CryptoUtil/BASE64.h"
#include "framework/CryptoUtil/MD5.h"

namespace {

// Copies the characters byte for byte, with no change of encoding.
std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string md5Of(const std::string& text) {
    CryptoUtil::MD5 md5;
    md5.initialize();
    md5.update(text, "utf-8");
    md5.finalize();
    return md5.hashText();
}

TEST(Md5Test, RfcVectorsInUpperCaseHex) {
    struct Case {
        std::string input, digest;
    };
    // The lengths matter as well as the texts. MD5 works on 64-byte blocks and adds at least 9
    // bytes of padding, so the 62-byte input spills into a second block, and the 80-byte one fills
    // more than a block with data.
    const std::vector<Case> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : cases) EXPECT_EQ(md5Of(c.input), c.digest) << c.input;
}

TEST(Md5Test, UpdatesExtendTheInputAndDigestHasSixteenBytes) {
    CryptoUtil::MD5 md5;
    md5.initialize();
    md5.update(bytesOf("message "));
    md5.update(bytesOf("digest"));
    // Both pieces must hash like the whole text, so the expected digest is the one for "message
    // digest" above.
    md5.finalize();
    EXPECT_EQ(md5.hashText(), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(md5.hash().size(), 16u);
    EXPECT_EQ(md5.digest(), md5.hash());
}

TEST(Md5Test, NoInputHashesTheEmptyTextAndFinalizeStartsANewInput) {
    CryptoUtil::MD5 md5;
    md5.initialize();
    md5.finalize();
    EXPECT_EQ(md5.hashText(), "D41D8CD98F00B204E9800998ECF8427E");
    // No initialize in between: finalize has already cleared the old input, so "abc" gives its
    // ordinary digest.
    md5.update(bytesOf("abc"));
    md5.finalize();
    EXPECT_EQ(md5.hashText(), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5Test, TextIsHashedInTheNamedEncoding) {
    CryptoUtil::MD5 md5;
    md5.initialize();
    md5.update("a", "utf-16");  // the bytes 61 00
    md5.finalize();
    CryptoUtil::MD5 ref;
    ref.initialize();
    // The reference gets the raw bytes, so the comparison tests the encoding step alone.
    ref.update(std::vector<uint8_t>{0x61, 0x00});
    ref.finalize();
    EXPECT_EQ(md5.hashText(), ref.hashText());
    EXPECT_NE(md5.hashText(), md5Of("a"));
}

TEST(Base64Test, RfcVectors) {
    struct Case {
        std::string plain, encoded;
    };
    const std::vector<Case> cases = {{"", ""},
                                     {"f", "Zg=="},
                                     {"fo", "Zm8="},
                                     {"foo", "Zm9v"},
                                     {"foob", "Zm9vYg=="},
                                     {"fooba", "Zm9vYmE="},
                                     {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        // Both outputs start with leftovers to prove that they are replaced, not appended to. The
        // return value is the length of the result.
        std::string out = "junk";
        EXPECT_EQ(CryptoUtil::BASE64::encrypt(bytesOf(c.plain), out), static_cast<int>(c.encoded.size()));
        EXPECT_EQ(out, c.encoded);
        std::vector<uint8_t> back{1, 2, 3};
        EXPECT_EQ(CryptoUtil::BASE64::decrypt(c.encoded, back), static_cast<int>(c.plain.size()));
        EXPECT_EQ(back, bytesOf(c.plain));
    }
}

TEST(Base64Test, TextEncodingsLongInputsAndBinaryBytes) {
    std::string out;
    // Two characters make four bytes, 68 00 69 00. That is one full group of three and one byte
    // over, so 8 characters ending in two padding signs.
    EXPECT_EQ(CryptoUtil::BASE64::encrypt("hi", out, "utf-16"), 8);
    EXPECT_EQ(out, "aABpAA==");
    CryptoUtil::BASE64::encrypt("\xC3\xA9", out, "utf-8");  // é
    EXPECT_EQ(out, "w6k=");

    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    CryptoUtil::BASE64::encrypt(all, out);
    EXPECT_EQ(out.find('\n'), std::string::npos);  // no line breaks, however long
    // 512 bytes need 171 groups of three, the last one padded, and 171 * 4 = 684.
    EXPECT_EQ(out.size(), 684u);
    std::vector<uint8_t> back;
    EXPECT_EQ(CryptoUtil::BASE64::decrypt(out, back), 512);
    EXPECT_EQ(back, all);
}

TEST(Base64Test, TextThatIsNotBase64GivesNoBytes) {
    // In order: a length that is not a multiple of four, a single character that cannot fill a
    // byte, a character outside the alphabet, data after the padding, and padding at the front. A
    // failure also empties the output.
    for (const std::string bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="}) {
        std::vector<uint8_t> out{9};
        EXPECT_EQ(CryptoUtil::BASE64::decrypt(bad, out), 0) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
    std::vector<uint8_t> out;
    EXPECT_EQ(CryptoUtil::BASE64::decrypt("Zm9v\r\nYmFy", out), 6);  // line breaks are skipped
}

}  // namespace
