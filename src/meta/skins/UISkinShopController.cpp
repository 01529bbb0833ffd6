/*
 * Runs the skin shop: two tabs, clothes and maps, over one set of rows in `nowShowItem` that is
 * rebuilt at each change of tab. Taps and watched adverts go to `SkinServices`, and the rows are
 * then refreshed from it; a timer does the same each second to move the countdowns. `MySelectType`
 * remembers the tab and has to return to `N` on closing, or the next opening would not fill the
 * list.
 */
#include "meta/skins/UISkinShopController.h"

#include "battle/camera/CameraController.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "meta/main/UIMainController.h"
#include "meta/rewards/GoldServices.h"
#include "meta/skins/SkinServices.h"
#include "meta/tutorial/GuideService.h"
#include "services/SDKHelper.h"
#include "services/adverts/AdScenes.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using CustomEvent::CustomEventType;

namespace {

constexpr SkinType IndexSyncSkinType[] = {SkinType::Clothes, SkinType::Map};
constexpr int kNoAdvertText = 100055;

void ShowMainControls(bool areShown) {
    // Does nothing when the main window is not open.
    if (UIMainController* main = UIMainController::Opened()) main->ChangeUiState(areShown);
}

}  // namespace

List& UISkinShopController::ContentItem(int tab) const {
    return Get<List>(fmt::format("ContentItem_{0}", tab));
}

void UISkinShopController::GetAllComponent() {
    uiModelSlideEffect.InitData(Get("Graph_Touch"));
    // `RoleOBJ` makes the soldier if this window is the first to need him.
    uiModelSlideEffect.SetModel(SkinServices::Instance().RoleOBJ());
}

void UISkinShopController::AddEvent() {
    OnTap("Btn_Close", &UISkinShopController::ClosePanel);
    OnClick("Btn_Help", &ShowSkinAdditionPlane);
    Listen(Get<List>("ContentSelect").ItemTapped, [this](int tab, Container&) {
        PlayClick();
        SetContentSelect(IndexSyncSkinType[tab]);
    });
    // Both lists share one handler. Its index is looked up in `nowShowItem`, which holds the rows
    // of the selected tab only.
    for (const int tab : {0, 1}) Listen(ContentItem(tab).ItemTapped, &UISkinShopController::ContentItem_Down);
    // `SkinServices::AddNewSkin` sends this event, so a skin unlocked while the window is open
    // marks its tab at once.
    Listen(CustomEventType::HintSkin, &UISkinShopController::UpdateContentSelect);
    ListenToGuide();
    EverySecond(&UISkinShopController::UpdateItem);
}

void UISkinShopController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    SetContentSelect(SkinType::Clothes);
    UpdateContentSelect();
    ShowMainControls(false);
}

void UISkinShopController::ClosePanel() {
    PlayClick();
    // If the camera refuses to go back, the window stays open and nothing else changes.
    if (!CameraController::Instance().SetCamera(CameraType::Main)) return;
    MySelectType = SkinType::N;
    BaseUi::ClosePanel();
    UIServices::Instance().Open(UiEnum::Panel_Main);
    EventServices::Broadcast(CustomEventType::IsShowLogo, true);
    ShowMainControls(true);
}

void UISkinShopController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

void UISkinShopController::SetContentSelect(SkinType type) {
    // Stores the new type and compares the old one in a single step. Choosing the current tab
    // again keeps the rows and the scroll position.
    if (std::exchange(MySelectType, type) == type) return;
    // True becomes 1, so maps get tab 1 and any other type tab 0, matching `IndexSyncSkinType`.
    const int tab = type == SkinType::Map;
    SetPage("Tab", tab);

    List& list = ContentItem(tab);
    // The count is set first, because the loop below runs over the list's items.
    list.SetItemCount(SkinServices::Instance().GetSkimCount(type));
    list.ScrollTo(0);
    nowShowItem.clear();
    for (int index = 0; index < list.ItemCount(); ++index) {
        const ShowItemMeg& item =
            nowShowItem.emplace_back(list.Item(index), SkinServices::Instance().GetSkinConfig(type, index));
        // The lambda keeps its own copy of the row, since a reference into `nowShowItem` would
        // dangle once that is cleared for the other tab.
        item.Btn_AD().Tapped.Set([this, item] { Btn_ADDown(item); });
    }
    UpdateItem();
}

void UISkinShopController::UpdateContentSelect() {
    for (const int tab : {0, 1}) {
        const bool hasNews = SkinServices::Instance().HaveNewSkin(IndexSyncSkinType[tab]);
        Get<List>("ContentSelect").Item(tab).GetController("HintState").SetPage(hasNews);
    }
}

void UISkinShopController::UpdateItem() {
    for (const ShowItemMeg& item : nowShowItem) item.Refresh();
    // Follows the refresh, which also updates the advert buttons of locked skins, so that
    // readiness is applied last.
    CheckAdState();
}

void UISkinShopController::CheckAdState() {
    const bool isReady = SDKHelper::Instance().IsHaveAd(AdScenes::kBuyMap);
    for (const ShowItemMeg& item : nowShowItem) item.SetAdReady(isReady);
}

void UISkinShopController::ContentItem_Down(int index, Container&) {
    constexpr unsigned kEquipped = 16;
    PlayClick();
    const ShowItemMeg item = nowShowItem.at(index);
    SkinServices& skins = SkinServices::Instance();
    // A locked skin cannot be worn. A default already worn is ignored too, since choosing it again
    // would only lead back to itself; any other worn skin goes on, and `SetUseSkin` takes it off.
    if (item.IsHaveAD() || (item.IsEquipped() && item.ID == skins.GetDefaultSkinID(item.MySkinType))) return;
    skins.SetUseSkin(item.MySkinType, item.ID);
    UpdateItem();
    // Wearing a skin can take away its new mark, so the marks on the tabs are read again.
    UpdateContentSelect();
    if (GuideService::Instance().IsHaveGuide(GuideType::GetSkin))
        GuideService::Instance().DoStepGuide(GuideType::GetSkin, {kEquipped});
}

void UISkinShopController::Btn_ADDown(const ShowItemMeg& item) {
    // The button's own state is not relied on: a tap during the wait ends here.
    if (item.InAD_CD()) return;
    const std::string scene = item.MySkinType == SkinType::Map ? AdScenes::kBuyMap : AdScenes::kBuySkin;
    if (!SDKHelper::Instance().IsHaveAd(scene)) return UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    if (PlayerDataServices::Instance().CheckNewPlayer()) TrackEvent::Event(scene + "_NewPlayer");
    SDKHelper::Instance().ShowAd(scene,
                                 [this, item](bool isWatched) { Btn_ADDownBack(isWatched, item.MySkinType, item.ID); });
}

void UISkinShopController::Btn_ADDownBack(bool isWatched, SkinType type, int id) {
    // An advert that was not watched to the end counts for nothing: no progress, no wait and no
    // gold.
    if (!isWatched) return UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    // Booked before the refresh, so that the row shows the new count, the wait or the unlocked
    // state. The gold below is paid for each watched advert, whether or not it unlocked the skin.
    SkinServices::Instance().SetADCount(type, id);
    UpdateItem();
    PlayerDataServices::Instance().AddGold(GoldServices::AdvertGold());
    GoldServices::Instance().TryFlyGold();
}

void UISkinShopController::ShowSkinAdditionPlane() {
    UIServices::Instance().Open(UiEnum::Panel_SkinAdd);
}

void UISkinShopController::Btn_GoldDown() {
    GoldServices::OfferAdvertGold();
}

void UISkinShopController::DoGuide(GuideType guideType, int step) {
    constexpr int kEquipStep = 6, kLeaveStep = 7;
    if (guideType != GuideType::GetSkin) return;
    if (step == kEquipStep) FrameNewSkin();
    if (step == kLeaveStep) GuideService::Instance().ShowMask(Get("Btn_Close"), MaskType::Box);
}

void UISkinShopController::FrameNewSkin() {
    SetContentSelect(GuideService::Instance().GetNewSkin);
    List& list = ContentItem(0);
    for (int index = 0; index < list.ItemCount(); ++index) {
        // Page 1 is what `ShowItemMeg::Refresh` sets for a new skin, so the rows must have been
        // refreshed before. The first such row is scrolled into view and then framed; without one,
        // no mask appears.
        if (list.Item(index).GetController("HintState").Page() != 1) continue;
        list.ScrollToItem(index);
        return GuideService::Instance().ShowMask(list.Item(index), MaskType::Box);
    }
}
