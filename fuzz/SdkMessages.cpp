// The messages of the SDK and of the publisher's server, as they come over the Java bridge: one a line, as
// "method text", or "@method text" for the server's. The sandbox stands for the SDK meanwhile, as on the desktop.
#include "engine/java/JavaBridge.h"
#include "framework/Port.h"
#include "host/sandbox/SandboxPublisher.h"
#include "services/SDKHelper.h"
#include "services/ports/NewPlayerMark.h"
#include "services/ports/OrderDelivery.h"
#include "support/FuzzedGame.h"
#include "ui/UILoadingMaskController.h"
#include "ui/WindowClasses.h"
#include "ui/ports/BattleLens.h"
#include "ui/ports/TutorialHold.h"

using namespace engine;

namespace {

/// Stands for what lies above the services.
struct Shop : OrderDelivery, NewPlayerMark, BattleLens, TutorialHold {
    void ReBuy(int) override {}
    bool IsNewPlayer() const override { return true; }
    void SetCurCameraFieldView(float) override {}
    void SetGuideState(bool) override {}
};

FuzzedGame& StartedGame() {
    static Shop shop;
    static FuzzedGame game;
    game.Start();
    Port<OrderDelivery>::Bind(shop);
    Port<NewPlayerMark>::Bind(shop);
    Port<BattleLens>::Bind(shop);
    Port<TutorialHold>::Bind(shop);
    WindowClasses::Register<UILoadingMaskController>();
    Shared<host::SandboxPublisher>();
    SDKHelper::Instance().Init();
    game.Host.Step(2);
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMostMessages = 64;
    FuzzedGame& game = StartedGame();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !input.empty() && count < kMostMessages; ++count) {
        std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        const bool isServers = line.starts_with('@');
        if (isServers) line.remove_prefix(1);
        const std::size_t space = line.find(' ');
        const std::string method(line.substr(0, space));
        const std::string text(space == std::string_view::npos ? "" : line.substr(space + 1));
        Shared<JavaBridge>().Send(isServers ? "BraskenMobileServices" : "BraskenMobile", method, text);
        game.Host.Step();
    }
    game.Host.Step(30);
    return 0;
}
