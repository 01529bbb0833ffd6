#pragma once

#include <string>
#include <string_view>

/// Ciphers, a digest and encodings. Bytes travel in strings; whatever cannot be decoded or deciphered throws.
namespace engine {

/// How the last block is filled. Both end in the pad's length; ISO 10126 leaves the rest of the pad unchecked.
enum class Padding { Pkcs7, Iso10126 };

/// AES in ECB mode under a key of 16, 24 or 32 bytes. The PKCS7 pad that it writes is a valid ISO 10126 pad too.
std::string AesEncrypt(std::string_view plain, std::string_view key);
std::string AesDecrypt(std::string_view ciphered, std::string_view key, Padding padding = Padding::Pkcs7);
/// DES with PKCS7 padding under a key of 8 bytes: in CBC mode with an initialisation vector, else in ECB mode.
std::string DesDecrypt(std::string_view ciphered, std::string_view key, std::string_view iv = "");

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// The standard alphabet with "=" padding, on one line. Decoding skips white space.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

enum class LetterCase { Lower, Upper };
std::string ToHex(std::string_view bytes, LetterCase letters = LetterCase::Lower);
std::string FromHex(std::string_view text);

}  // namespace engine
