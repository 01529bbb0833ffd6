/*
 * Checks loading from archives, the object pools fed by them, and downloads with their cache. The
 * Resources fixture mounts two small archives and creates the service; its tests take objects by
 * name, push them back and step the host where work is spread over frames. Downloads adds a
 * loopback server and turns the callback of a download into a plain return value.
 */
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/resources/PathHelper.h"
#include "framework/resources/ResourcesHelper.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Loudness.h"

using namespace engine;
using namespace Pellory;
using Helper::ObjectPoolHelper;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Resources : public EngineTest {
protected:
    Resources() {
        // Tower exists as a sound and as an object, so a lookup has to tell assets of one name
        // apart by their type.
        Shared<Assets>().Mount("build", {{"Tower.wav", Tone(0.01f).ToWav()},
                                         {"Tower.object", "{}"},
                                         {"parts/Roof.object", "{}"},
                                         {"notes.txt", ""}});
        Shared<Assets>().Mount("map", {{"Tree.object", "{}"}});
    }

    // Dereferences the result at once, so it may be used only while the template exists.
    GameObject& Tower() { return *Service.GetObjFromBundlePool("Tower", AssetsBundles::Build); }

    // Created before the constructor's body runs, so the service is there before the archives are
    // mounted.
    ResourcesService& Service = GameObject::Create("Resources").AddComponent<ResourcesService>();
    ObjectPoolHelper& Pools = ObjectPoolHelper::Instance();
};

TEST_F(Resources, ListsTheTopLevelAssetsOfAnArchiveUnderAnySpellingOfItsName) {
    Service.LoadBundle("BUILD");
    const GameObject& mainObject = Service.GetAsset(AssetsBundles::Build);
    Service.LoadBundle("build");
    // An asset asked for under the archive's own name is its main object. Loading again under
    // another spelling must leave that object the same one.
    EXPECT_EQ(&Service.GetAsset("build", "Build"), &mainObject);
    EXPECT_EQ(Service.GetAllAsset("Build").size(), 1u);
    // This overload takes the asset first and the archive second, the other one the reverse. The
    // untyped lookup does not find Tower, and its message gives both names in lower case.
    EXPECT_NE(Service.GetAsset<GameObject>("Tower", "Build"), nullptr);
    EXPECT_THAT([&] { Service.GetAsset("Build", "Tower"); },
                testing::ThrowsMessage<std::runtime_error>("not found asset: build tower"));
}

TEST_F(Resources, HandsOutAReturnedObjectAgainWhereItIsWanted) {
    GameObject& tower = Tower();
    EXPECT_EQ(tower.Name, "Tower@Build");
    // Without a parent of its own an object is placed under Define::Root().
    EXPECT_EQ(tower.Parent(), &Define::Root());
    Pools.Push(tower);
    EXPECT_FALSE(tower.IsActiveSelf());

    GameObject& hill = GameObject::Create("Hill");
    hill.SetPosition({0, 5, 0});
    // The same object comes back, active again and under its new parent. The position is given in
    // world space: with the hill at height 5, a height of 2 becomes 2 - 5 = -3 locally. The turn
    // of 90 degrees points Forward along x.
    EXPECT_EQ(Service.GetObjFromBundlePool("Tower", AssetsBundles::Build, {1, 2, 3}, {0, 90, 0}, &hill), &tower);
    EXPECT_TRUE(tower.IsActiveInHierarchy());
    EXPECT_EQ(tower.LocalPosition(), Vec3(1, -3, 3));
    EXPECT_NEAR(tower.Forward().x, 1, 1e-5);
}

TEST_F(Resources, AMissingTemplateLeavesNoPool) {
    EXPECT_EQ(Service.GetObjFromBundlePool("Castle", AssetsBundles::Build), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Castle not in Build"));
    // A failed lookup must not leave an empty pool behind under that name.
    EXPECT_FALSE(Pools.HasPool("Castle@Build"));
}

TEST_F(Resources, PoolsSkipTheDestroyedAndDestroyTheMisnamed) {
    // Nothing has been pushed yet, so these are three different objects. A Ref turns false once
    // its object is destroyed.
    const Ref<GameObject> first = Tower(), second = Tower(), stray = Tower();
    Pools.Push(first);
    Pools.Push(second);
    second->DestroyImmediate();
    EXPECT_EQ(Pools.Pop("Tower@Build"), first);

    // Push finds the pool by the object's name. Under a name without a pool the object is
    // destroyed and an error logged.
    stray->Name = "Stray";
    Pools.Push(stray);
    EXPECT_FALSE(stray);
    EXPECT_THAT(TakeErrors(), ElementsAre("no such pool Stray"));
}

TEST_F(Resources, AClearedPoolGoesOverSeveralFrames) {
    const std::vector<Ref<GameObject>> towers = {Tower(), Tower(), Tower(), Tower()};
    for (const auto& tower : towers) Pools.Push(tower);
    Pools.ClearAll();
    // The pool gives out nothing from the moment it is cleared, although its objects still exist.
    EXPECT_EQ(Pools.Pop("Tower@Build"), nullptr);
    Host.Step();
    // One step has destroyed the first object but not yet the last; five more finish the rest.
    EXPECT_TRUE(towers.front() && !towers.back());
    Host.Step(5);
    EXPECT_EQ(Helper::GameObjectPool::DefinePool().ChildCount(), 0);
}

TEST_F(Resources, UnloadsTheArchiveItWasAskedToOnceNobodyUsesIt) {
    Service.LoadBundle("Build");
    Service.LoadBundle("Map");
    Service.GetGameObject("Map", "Tree");
    Service.GetGameObject("Map", "Tree");
    Service.UnloadBundle("Map");
    // The archive is still in use after the first call and closes with the second. Build, which
    // was loaded before it, must not be touched.
    EXPECT_TRUE(Service.IsABLoaded("Map"));
    Service.UnloadBundle("Map");
    EXPECT_FALSE(Service.IsABLoaded("Map") || Shared<Assets>().IsOpen("map"));
    EXPECT_TRUE(Service.IsABLoaded("Build"));
}

TEST_F(Resources, FinishesOneBackgroundLoadAFrame) {
    std::vector<std::string> done;
    const auto load = Service.LoadBundleAsync("Build");
    load->onComplete = [&] { done.push_back("Build"); };
    Service.LoadBundleAsync("Map")->onComplete = [&] { done.push_back("Map"); };
    // A second request for an archive that is still loading returns the same load, again under any
    // spelling.
    EXPECT_EQ(Service.LoadBundleAsync("build"), load);
    Host.Step();
    EXPECT_THAT(done, ElementsAre("Build"));
    // Map is still waiting, since the step finished only the first load.
    EXPECT_FALSE(ResourcesService::asyncLoadCompleted());
    Host.Step();
    EXPECT_TRUE(ResourcesService::asyncLoadCompleted() && Service.IsABLoaded("Map"));
}

TEST_F(Resources, AMissingOrDamagedArchiveEndsTheRunWithOneErrorThatNamesIt) {
    ReplaceFile(Data.Path / "lines", "not an archive");
    Host.Options.Device.AssetFolder = Data.Path;
    // The first file exists but holds no archive, the second does not exist at all.
    for (const std::string name : {"lines", "plane"}) {
        // A failed load ends the run with a non-zero exit code, so each name needs a run of its
        // own.
        Restart();
        GameObject::Create("Resources").AddComponent<ResourcesService>().LoadBundleAsync(name);
        // Further steps must not report the same failure again.
        Host.Step(3);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Data.Path / name)));
        EXPECT_NE(App().ExitCode(), 0);
    }
}

class Downloads : public Resources {
protected:
    template <class Asset>
    std::shared_ptr<Asset> Download(const std::string& path, const std::string& id) {
        // A receiver stays for later downloads, so it cannot refer to a local.
        const auto received = std::make_shared<std::optional<std::shared_ptr<Asset>>>();
        // The outer optional says whether an answer came at all, the pointer inside whether it
        // brought an asset; a failed download is an answer with null.
        const ResourcesHelper::Receiver<Asset> keep = [received](auto asset) { *received = asset; };
        ResourcesHelper::DownLoad(Service, Server.Url(path), id, keep);
        EXPECT_TRUE(StepUntil(Host, [&] { return received->has_value(); }));
        return received->value();
    }

    LoopbackServer Server;
};

TEST_F(Downloads, AreKeptOnlyWhenTheySucceed) {
    Server.Answer("/horn.wav", "Come back later", 503);
    EXPECT_EQ(Download<AudioClip>("/horn.wav", "the horn"), nullptr);
    // A failed answer must not be stored, or the next request would be served from it.
    EXPECT_FALSE(exists(PathHelper::cachePath()));

    Server.Answer("/horn.wav", Tone(0.25f).ToWav());
    for (int time = 0; time < 2; ++time) EXPECT_EQ(Download<AudioClip>("/horn.wav", "the horn")->Length(), 0.25f);
    // One request for the 503 and one for the first success; the second round came from the cache.
    EXPECT_EQ(Server.Requests().size(), 2u);
    // The folder and the ending come from the address, the file name from the id.
    EXPECT_TRUE(exists(PathHelper::cachePath() / "wav" / "the horn.wav"));
}

TEST_F(Downloads, BecomeSprites) {
    Server.Answer("/flag.png", Image({4, 2}).ToPng());
    EXPECT_EQ(Download<Sprite>("/flag.png", "flag")->Texture->Size(), Vec2i(4, 2));
}

TEST_F(Downloads, NeverLeaveTheCacheFolder) {
    // An id that climbs out, an id that is an absolute path, an ending that is itself a path, and
    // an empty ending with a dot as the id.
    const std::pair<std::string, std::string> escapes[] = {
        {"/horn.wav", "../../horn"}, {"/horn.wav", Data.Path / "horn"}, {"/horn./tmp/x", "horn"}, {"/horn.", "."}};
    for (const auto& [path, id] : escapes) {
        EXPECT_EQ(Download<AudioClip>(path, id), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("download cache")));
    }
    // Each was refused before anything was sent.
    EXPECT_THAT(Server.Requests(), testing::IsEmpty());
}

}  // namespace
