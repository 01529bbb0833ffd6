/*
 * Follows soldiers from setting out to arrival, fight or death, and checks their animation, their
 * shadows and their reuse from the pool. Most soldiers are placed with Send, so that their number
 * and strength are known, and only the test at several frame rates lets the towers send them.
 * Times follow from the fixture's figures: 4 units a second between towers 10 apart, which makes
 * 2.5 seconds for a whole way.
 */
#include "battle/support/BattleTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

using namespace engine;
using namespace testing;
using enum GroupType;

namespace {

class Soldier : public BattleTest {
protected:
    // Includes the fallen until they are cleared away, whereas Soldiers lists only the living.
    static int OnField() { return RoleServices::Instance().CountOnField(); }
};

TEST_F(Soldier, WalksToTheFarTowerAndStandsStillInAPause) {
    Play({{One}, {Zero}, {Two}});
    RoleAI& soldier = Send(1, 2, 10);
    const auto& clothes = soldier.MySkin.at(SkinType::Clothes).OBJ->GetComponent<MeshRenderer>();
    Host.Run(1);
    EXPECT_NEAR(glm::distance(soldier.Pos(), Tower(1).Pos()), 4, 0.1);

    const std::pair held(soldier.Pos(), clothes.Properties.GetFloat("_vatTime"));
    // Pauses are counted for each token. "Pause" is set twice and lifted once, so one is left, and
    // the second lifting of "Hand" finds none and must not use up that of "Pause".
    for (const char* token : {"Pause", "Pause", "Hand"}) Battle().GamePause(true, token);
    for (const char* token : {"Pause", "Hand", "Hand"}) Battle().GamePause(false, token);
    const int count = Tower(1).Count();
    Host.Run(3);
    EXPECT_EQ(std::pair(soldier.Pos(), clothes.Properties.GetFloat("_vatTime")), held);
    EXPECT_EQ(Tower(1).Count(), count);

    Battle().GamePause(false, "Pause");
    // With the first second this makes 2.5, just enough for the 10 units. A strength of 10 then
    // takes one from the 5 in the neutral tower.
    Host.Run(1.5);
    EXPECT_EQ(Tower(2).Count(), 4);
    EXPECT_EQ(OnField(), 0);
}

TEST_F(Soldier, TheWeakerFallsAndTheStrongerKeepsTheDifference) {
    // The last two cases differ by only 0.005 and 0.01, too little for a survivor, so both fall.
    const struct {
        double Mine, Theirs;
        std::vector<double> Left;
    } cases[] = {{5, 3, {2}}, {3, 5, {2}}, {3, 3, {}}, {3.005, 3, {}}, {0.02, 0.01, {}}};
    for (const bool usesGpu : {true, false}) {
        Game.UsesGpu = usesGpu;
        Play({{One}, {Two}});
        for (const auto& each : cases) {
            Send(1, 2, each.Mine);
            Send(2, 1, each.Theirs);
            // They approach each other at 8 units a second and meet after 1.25. The next 2.5
            // seconds are enough for the survivor to arrive and for the fallen to be cleared, so
            // each case starts on an empty field.
            Host.Run(1.3);
            std::vector<double> left;
            for (const RoleAI* soldier : Soldiers()) left.push_back(soldier->HP);
            EXPECT_EQ(left, each.Left);
            EXPECT_EQ(OnField(), 2) << "the fallen lie for a moment";
            Host.Run(2.5);
            EXPECT_EQ(OnField(), 0);
        }
    }
}

TEST_F(Soldier, PassesAnEnemyWhoIsOnAnotherPath) {
    Play({{One}, {Two}, {Zero}, {Zero}});
    Send(1, 3, 10);
    Send(2, 4, 10);
    // The two ways are the diagonals, about 14.1 long, so both soldiers reach the crossing
    // together after some 1.8 seconds. After 3 they are past it and still 0.5 short of arriving.
    Host.Run(3);
    EXPECT_THAT(Soldiers(), ElementsAre(Field(&RoleAI::HP, 10), Field(&RoleAI::HP, 10)));
}

TEST_F(Soldier, NeverPassesAnEnemyOnHisPathAtAnyFrameRate) {
    Content.PatchTuning("GameContentValueConfig", R"({"ActivityTimeConfig": {"Normal": [0.013, 0.25, 0.9]}})");
    // At 5 frames a second each soldier moves 0.8 in a frame and a pair closes by 1.6, enough to
    // jump past each other if only their positions after the move were compared.
    for (const int rate : {5, 20, 60, 144}) {
        Host.Options.FramesPerSecond = rate;
        Play({{One, 45}, {Two, 31}});
        Link(1, 2);
        Link(2, 1);
        for (const double end = App().Time.Game + 12; App().Time.Game < end;) {
            Host.Step();
            // A side with nobody on the way has its front at its own tower, so the comparison
            // holds on an empty field too.
            float myFront = Tower(1).Pos().z, theirFront = Tower(2).Pos().z;
            for (const RoleAI* soldier : Soldiers()) {
                if (soldier->MyGroupType == One) myFront = std::max(myFront, soldier->Pos().z);
                if (soldier->MyGroupType == Two) theirFront = std::min(theirFront, soldier->Pos().z);
            }
            ASSERT_LE(myFront, theirFront) << rate << " frames a second";
        }
    }
}

/// A clip plays from its first frame to a little before its last, at thirty frames a second.
TEST_F(Soldier, AClipRunsOnTheBakedTimeAxisAndStopsShortOfItsLastFrame) {
    Load({{One}, {Two}});
    GPUAnimaConfig baked;
    baked.ArmsClipInfos.resize(2);
    baked.ArmsClipInfos[1].ClipInfos = {{"Move", true, {0, 30}}, {"Die", false, {45, 60}}};
    GPUAnimation& part = GameObject::Create("Part").AddComponent<GPUAnimation>();
    part.Config = std::make_shared<const GPUAnimaConfig>(baked);
    part.CurArmsType = GPUAnimaArmsType::QIANGBIN;

    const auto times = [&](std::string_view name) {
        const GPUAnimation::Clip clip = part.GetData(name);
        return std::tuple(clip.Start, clip.End, clip.Duration, clip.IsLoop);
    };
    // Frames 0 to 30 last one second, and the end is drawn in by 0.085 to 0.915. "Die" runs from
    // 45 / 30 = 1.5 to 60 / 30 = 2, less the same 0.085; the duration is not shortened.
    EXPECT_THAT(times("Move"), FieldsAre(0, FloatEq(0.915f), FloatEq(1), true));
    EXPECT_THAT(times("Die"), FieldsAre(FloatEq(1.5f), FloatEq(1.915f), FloatEq(0.5f), false));
    EXPECT_ANY_THROW(part.GetData("Attack"));
    part.CurArmsType = GPUAnimaArmsType::DAOBIN;
    EXPECT_ANY_THROW(part.GetData("Move")) << "another troop's clips";
}

/// As the pause menu's switch does it: the setting, and then every soldier on the field.
TEST_F(Soldier, TheShadowSwitchReachesEveryPartOnTheFieldAndTheCrowdThatDrawsThem) {
    Play({{One}, {Two}});
    Send(1, 2, 10);
    Send(2, 1, 10);
    const auto parts = [] {
        std::vector<const MeshRenderer*> renderers;
        for (const RoleAI* soldier : Soldiers()) {
            for (const auto& [slot, part] : soldier->MySkin) renderers.push_back(&part.MyGpuAnimation->Renderer());
        }
        return renderers;
    };
    /// Whether each part casts a shadow, and then whether each batch that draws soldiers does.
    const auto shadows = [&] {
        std::set<const Mesh*> meshes;
        std::vector<bool> cast;
        for (const MeshRenderer* part : parts()) {
            meshes.insert(part->Mesh.get());
            cast.push_back(part->CastsShadows);
        }
        // A batch has no link back to its soldiers, so it is recognised by sharing a mesh with one
        // of their parts.
        for (const Batch* batch : Shared<Graphics>().BuildDrawList().Batches()) {
            if (meshes.contains(batch->Mesh)) cast.push_back(batch->CastsShadows);
        }
        return cast;
    };
    ASSERT_THAT(parts(), SizeIs(Ge(4)));
    // Without a batch among the results, the checks below would pass on the parts alone.
    ASSERT_GT(shadows().size(), parts().size()) << "the crowd draws them";
    // Both values are read before the first switch: the first pass expects the opposite of the
    // present setting and the second the setting as it was.
    for (const bool isOn : {!Player().OpenShadow.Value(), Player().OpenShadow.Value()}) {
        Player().ChangeShadow();
        RoleServices::Instance().ChangeAllRoleShadow();
        EXPECT_THAT(shadows(), Each(isOn));
        Send(1, 2, 10);
        EXPECT_THAT(shadows(), Each(isOn)) << "a soldier who sets out later";
    }
}

TEST_F(Soldier, ComesOutOfThePoolAsGoodAsNew) {
    Play({{One}, {Two}, {.Side = Two, .Troop = RoleType::Pikeman}});
    RoleAI& fallen = Send(1, 2, 10);
    RoleAI& relayed = Send(1, 2, 10);
    Send(1, 2, 10);
    // Parked before the reset parks the other two, so it is the first to come out again.
    fallen.OnDie(true);
    for (int relay = 0; relay < 4; ++relay) relayed.AddshiftNumber();
    Battle().ResetGame();
    EXPECT_EQ(OnField(), 0);

    EXPECT_EQ(&Send(3, 1, 7), &fallen);
    EXPECT_EQ(&Send(3, 1, 7), &relayed);
    // Three objects are parked but only two may be taken, so this one is made new and the total is
    // four.
    Send(3, 1, 7);
    EXPECT_THAT(RoleServices::Instance().AllRole, SizeIs(4)) << "the last one parked is never taken";
    Host.Run(2);
    EXPECT_THAT(Soldiers(), SizeIs(3));
    // It was an infantryman before, so the parts of that troop must be gone and not merely covered
    // by the pikeman's.
    EXPECT_THAT(fallen.MySkin.Keys(), UnorderedElementsAre(SkinType::Lance, SkinType::Clothes));
    EXPECT_EQ(fallen.Owner().ChildCount(), 2);
    // Its four relays from the earlier life must not count against it now.
    EXPECT_TRUE(relayed.AddshiftNumber());
}

}  // namespace
