/*
 * Makes the game's logo as a sprite in the scene, places it in the main view and shows or hides
 * it. InitLogo must run before ResetLogoPos, which uses the logo unchecked, whereas ShowLogo does
 * nothing without one.
 */
#include "battle/camera/CameraController.h"
#include "battle/input/IndicatorServices.h"
#include "config/tuning/GameConfigService.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scene/Define.h"
#include "services/device/SDKConfig.h"

using namespace engine;

GameObject& CameraController::InitLogo() {
    const bool isOverseas = SDKConfig::Instance().SdkConfigData.AreaInfo == AreaInfo::Overseas;
    _logo = GameObject::Create("Logo");
    _logo->AddComponent<SpriteRenderer>().SetSprite(IndicatorServices::GetSprite(isOverseas ? "logo(en)" : "logo"));
    return *_logo;
}

void CameraController::ResetLogoPos() {
    constexpr Vec3 kPlace{0, 2.26f, -1.8f};
    constexpr Vec3 kScale{0.35f, 0.35f, 1};
    _logo->SetLayer(0);
    _logo->SetParent(&Pellory::Define::Role());
    _logo->SetLocalScale(kScale);
    _logo->SetPosition(kPlace);
    // Takes over just the camera's turn about the vertical: a main view at {50, 30, 0} gives the
    // logo {0, 30, 0}, so it stays upright.
    _logo->SetEulerAngles(kUp * GameConfigService::Instance().GetCameraMeg(CameraType::Main).Angle.y);
}

void CameraController::ShowLogo(bool isShow) {
    if (_logo) _logo->SetActive(isShow);
}
