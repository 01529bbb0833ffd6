#pragma once

#include "fixtures/DataTest.h"
#include "services/JavaLog.h"
#include "services/SDKHelper.h"
#include "services/ports/NewPlayerMark.h"
#include "services/ports/OrderDelivery.h"
#include "ui/ports/BattleLens.h"
#include "ui/ports/TutorialHold.h"

/// Stands in for the shop, and for the rest of what lies above the services and the windows.
class FakeShop : public OrderDelivery, public NewPlayerMark, public BattleLens, public TutorialHold {
public:
    static constexpr int kGold = 1000;

    void ReBuy(int payConfigId) override;
    bool IsNewPlayer() const override { return true; }
    void SetCurCameraFieldView(float) override {}
    void SetGuideState(bool) override {}

    std::vector<int> Delivered;
};

/// A test of the publisher services on small tables of its own. Nobody answers the Java calls unless it starts the
/// sandbox or speaks for the SDK itself.
class ServicesTest : public DataTest {
protected:
    ServicesTest();

    /// A new run on the same data folder, as after a kill.
    void Launch();
    /// Sends a message as the SDK would, and runs the frame that delivers it.
    void Tell(const std::string& method, const std::string& text = "");
    void TellFromServer(const std::string& method, const std::string& text);
    /// A callback that keeps what it hears in `Results`.
    std::function<void(bool)> Callback();

    FakeShop Shop;
    JavaLog Java;
    std::vector<bool> Results;
};
