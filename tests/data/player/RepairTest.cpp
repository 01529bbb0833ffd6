/*
 * Starts the game from saves with impossible values and checks that loading puts them right, warns
 * about them and spares the rest. StartWith builds a save around one damaged key, and Saved reads
 * that key back from the written save. A second start must then find nothing left to repair.
 */
#include "engine/core/Json.h"
#include "fixtures/DataTest.h"
#include "framework/text/StringHelper.h"

using namespace engine;
using namespace testing;

namespace {

class SaveRepair : public DataTest {
protected:
    /// Containers are given as plain JSON, and go into the save as texts.
    void StartWith(const std::string& key, const Json& value) {
        // Warnings of an earlier start would otherwise count for this one.
        Host.Log.clear();
        // The 12 under 816 is a healthy value beside the damaged one. It has to come through every
        // repair unchanged.
        StartFromSave(Json{{key, value.is_structured() ? Json(value.dump()) : value}, {"816", 12}}.dump());
    }

    static Json Saved(const std::string& key, bool isContainer) {
        // The save is decoded and parsed first. A container is a text inside it and needs a second
        // parse.
        const Json member = ParseJson(Pellory::StringHelper::Uncode(DataSaveHelper::GetSaveData())).at(key);
        return isContainer ? ParseJson(member.get<std::string>()) : member;
    }

    std::vector<std::string> Warnings() const { return Host.Logged(LogLevel::Warning); }
};

TEST_F(SaveRepair, SetsAnAbsurdValueRightOnceAndKeepsTheRest) {
    // Both tutorials get a single step with code 1, so the saved step 77 exists in neither. The
    // unfinished SignIn is dropped for it, while the finished UseProp is kept.
    Content.SetTuning(
        "GamegGuideConfigs",
        R"({"AllGuide": {"SignIn": {"Function": [{"Code": 1}]}, "UseProp": {"Function": [{"Code": 1}]}}})");
    // A repair is as narrow as it can be. In the troop record a level falls to 10 and the unknown
    // key goes, but Cavalry stays as it was. In the prop list the first entry for 101 wins over
    // its duplicate, and negative numbers are dropped.
    const struct {
        const char *Key, *Absurd, *Right;
    } cases[] = {
        {"802", "-5", "0"},
        {"201", "99999", "10003"},
        {"201", "-1", "10001"},
        {"111", "0", "60"},
        {"818", "7", "0"},
        {"109", "2000000000", "0"},
        {"110", R"("one.two")", R"("1.0")"},
        {"805", "9", "0"},
        {"400", R"({"Infantry": {"ID": 1, "Level": 1000000000}, "7": {}, "Cavalry": {"ID": 2, "Level": 3}})",
         R"({"Infantry": {"ID": 1, "Level": 10}, "Cavalry": {"ID": 2, "Level": 3}})"},
        {"408",
         R"([{"ID": 5, "Number": 1}, {"ID": 200, "Number": 1}, {"ID": 101, "Number": 2}, {"ID": 101, "Number": 1}, {"ID": 102, "Number": -1}])",
         R"([{"ID": 101, "Number": 2}])"},
        {"410", R"({"ID": 4, "EXP": -9})", R"({"ID": 1001, "EXP": 0})"},
        {"409", R"({"10001": {"GetSate": 8, "Value": -3e38}})", R"({"10001": {"GetSate": 2, "Value": 0}})"},
        {"808", R"({"CurIndex": -4, "CurRate": 2})", R"({"CurIndex": 0, "CurRate": 2})"},
        {"401", R"({"SignIn": {"StepCode": 77}, "UseProp": {"StepCode": 77, "Finish": true}})",
         R"({"UseProp": {"StepCode": 77, "Finish": true}})"},
    };
    for (const auto& [key, absurd, right] : cases) {
        SCOPED_TRACE(absurd);
        const Json expected = ParseJson(right);
        StartWith(key, ParseJson(absurd));
        EXPECT_EQ(Saved(key, expected.is_structured()), expected);
        EXPECT_EQ(Player().SigninCount.Value(), 12);
        // Every warning has to name the damaged key, so healthy keys must not cause any.
        EXPECT_THAT(Warnings(), AllOf(Not(IsEmpty()), Each(HasSubstr(key))));
        // The log is emptied so that the check below sees the second start alone. A warning there
        // would mean that the repaired value was not saved.
        Host.Log.clear();
        SaveAndStart();
        EXPECT_THAT(Warnings(), IsEmpty());
    }
}

TEST_F(SaveRepair, EverySlotOwnsItsDefaultSkinAndWearsOneThatItOwns) {
    const Json records = ParseJson(R"({
        "Clothes": [{"ID": 999, "ADCount": 9}, {"ID": 202, "ADCount": 9}, {"ID": 101, "ADCount": 3}, {"ID": 102, "ADCount": 1}],
        "Map": [{"ID": 202, "ADCount": 1, "ADRecordTime": -2147483648}], "Horse": [], "N": []})");
    StartFromSave(Json{{"404", records.dump()}, {"405", R"({"Clothes": 102, "Map": 202, "Weapon": 999})"}}.dump());
    EXPECT_THAT(Player().RecordSkin.Value().at(SkinType::Clothes),
                ElementsAre(Field(&LocalSkin::ID, 101), Field(&LocalSkin::ID, 102), Field(&LocalSkin::ID, 0)));
    EXPECT_EQ(Player().GetRoleSKinNumber(), 1);
    // Skin 102 has one of the three adverts it needs, so it can't be worn and the default takes
    // its place. Map skin 202 needs just one and stays on.
    EXPECT_EQ(Player().GetUseSkin(SkinType::Clothes), 0);
    EXPECT_EQ(Player().GetUseSkin(SkinType::Map), 202);
    EXPECT_EQ(Player().GetUseSkin(SkinType::Horse), 6);
    EXPECT_EQ(Player().GetUseSkin(SkinType::Weapon), 2);
    EXPECT_EQ(Player().GetSkinADTime(SkinType::Map, 202), 0);
}

}  // namespace
