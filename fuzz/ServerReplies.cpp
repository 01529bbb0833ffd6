// What the publisher's server, the studio's server and the SDK answer: read as the game reads them, none may throw.
#include "services/bridge/SdkAnswers.h"
#include "services/server/ServerProtocol.h"
#include "services/uploader/PelloryHttpResponse.h"
#include "support/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kSuccess = 200;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ServerProtocol::ReadAnswer(text);
    ServerProtocol::ReadAnswer(text, "8charkey");
    Pellory::PelloryHttpResponse::Read(text, kSuccess);
    SdkAnswers::ReadLogin(text);
    SdkAnswers::ReadOrder(text);
    SdkAnswers::ReadResumedOrders(text);
    SdkAnswers::Masked(text);
    return 0;
}
