/*
 * Checks, against the shipped tables and archive, that each listed sound id leads to a clip under
 * three seconds that no other listed id uses.
 */
#include "audio/SoundId.h"
#include "audio/SoundServices.h"
#include "config/tables/ConfigService.h"
#include "config/tables/SoundConfig.h"
#include "fixtures/DataTest.h"
#include "framework/resources/ResourcesService.h"

using namespace Pellory;
using namespace SoundId;

namespace {

using ShippedSounds = DataTest;

TEST_F(ShippedSounds, EveryIdThatTheGamePlaysHasAShortClipOfItsOwn) {
    ResourcesService::Instance().LoadBundle(AssetsBundles::Sound);
    std::set<std::shared_ptr<engine::AudioClip>> clips;
    for (const int id : {kClick, kVictory, kPowerUp, kTowerLost, kFloorChange, kDragStart, kSoldierHit, kLink, kCut,
                         kDefeat, kTowerTaken, kSoldierJoins, kReward}) {
        const SoundConfig& row = Tables().At<SoundConfig>(id);
        const auto clip = SoundServices::Instance().TryGetAudioClip(row.ABName + "@" + row.ClipName);
        // The insertion fails when two ids share one clip. The assertion must stop the test on a
        // null clip, since its length is read next.
        ASSERT_TRUE(clip && clips.insert(clip).second) << id;
        EXPECT_LT(clip->Length(), 3) << id;
    }
}

}  // namespace
