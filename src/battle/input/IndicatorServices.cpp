/*
 * Lends out indicators by moving list nodes between an idle and a shown list. Splicing does not
 * relocate the elements, so a reference from `GetConnectLine` stays valid.
 */
#include "battle/input/IndicatorServices.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

using namespace engine;

std::shared_ptr<Sprite> IndicatorServices::GetSprite(const std::string& name) {
    return Shared<Assets>().Resources().Find<Sprite>("Sprite/" + name);
}

ConnectData& IndicatorServices::GetConnectLine() {
    // A new indicator is made just when none is idle.
    if (_connectPool.empty()) _connectPool.emplace_back();
    _curConnnectList.splice(_curConnnectList.end(), _connectPool, _connectPool.begin());
    return _curConnnectList.back();
}

void IndicatorServices::SliceConnect(int idenitfy) {
    const auto shown = std::ranges::find(_curConnnectList, idenitfy, &ConnectData::Idenitfy);
    // An id that is unknown or already given back is ignored.
    if (shown == _curConnnectList.end()) return;
    shown->Park();
    _connectPool.splice(_connectPool.end(), _curConnnectList, shown);
}
