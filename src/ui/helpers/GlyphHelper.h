#pragma once

#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/PropItemMeg.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Container;
class Label;
class List;
class Widget;
}  // namespace engine

/// What the screens share: picture addresses, the look of rewards and advert buttons, and some stock animations.
class GlyphHelper {
public:
    using Action = engine::Action;

    static constexpr const char* Achievement = "ui://Achievement/";
    static constexpr const char* Battle = "ui://Battle/";
    static constexpr const char* Main = "ui://Main/";
    static constexpr const char* Public = "ui://Public/";
    /// The lowest and the highest offset by which flying icons scatter.
    static constexpr engine::Vec2 RandomValue{-70, 70};

    /// Where flying items start; fixed when first asked for.
    static engine::Vec2 CenterPos();

    /// "" for `RoleType::N`.
    static std::string GetSoldierTyoeIcon(RoleType type);
    static std::string GetGoldIcon() { return "ui://Public/jinbi"; }
    static std::string GetEXPIcon() { return "ui://Achievement/jingyantubiao"; }
    static std::string GetPropIcon(int propID);
    static std::string GetPropIcon(const Pellory::PropConfig& config);

    /// Fills a list with one icon and amount for each item.
    static void RefreshItem(engine::List& list, const std::vector<PropItemMeg>& items);
    /// Shows on an advert button how many free adverts a pack owner has left.
    static void RefreshADBtnState(engine::Container& btn);
    /// An advert button is veiled, and ignores touches, while no advert is ready.
    static void ShowAdReady(engine::Container& btn, bool isReady);

    // Linear animations. `start` runs as one begins and `complete` when it ends.
    static void DoShowTipAnim(engine::Widget& com, Action complete = {});
    static void DoScaleTipAnim(engine::Widget& com, Action complete = {});
    /// Counts the number in a text to `endValue`.
    static void TextChange(engine::Label& obj, float duration, double endValue, Action start = {},
                           Action complete = {});
    static void HorizontalMove(engine::Widget& obj, Action start, Action complete, bool dir, float duration = 0);
    /// Pops in with `revise`, otherwise out.
    static void DoScale(engine::Widget& obj, Action start, Action complete, bool revise);
    /// Lands like a stamp.
    static void DoScaleSeal(engine::Widget& obj, Action start = {}, Action complete = {});
    static void DoAlpha(engine::Widget& obj, Action start, Action complete, bool toView);
    /// Appears, travels, bounces and vanishes.
    static void DoMove(engine::Widget& obj, engine::Vec2 startPos, engine::Vec2 endPos, Action start = {},
                       Action complete = {});
};
