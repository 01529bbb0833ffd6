/*
 * Builds the left column from one constant table and keeps its red dots up to date. ShowLeftUpBtns
 * collects the usable types in showLeftUpBtns, UpdateLeftUpBtns sizes the list to them, and the
 * list's renderer stores each row's container back in that map. The dots are drawn through those
 * containers, so a row must have been rendered before its dot can be set.
 */
#include "config/GameTest.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "meta/achievements/AchievementServices.h"
#include "meta/main/UIMainController.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

struct ColumnButton {
    LeftUpBtnsType Type;
    const char* Icon;
    UiEnum Opens;
    GuideType IntroducedBy;
};

/// In the order of `LeftUpBtnsType`.
constexpr ColumnButton kColumn[] = {
    {LeftUpBtnsType::Setting, "ui://Public/shezhi", UiEnum::Panel_Setting, GuideType::Null},
    {LeftUpBtnsType::SignIn, "ui://Public/qiandaoanniu", UiEnum::Panel_SignIn, GuideType::SignIn},
    {LeftUpBtnsType::Achievement, "ui://Public/chengjiuanniu", UiEnum::Panel_Achievement, GuideType::UseAchievement},
};

const ColumnButton& ButtonOf(LeftUpBtnsType type) {
    // The enum value is the index, so a new type needs its row at the matching position in the
    // table.
    return kColumn[static_cast<int>(type)];
}

}  // namespace

bool UIMainController::CanUseLeftUpBtns(LeftUpBtnsType type) {
    if (type == LeftUpBtnsType::Setting) return true;
    // A button stays out while the tutorial that introduces it is still to come;
    // IntroduceLeftUpBtn adds it when that tutorial begins.
    return !GameTest::Instance().HideNowFunc && !GuideService::Instance().IsHaveGuide(ButtonOf(type).IntroducedBy);
}

void UIMainController::ShowLeftUpBtns() {
    showLeftUpBtns.clear();
    for (const ColumnButton& button : kColumn) {
        if (CanUseLeftUpBtns(button.Type)) showLeftUpBtns[button.Type] = {};
    }
    UpdateLeftUpBtns();
}

void UIMainController::UpdateLeftUpBtns() {
    constexpr float kButtonHeight = 100, kBackgroundInset = 25;
    const int count = static_cast<int>(showLeftUpBtns.size());
    List& column = Get<List>("ListLeftUpBtns");
    column.SetItemCount(count);
    // Three buttons give a column of 300 and a background of 275; Setting alone gives 100 and 75.
    column.SetHeight(kButtonHeight * static_cast<float>(count));
    Get("BG_Btns").SetHeight(column.Height() - kBackgroundInset);
    UpdateAllHionts();
}

void UIMainController::RenderLeftUpBtn(int index, Container& button) {
    // The index counts the buttons present, not the enum. While SignIn is held back, index 1 is
    // Achievement.
    const ColumnButton& row = ButtonOf(showLeftUpBtns.Keys().at(index));
    button.SetIcon(row.Icon);
    // A row can be rendered again, and without this each pass would add another handler to the
    // same tap.
    button.Tapped.Clear();
    button.Tapped.Add([window = row.Opens] {
        PlayClick();
        UIServices::Instance().Open(window);
    });
    showLeftUpBtns[row.Type].Com = button;
}

void UIMainController::UpdateAllHionts() {
    for (const LeftUpBtnsType type : showLeftUpBtns.Keys()) UpdateHiont(type);
}

void UIMainController::UpdateHiont(LeftUpBtnsType type) {
    const LeftUpBtnMeg* button = showLeftUpBtns.Find(type);
    // The event may name a button that is not in the column now, and there is then no dot to
    // change.
    if (!button) return;
    switch (type) {
        case LeftUpBtnsType::Setting: return button->SetShowHiont(false);
        case LeftUpBtnsType::SignIn:
            return button->SetShowHiont(PlayerDataServices::Instance().SignInData.Value().CanSign == 1);
        case LeftUpBtnsType::Achievement: return button->SetShowHiont(AchievementServices::Instance().HaveHiont());
    }
}

void UIMainController::LeftUpBtnMeg::SetShowHiont(bool isShow) const {
    Com->GetController("ShowHiont").SetPage(isShow);
    if (isShow) {
        Com->GetTransition("Ani_Hiont").Play();
    } else {
        Com->GetTransition("Ani_Hiont").Stop();
    }
}
