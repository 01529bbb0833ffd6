#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

enum class UiEnum;

/// Where the game reports what happens. Only the start and the end of a level go on to the publisher's statistics;
/// the other operations are fixed points that send nothing.
class TrackEvent {
public:
    using Data = engine::OrderedMap<std::string, std::string>;

    static void StartLevel(const std::string& levelId);
    static void FinishLevel(const std::string& levelId);
    static void FailLevel(const std::string& levelId);

    static void Init() {}
    static void Event(std::string_view /*eventName*/, std::string_view /*eventLabel*/ = {}) {}
    static void Event(std::string_view /*eventName*/, const Data& /*data*/, int /*value*/ = 0) {}
    static void StartPage(UiEnum /*page*/) {}
    static void EndPage(UiEnum /*page*/) {}
    static void Pay(std::string_view /*payId*/, std::string_view /*transactionId*/, std::string_view /*paymentType*/,
                    std::string_view /*currencyType*/, float /*price*/) {}
    static void TrackUseLevel(int /*level*/) {}
    static void CompleteTutorial(std::string_view /*guideId*/) {}
    static void TrackSpendCredits(std::string_view /*scene*/, std::string_view /*creditType*/, double /*value*/) {}
    static void TrackUnlockAchievement(std::string_view /*achievementId*/) {}
};
