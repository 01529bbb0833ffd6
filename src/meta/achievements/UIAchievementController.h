#pragma once

#include "data/SavedRecords.h"
#include "meta/achievements/ExperienceBar.h"
#include "ui/IBackMain.h"

namespace Pellory {
struct AchievementItemConfig;
}

/// The achievement level with its bar and chest, over one row for each type of achievement.
class UIAchievementController : public BaseClass::BaseUi, public IBackMain {
public:
    static void OpenMy();

    void OpenPanel() override;
    void SetText() override;
    void DoGuide(GuideType guideType, int step) override;

protected:
    void GetAllComponent() override;
    void AddGuide() override;
    void AddEvent() override;
    void OnUpdate() override;
    void OnHide() override;

private:
    void UpdateLevel();
    void SetTitleData(bool animate);
    void AniChangeBar() { SetTitleData(true); }
    void UpdateBox(bool sound);
    void OnClickBtn_Box();
    void OnClickBtn_Close();

    void UpdateListItem();
    void RenderListItem(int index, engine::Container& row);
    static std::string GetContentText(const Pellory::AchievementItemConfig& item, const LocalAchievementItem& progress);
    static int GetNowValue(AchievementType type, const LocalAchievementItem& progress);
    void OnClickGetItem(AchievementType type, const engine::Widget& icon);
    void FlyEXP(const engine::Widget& icon);

    std::vector<AchievementType> showAchievementType;
    ExperienceBar _bar;
    bool onChangeUI = false;  ///< The bar is running, and nothing can be collected.
    bool isBoxClose = false;  ///< The window closed for the chest, and fills its bar afresh when it comes back.
};
