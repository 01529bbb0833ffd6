/*
 * Wraps OpenSSL's block ciphers, MD5 and Base64, and adds its own padding and hexadecimal code.
 * Encryption pads the text and then runs `Transform`; decryption runs `Transform` and then strips
 * the pad with `Unpad`. No state is kept between calls, and bad input ends in `Fail`.
 */
#include "engine/crypto/Crypto.h"

#include <charconv>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Runs a cipher over whole blocks; padding is the caller's business.
std::string Transform(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv = "") {
    // Empty input has to stop here too, because `Unpad` reads the last byte of whatever comes
    // back.
    if (input.empty() || input.size() % EVP_CIPHER_block_size(cipher) != 0) Fail("The ciphered text is cut off");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int written = 0;
    // Only pointers to the key and the vector are handed over, so their lengths must already fit
    // the cipher; `AesFor` and `DesDecrypt` see to that. With padding off, the update writes every
    // whole block at once, the last one included, so no finishing call is needed.
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), Out(output), &written, In(input), static_cast<int>(input.size()));
    if (!succeeded) Fail("The cipher is not available");
    return output;
}

std::string Unpad(std::string padded, std::size_t blockSize, Padding padding) {
    // Read as unsigned, since a byte above 127 could otherwise turn into a huge length.
    const std::size_t length = static_cast<unsigned char>(padded.back());
    // A last byte of 3 means that three bytes go, and PKCS7 wants all three to be 3. The range
    // check comes first, so the cut below never exceeds the one block that is surely there.
    const bool isValid = length >= 1 && length <= blockSize &&
                         (padding == Padding::Iso10126 || padded.ends_with(std::string(length, padded.back())));
    if (!isValid) Fail("The text does not decipher with this key");
    padded.resize(padded.size() - length);
    return padded;
}

constexpr std::size_t kAesBlock = 16;
constexpr std::size_t kDesBlock = 8;

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: Fail("An AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key) {
    // The pad has 1 to 16 bytes and is never left out: 5 bytes of text get 11 bytes of value 11,
    // and 16 bytes get a whole block more, so that `Unpad` always finds a length at the end.
    const std::size_t pad = kAesBlock - plain.size() % kAesBlock;
    return Transform(AesFor(key), Direction::Encrypt, std::string(plain).append(pad, static_cast<char>(pad)), key);
}

std::string AesDecrypt(std::string_view ciphered, std::string_view key, Padding padding) {
    return Unpad(Transform(AesFor(key), Direction::Decrypt, ciphered, key), kAesBlock, padding);
}

std::string DesDecrypt(std::string_view ciphered, std::string_view key, std::string_view iv) {
    if (key.size() != kDesBlock || (!iv.empty() && iv.size() != kDesBlock)) Fail("A DES key and vector have 8 bytes");
    // Triple DES with one key three times is DES, which OpenSSL itself offers only through its legacy provider.
    const EVP_CIPHER* cipher = iv.empty() ? EVP_des_ede3_ecb() : EVP_des_ede3_cbc();
    // These ciphers read 24 bytes of key, so the 8 are written three times.
    const std::string tripleKey = fmt::format("{0}{0}{0}", key);
    return Unpad(Transform(cipher, Direction::Decrypt, ciphered, tripleKey, iv), kDesBlock, Padding::Pkcs7);
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) Fail("MD5 is not available");
    return digest;
}

std::string ToBase64(std::string_view bytes) {
    // `EVP_EncodeBlock` ends its text with a zero byte, hence the extra place: 4 bytes need 9
    // places, and the answer 8 then cuts the zero off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    const std::size_t pad = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    std::string bytes(digits.size() / 4 * 3, '\0');
    // A "=" may stand only in the pad, and "-" nowhere, as OpenSSL's decoder gives it a meaning of
    // its own. When neither occurs, the search answers `npos`, which passes.
    const bool isWellFormed = digits.size() % 4 == 0 && digits.find_first_of("=-") >= digits.size() - pad;
    if (!isWellFormed ||
        EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        Fail("The text is not Base64");
    }
    // The decoder counts padded places as zero bytes: "TQ==" gives 3 bytes, of which 1 stays.
    bytes.resize(bytes.size() - pad);
    return bytes;
}

std::string ToHex(std::string_view bytes, LetterCase letters) {
    const char* digits = letters == LetterCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // The byte is unsigned so that both halves index within the 16 digits.
    for (const unsigned char byte : bytes) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

std::string FromHex(std::string_view text) {
    if (text.size() % 2 != 0) Fail("The text is not hexadecimal");
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = &text[2 * index];
        // Both letters must be used up: for "4g" the parser stops after the 4, and the pair is
        // refused.
        if (std::from_chars(pair, pair + 2, Out(bytes)[index], 16).ptr != pair + 2) Fail("The text is not hexadecimal");
    }
    return bytes;
}

}  // namespace engine
