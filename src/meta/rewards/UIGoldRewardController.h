#pragma once

#include <string>
#include <vector>

#include "config/PropItemMeg.h"
#include "ui/BaseUi.h"
#include "ui/components/Com_Rate.h"

/// The one popup for every reward around the main screen; see `UIServices::OpenGoldReward`. It grants its list as it
/// closes, as often as the button that closed it has decided.
class UIGoldRewardController : public BaseClass::BaseUi {
public:
    void SetValues(const BaseClass::WindowValues& values) override;
    void OpenPanel() override;
    void ClosePanel() override;
    void SetText() override;
    void DoGuide(GuideType guideType, int step) override;

protected:
    void OnInit() override;
    void GetAllComponent() override;
    void AddEvent() override;
    void HideAction() override;

private:
    enum class Grant { Nothing, Once, Doubled };

    bool IsVictoryReward() const { return nowState == RewardState::SuperReward && isVictory; }
    /// Whether the list is the player's for a plain OK.
    bool IsEarned() const;
    void RefreshCountLine();
    bool IsAdvertOffered() const;
    void CheckHaveAD();

    void OnCloseButton();
    void OnOk();
    void OnDecline();
    void OnAdvertButton();
    void OnAdvertEnded(bool isWatched);

    /// Books what the reward was for, and closes.
    void Claim(Grant grant);
    void GetReward(bool isDouble) const;

    RewardState nowState = RewardState::AdvertGold;
    bool isVictory = false;
    std::vector<PropItemMeg> _curRewardItems;
    engine::Action ACClose;
    std::string _adName;
    float _rewardListWidth = 0;  ///< Of one item.
    Grant _canGetReward = Grant::Nothing;
    int _opening = 0;  ///< Counts them, so that an advert's late answer cannot claim another reward.
    Com_Rate myCom_Rate;
};
