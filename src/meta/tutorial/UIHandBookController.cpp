/*
 * Shows the battle rules from a fixed table of pages, each with a title, a body and, on some,
 * values written into its picture. SetValues stores the page asked for, OpenPanel turns it into a
 * place in that table, and from then on useDataIndex decides what is written, which dots are used
 * and whether a hand moves. The button either turns to the next place or closes the window, and
 * OnUpdate repeats the hand's way on the pages that have one.
 */
#include "meta/tutorial/UIHandBookController.h"

#include "config/tuning/GameConfigService.h"
#include "engine/widgets/ImageView.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using enum HandBookPage;

namespace {

struct PageTexts {
    HandBookPage Page;
    int Title;
    int Body;
    int BodyLines = 1;  ///< Texts of consecutive ids.
};

/// In the order of reading.
constexpr PageTexts kPages[] = {
    {Links, 100028, 100029},
    {Cuts, 100030, 100031},
    {Troops, 100032, 100037, 3},
    {Relays, 100231, 100232},
    {HandBookPage::Camera, 100233, 100234},
    {DefenceTowers, 100040, 100041},
    {AttackTowers, 100042, 100043},
    {Obstacles, 100044, 100045},
    {Exits, 100054, 100053},
};

/// What a page writes into its picture.
std::vector<std::string> ValuesOf(HandBookPage page) {
    constexpr int kInfantryText = 100014, kPikemanText = 100015, kCavalryText = 100016;
    const auto worth = [](TowerGainType gain) { return GameConfigService::Instance().GetRoleToBuildAmend(gain); };
    switch (page) {
        case Troops: return {Localised(kInfantryText), Localised(kPikemanText), Localised(kCavalryText)};
        case DefenceTowers: return {fmt::format("+{0}", worth(TowerGainType::Defence)), "-1"};
        case AttackTowers: return {"+1", fmt::format("-{0}", worth(TowerGainType::Attack))};
        default: return {};
    }
}

}  // namespace

void UIHandBookController::SetValues(const BaseClass::WindowValues& values) {
    // The caller must pass an int and then a bool. std::any_cast accepts the exact type only, so
    // an enum or a long in the first place throws.
    openIndex = std::any_cast<int>(values.at(0));
    isGuidance = std::any_cast<bool>(values.at(1));
}

void UIHandBookController::OpenPanel() {
    constexpr float kReadingSeconds = 1;
    const auto page = std::ranges::find(kPages, static_cast<HandBookPage>(openIndex), &PageTexts::Page);
    const bool isKnown = page != std::end(kPages);
    // An unknown page still gets a valid place, 0, because the text and hand methods index kPages
    // with it while the window opens and closes again.
    useDataIndex = isKnown ? page - kPages : 0;
    PausingWindow::OpenPanel();
    if (!isKnown) {
        LogWarning("不允许的界面打开");
        return ClosePanel();
    }

    ShowChild("Btn_OK", !isGuidance);
    // A tutorial's page keeps its button hidden for the first second, so that it cannot be
    // dismissed at once.
    if (isGuidance) After(kReadingSeconds, [this] { ShowChild("Btn_OK", true); });
    ShowChild("Text_Page", !isGuidance);
    ShowPage();
    GetTransition("Tran_Open").Play();
}

void UIHandBookController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

void UIHandBookController::SetText() {
    constexpr int kOkText = 100061;
    Write("Btn_OK", kOkText);
    SetGTextField();
}

void UIHandBookController::AddEvent() {
    OnClick("Btn_OK", &UIHandBookController::OnOk);
}

void UIHandBookController::OnOk() {
    // With nine pages the last place is 8, and 8 + 1 < 9 fails, so the button closes the window
    // there. A reader who opened a later page goes on from it and never sees the earlier ones.
    if (!isGuidance && useDataIndex + 1 < std::size(kPages)) {
        ++useDataIndex;
        return ShowPage();
    }
    ClosePanel();
    if (!isGuidance) return;
    GuideService& guide = GuideService::Instance();
    guide.DoStepGuide(GuideType::FirstGame, {3, 6});
    guide.DoStepGuide(GuideType::UnitMeg, {4, 5, 6});
    guide.DoStepGuide(GuideType::TwoGame, {1});
    guide.DoStepGuide(GuideType::UseCamera, {0});
}

HandBookPage UIHandBookController::Page() const {
    return kPages[useDataIndex].Page;
}

void UIHandBookController::ShowPage() {
    SetGTextField();
    SetPage("ShowType", static_cast<int>(Page()));
    SetPage("ShowHand", HasHand());
    // Two pages with a hand can follow each other, so the hand goes back to the new page's first
    // dot instead of continuing from the old place.
    if (HasHand()) RestartHand();
}

void UIHandBookController::SetGTextField() {
    const PageTexts& texts = kPages[useDataIndex];
    std::string body = Localised(texts.Body);
    // Troops has Body 100037 and three lines, so it joins the texts 100037, 100038 and 100039.
    for (int line = 1; line < texts.BodyLines; ++line) body += "\n" + Localised(texts.Body + line);
    Write("Text_Title", texts.Title);
    Write("Text_Describe", body);
    Write("Text_Page", fmt::format("{} / {}", useDataIndex + 1, std::size(kPages)));
    // The order of ValuesOf picks the field: its first value goes to the name ending in _0, the
    // next to _1. Reordering that list moves the values in the picture.
    int field = 0;
    for (const std::string& value : ValuesOf(Page())) {
        Write(fmt::format("Text_{0}_{1}", static_cast<int>(Page()), field++), value);
    }
}

Vec2 UIHandBookController::Dot(int end) const {
    return Get(fmt::format("Dot_{0}_{1}", static_cast<int>(Page()), end)).Position();
}

void UIHandBookController::RestartHand() {
    Get("Hand").SetPosition(Dot(0));
    Get<ImageView>("scratch").SetFillAmount(0);
}

void UIHandBookController::OnUpdate() {
    // Steps are per update, not per second. The margin is wider than a step: a hand 8 units away
    // moves to 4, which is under 5, and starts again. The fill advances separately and is full
    // after 34 updates, when the hand can have gone 136 units.
    constexpr float kStep = 4, kFillStep = 0.03f, kArrivalMargin = 5;
    if (!HasHand()) return;
    Widget& hand = Get("Hand");
    hand.SetPosition(MoveTowards(hand.Position(), Dot(1), kStep));
    auto& scratch = Get<ImageView>("scratch");
    if (Page() == Cuts) scratch.SetFillAmount(MoveTowards(scratch.FillAmount(), 1.0f, kFillStep));
    if (glm::distance(hand.Position(), Dot(1)) < kArrivalMargin) RestartHand();
}
