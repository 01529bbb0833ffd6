/*
 * Compares the ciphers, the hash and the text encodings with known results, and checks that
 * malformed input is refused.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"

using namespace engine;

namespace {

// The expected texts come from the openssl command.
TEST(Crypto, AgreesWithAnOutsideTool) {
    EXPECT_EQ(ToBase64(AesEncrypt("March on", "0123456789abcdef")), "nryuzAQj3moSL5VMqmGVFQ==");
    // 32 characters of key select AES-256, where the 16 above select AES-128. The line break at
    // the end of the Base64 is skipped.
    EXPECT_EQ(AesDecrypt(FromBase64("4bHejruuCFJD2ZyF/kPFvQ==\n"), "0123456789abcdef0123456789abcdef"), "March on");
    EXPECT_EQ(DesDecrypt(FromBase64("4Bib1CvoTO6XRiCr717ySg=="), "8bytekey"), "March on");
    EXPECT_EQ(DesDecrypt(FromBase64("3d4q8o7+S7dkZ1tB2f6QNg=="), "8bytekey", "a vector"), "March on");
    EXPECT_EQ(ToHex(Md5("March on"), LetterCase::Upper), "9504170C546EA0FC0AC894A2A6FA65E9");
}

TEST(Crypto, ChecksAsMuchOfThePadAsThePaddingDefines) {
    const std::string key(16, 'k');
    // Padding adds a second block to a full one, so the first 16 bytes are the given block with
    // its own ending as the pad.
    const auto unpadded = [&](std::string_view block) { return AesEncrypt(block, key).substr(0, 16); };
    // The last byte, 4, removes four of 16 and leaves 12. ISO 10126 leaves the other three free,
    // while PKCS 7 wants each to be 4.
    EXPECT_EQ(AesDecrypt(unpadded("twelve bytesxyz\x04"), key, Padding::Iso10126), "twelve bytes");
    EXPECT_ANY_THROW(AesDecrypt(unpadded("twelve bytesxyz\x04"), key, Padding::Pkcs7));
    // 0x11 is 17, more than a block holds.
    EXPECT_ANY_THROW(AesDecrypt(unpadded("twelve bytesxyz\x11"), key, Padding::Iso10126));
    EXPECT_ANY_THROW(AesDecrypt("", key));
    EXPECT_ANY_THROW(AesDecrypt("not a block", key));
    EXPECT_ANY_THROW(AesEncrypt("text", "short key"));
}

TEST(Crypto, DecodesOnlyWellFormedTexts) {
    // Lengths 0, 1, 2 and 3 cover each way a Base64 group can end.
    for (const std::string& bytes :
         {std::string(), std::string(1, '\0'), std::string("\xFF\xFE"), std::string("abc")}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(FromHex(ToHex(bytes)), bytes);
    }
    for (const char* text : {"abc", "ab!d", "a=bc", "====", "=", "YQ==YQ==", "YWJj----"}) {
        EXPECT_ANY_THROW(FromBase64(text)) << text;
    }
    for (const char* text : {"a", "0g", "-1", " 1"}) EXPECT_ANY_THROW(FromHex(text)) << text;
}

}  // namespace
