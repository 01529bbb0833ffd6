/*
 * Keeps the step and the finished flag of each guide in the save, and answers nothing for one
 * never recorded.
 */
#include "data/PlayerDataServices.h"

void PlayerDataServices::SetGuideData(GuideType type, unsigned stepCode, bool finish) {
    allGuideData.Value()[type] = {stepCode, finish};
    allGuideData.Save();
}

std::optional<LocalGuideData> PlayerDataServices::GetGuideData(GuideType type) const {
    const LocalGuideData* progress = allGuideData.Value().Find(type);
    return progress ? std::optional(*progress) : std::nullopt;
}
