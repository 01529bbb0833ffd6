/*
 * Plays the SDK's side of login and payment and watches what the game does in return. A payment
 * runs from Pay through a PayResult, which makes the game ask Java to consume the order, to a
 * ConsumeResult, which grants it. A grant goes to the buyer's callback, seen in Results, if that
 * buyer still waits, and otherwise to Shop.Delivered. Java.Take hands over the calls logged so far
 * and empties the log, so each check covers what came since the last.
 */
#include "services/ServicesTest.h"
#include "services/account/PurchasingServices.h"

using namespace engine;
using namespace testing;

namespace {

// The status is Json so that tests can send it as text, number or nonsense. Goodsinfo is twelve
// characters followed by the product, as in "twelve chars10004"; the resumed order whose Goodsinfo
// is just "short" is passed over.
Json Order(const std::string& orderId, int product, Json status) {
    return {{"Orderstatus", status},
            {"Orderid", orderId},
            {"Goodsid", fmt::format("pack.{}", product)},
            {"Goodsinfo", fmt::format("twelve chars{}", product)}};
}

std::string Answer(Json data) {
    return Json{{"data", std::move(data)}}.dump();
}

/// The test plays the SDK's part.
class Account : public ServicesTest {
protected:
    Account() {
        Launch();
        SDKHelper::Instance().Init();
    }

    void Pay(int product) { SDKHelper::Instance().Pay(std::to_string(product), Callback()); }
    void Paid(const std::string& orderId, int product) { Tell("PayResult", Answer(Order(orderId, product, "1"))); }
    void Consumed(const std::string& orderId, int product) {
        Tell("ConsumeResult", Answer(Order(orderId, product, 2)));
    }
    // The list is dumped before it is wrapped, so data arrives as a string holding JSON, while the
    // other answers carry an object.
    void Resume(const std::vector<Json>& orders) { Tell("ResumePurchase", Answer(Json(orders).dump())); }
};

TEST_F(Account, LogsInAndRegistersANewPlayerWithoutLoggingTheMark) {
    TellFromServer("GetMarkIdByOs", "the-mark");
    for (const char* unreadable :
         {"", "{", "[]", R"({"data":7})", R"({"data":"text"})", R"({"data":{}})", R"({"data":{"userid":[42]}})"})
        TellFromServer("Login", unreadable);
    // None of the unreadable answers may register a player, so the log ends with the login request
    // itself.
    EXPECT_THAT(Java.Take(), ElementsAre(StartsWith("getSingleton"), "initActivity()", "GetMarkIdByOs()", "Login()"));

    TellFromServer("Login", R"({"data":"{\"userid\":42}"})");
    EXPECT_THAT(Java.Take(), ElementsAre("reyunTrackingIO_setRegisterWithAccountID(42)",
                                         "reyunTrackingIO_setLoginSuccessBusiness(42)"));
    EXPECT_THAT(Host.Logged(LogLevel::Info), Each(Not(HasSubstr("the-mark"))));
}

TEST_F(Account, CountsALoginDayOnce) {
    SDKHelper::Instance().Init();
    EXPECT_EQ(Player().SigninCount.Value(), 1);
}

TEST_F(Account, GrantsAnOrderOnceItIsConsumedHoweverOftenThatIsSaid) {
    Java.Take();
    Pay(10004);
    Paid("A", 10004);
    // Status 1 in a consume answer does not mean consumed, and the next answer names an order this
    // game does not know; neither may grant anything.
    Tell("ConsumeResult", Answer(Order("A", 10004, 1)));
    Consumed("somebody else's", 10004);
    EXPECT_THAT(Results, IsEmpty());

    Consumed("A", 10004);
    Consumed("A", 10004);
    Paid("A", 10004);
    Resume({Order("A", 10004, 1)});
    Consumed("A", 10004);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Shop.Delivered, IsEmpty());
    EXPECT_THAT(Java.Take(), ElementsAre("pay(pack.10004, , 0.0)", "Consume(pack.10004, A)", "payrecordSubmit()",
                                         "reyunTrackingIO_setPayment(A, weixinpay, CNY, 6.0)"));
}

TEST_F(Account, AnOrderGrantedInAnEarlierRunIsNeitherConsumedNorGrantedAgain) {
    Pay(10004);
    Paid("A", 10004);
    Consumed("A", 10004);
    Launch();
    SDKHelper::Instance().Init();
    // Drops the first run's calls, so the empty Consume check at the end speaks for the second run
    // alone.
    Java.Take();

    Pay(10004);
    Paid("A", 10004);
    Resume({Order("A", 10004, 1)});
    Consumed("A", 10004);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Shop.Delivered, IsEmpty());
    EXPECT_THAT(Java.Take("Consume"), IsEmpty());
}

TEST_F(Account, AnAnswerThatIsNoSuccessFailsThePayment) {
    for (const char* answer : {"", "cancelled", "{}", R"({"data":[1]})", R"({"data":{"Orderstatus":0}})",
                               R"({"data":{"Orderstatus":{}}})"}) {
        Results.clear();
        Pay(10004);
        Tell("PayResult", answer);
        // The first answer has ended the payment, so its repeat must not report a second failure.
        Tell("PayResult", answer);
        EXPECT_THAT(Results, ElementsAre(false)) << answer;
    }
    EXPECT_THAT(Java.Take("Consume"), IsEmpty());
    EXPECT_THROW(SDKHelper::Instance().Pay("gold", nullptr), std::runtime_error);
    EXPECT_THROW(SDKHelper::Instance().Pay("7", nullptr), std::runtime_error);
}

// The status says paid, but an empty order id or a product id that is no text leaves nothing to
// consume. The buyer is not told of a failure either, since the money may have been taken.
TEST_F(Account, APaidAnswerWithoutUsableIdsConsumesNothingAndKeepsTheBuyerWaiting) {
    Json objectForProduct = Order("A", 10004, 1);
    objectForProduct["Goodsid"] = Json::object();
    for (const Json& data : {Order("", 10004, 1), objectForProduct}) {
        Pay(10004);
        Tell("PayResult", Answer(data));
    }
    EXPECT_THAT(Java.Take("Consume"), IsEmpty());
    EXPECT_THAT(Results, IsEmpty());
}

TEST_F(Account, AFailureReachesOnlyThePaymentThatItNames) {
    Pay(10004);
    Paid("A", 10004);
    Pay(10005);
    // Neither answer fits the waiting buyer of 10005: the first names another product, the second
    // an order already tied to 10004. Order C fits and fails that buyer, while A's buyer still
    // gets the grant.
    Tell("PayResult", Answer(Order("B", 10004, 0)));
    Tell("PayResult", Answer(Order("A", 10005, 0)));
    EXPECT_THAT(Results, IsEmpty());

    Tell("PayResult", Answer(Order("C", 10005, 0)));
    Consumed("A", 10004);
    EXPECT_THAT(Results, ElementsAre(false, true));
}

TEST_F(Account, AnOrderWhoseBuyerWasToldOfAFailureIsStillDelivered) {
    Pay(10004);
    Paid("A", 10004);
    // An unreadable consume answer fails the buyer but does not forget the order, so the later
    // success has no buyer left and goes to the shop.
    Tell("ConsumeResult", "<html>");
    Consumed("A", 10004);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_THAT(Shop.Delivered, ElementsAre(10004));
}

TEST_F(Account, AnOrderWhoseBuyerWasReplacedIsDeliveredAndLeavesTheNewBuyerWaiting) {
    Pay(10004);
    // The second Pay comes before any order exists for the first, so it takes the first buyer's
    // place. In the test above, A was already paid and both could wait.
    Pay(10005);
    Paid("A", 10004);
    Consumed("A", 10004);
    EXPECT_THAT(Shop.Delivered, ElementsAre(10004));
    EXPECT_THAT(Results, IsEmpty());
    Paid("B", 10005);
    Consumed("B", 10005);
    EXPECT_THAT(Results, ElementsAre(true));
}

TEST_F(Account, ResumedOrdersGoOneByOneBesideAPayment) {
    Json nameless = Order("X", 10004, 1);
    nameless["Goodsinfo"] = "short";
    const std::vector<Json> orders{Order("A", 10004, 1), Order("B", 10004, 2), nameless, 7, Order("C", 10005, 1)};
    Pay(10005);
    Resume(orders);
    Resume(orders);
    Paid("D", 10005);
    // Resumed orders queue: A is asked for again on the second Resume, and C has to wait until A
    // is consumed. B has status 2, one order has no usable Goodsinfo and 7 is no order, so none of
    // them is consumed. D belongs to the payment and does not queue.
    EXPECT_THAT(Java.Take("Consume"), ElementsAre(EndsWith("A)"), EndsWith("A)"), EndsWith("D)")));

    Consumed("A", 10004);
    Consumed("A", 10004);
    EXPECT_THAT(Java.Take("Consume"), ElementsAre(EndsWith("C)")));
    EXPECT_THAT(Results, IsEmpty());
    Consumed("D", 10005);
    Consumed("C", 10005);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_THAT(Shop.Delivered, ElementsAre(10004, 10005));

    Launch();
    // Despite its name, this returns the delivered products one per call, oldest first, and then
    // nothing; they have outlasted the restart.
    EXPECT_EQ(PurchasingServices::IsHaveNoOrder(), "10004");
    EXPECT_EQ(PurchasingServices::IsHaveNoOrder(), "10005");
    EXPECT_EQ(PurchasingServices::IsHaveNoOrder(), std::nullopt);
}

TEST_F(Account, RestoringPurchasesIsCancelledAtOnce) {
    PurchasingServices::RestorePurchases([&](auto) { Results.push_back(true); }, [&] { Results.push_back(false); });
    PurchasingServices::OnPurchaseSuccess("10001");
    EXPECT_THAT(Results, ElementsAre(false));
}

}  // namespace
