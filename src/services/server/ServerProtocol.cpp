/*
 * Signs request bodies and turns the server's replies into an Answer: the reply's code is checked
 * first, and "data" is deciphered only for a code that counts as success.
 */
#include "services/server/ServerProtocol.h"

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/crypto/Crypto.h"
#include "services/bridge/SdkAnswers.h"

using namespace engine;

namespace ServerProtocol {
namespace {

// An empty text means success. A code outside the table, such as the -1 that ReadAnswer uses when
// there is none, gives kOtherError.
const char* ErrorOf(int code) {
    switch (code) {
        case 200:
        case 2000:
        case 2100:
        case 2200: return "";
        case 4001: return "错误的随机数";
        case 4002: return "错误的时间";
        case 4003: return "错误的签名";
        case 4004: return "错误的游戏";
        case 4005: return "错误的授权";
        case 4006: return "错误的订单";
        case 4007: return "错误的标识";
        case 4008: return "用户登录异常";
        case 4009: return "服务器维护中";
        default: return kOtherError;
    }
}

}  // namespace

// Sorts the values, not the keys, with the secret among them: secret "k" and body
// {"a":"z","b":"c"} give the MD5 of "c&k&z".
std::string Sign(const Json& body, const std::string& secret) {
    std::vector<std::string> values{secret};
    for (const auto& field : body.items()) values.push_back(SdkAnswers::Text(body, field.key()));
    std::ranges::stable_sort(values);
    return ToHex(Md5(fmt::format("{}", fmt::join(values, "&"))), LetterCase::Upper);
}

Answer ReadAnswer(std::string_view text, std::string_view key) {
    Json answer = TryParseJson(text);
    const int code = SdkAnswers::Number(answer, "code").value_or(-1);
    const std::string error = ErrorOf(code);
    if (!error.empty()) return {code, error};

    const std::string data = SdkAnswers::Text(answer, "data");
    // Without a key or data the reply passes through unchanged; otherwise it is written anew with
    // the plain text in "data".
    if (key.empty() || data.empty()) return {code, "", std::string(text)};
    try {
        answer["data"] = DesDecrypt(FromBase64(data), key, key);
        return {code, "", answer.dump()};
    } catch (const std::exception&) {
        return {code, kOtherError};
    }
}

}  // namespace ServerProtocol
