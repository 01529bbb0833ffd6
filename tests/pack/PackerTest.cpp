/*
 * Packs two small folders into one archive on disk and reads the result back through the engine's
 * own Assets. The fixture writes the sources into a temporary folder, and the engine's asset
 * folder is the one the packer writes to. Calling Pack again in the same test shows which steps
 * run anew.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "pack/Packer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two steps that copy one folder each into the same archive.
class Packing : public EngineTest {
protected:
    Packing() {
        Host.Options.Device.AssetFolder = Data.Path / "assets";
        ReplaceFile(Data.Path / "towers/Tower.object",
                    R"({"Tag": "House", "Children": [{"BoxCollider": {"Size": [2, 3, 2]}}]})");
        ReplaceFile(Data.Path / "notes/a.txt", "first");
    }

    std::vector<std::string> Pack() {
        // The step's function runs after this lambda has returned, so it holds its own copy of the
        // folder's name.
        const auto copying = [](std::string folder) {
            return pack::Step{folder, {folder}, [folder](pack::Job& job) {
                                  for (const auto& file : job.Sources(folder))
                                      job.Add("box", file.filename(), ReadFile(file));
                              }};
        };
        return pack::Pack({copying("towers"), copying("notes")}, Data.Path, Data.Path);
    }
};

TEST_F(Packing, RunsOnlyTheStepsWhoseSourcesChanged) {
    EXPECT_THAT(Pack(), ElementsAre("towers", "notes"));
    EXPECT_THAT(Pack(), ElementsAre());
    // The text stays the same and just the name changes, which must still count as a change.
    std::filesystem::rename(Data.Path / "notes/a.txt", Data.Path / "notes/b.txt");
    EXPECT_THAT(Pack(), ElementsAre("notes"));

    Archive& archive = Shared<Assets>().OpenAsync("box").Take();
    // The step for towers was skipped in the last run, yet its entry is still there, while a.txt
    // went away with its source. A shared archive therefore keeps what the other steps put into
    // it.
    EXPECT_THAT(archive.Files(), ElementsAre("Tower.object", "b.txt"));
    const GameObject& tower = GameObject::Instantiate(*archive.Find<GameObject>("Tower"));
    EXPECT_EQ(tower.Tag, "House");
    EXPECT_TRUE(tower.FindComponentInChildren<BoxCollider>()->IsRunning());
    EXPECT_EQ(tower.FindComponentInChildren<BoxCollider>()->Size, Vec3(2, 3, 2));
}

TEST_F(Packing, ADamagedArchiveIsOneErrorThatNamesItAndEndsTheRun) {
    Pack();
    std::string bytes = ReadFile(Data.Path / "assets/box");
    // Flips one bit and leaves the length alone, so the damage can be told from the content only.
    bytes[50] ^= 1;
    ReplaceFile(Data.Path / "assets/box", bytes);
    // Opening the archive twice must still leave a single error.
    for (int tries = 0; tries < 2; ++tries) Guarded([] { Shared<Assets>().Open("box"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("assets/box is damaged")));
    EXPECT_NE(App().ExitCode(), 0);
}

}  // namespace
