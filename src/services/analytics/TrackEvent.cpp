/*
 * Passes the start, completion and failure of a level straight to the bridge, with the level id
 * unchanged.
 */
#include "services/analytics/TrackEvent.h"

#include "services/bridge/BraskenMobile.h"

void TrackEvent::StartLevel(const std::string& levelId) {
    BraskenMobile::_StartLevel(levelId);
}

void TrackEvent::FinishLevel(const std::string& levelId) {
    BraskenMobile::_FinishLevel(levelId);
}

void TrackEvent::FailLevel(const std::string& levelId) {
    BraskenMobile::_FailLevel(levelId);
}
