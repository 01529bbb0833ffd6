#pragma once

#include <vector>

#include "meta/main/UIModelSlideEffect.h"
#include "meta/skins/ShowItemMeg.h"
#include "ui/BaseUi.h"

namespace engine {
class List;
}

/// Outfits and maps on two tabs, under the soldier who tries them on. Adverts unlock a skin, and a tap equips it.
class UISkinShopController : public BaseClass::BaseUi {
public:
    void OpenPanel() override;
    /// Does nothing while the camera is moving.
    void ClosePanel() override;
    void DoGuide(GuideType guideType, int step) override;

    static void Btn_GoldDown();

protected:
    void GetAllComponent() override;
    void AddEvent() override;
    void OnHide() override;

private:
    engine::List& ContentItem(int tab) const;
    void SetContentSelect(SkinType type);
    void UpdateContentSelect();
    void UpdateItem();
    void CheckAdState();

    void ContentItem_Down(int index, engine::Container& item);
    void Btn_ADDown(const ShowItemMeg& item);
    void Btn_ADDownBack(bool isWatched, SkinType type, int id);
    static void ShowSkinAdditionPlane();
    void FrameNewSkin();

    SkinType MySelectType = SkinType::N;
    std::vector<ShowItemMeg> nowShowItem;  ///< In the order of the list on show.
    UIModelSlideEffect uiModelSlideEffect;
};
