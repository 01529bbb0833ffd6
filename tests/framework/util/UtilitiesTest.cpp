/*
 * Checks weighted draws, seeded shuffles and folder copies against the test's own engine and data
 * folder.
 */
#include "engine/core/Files.h"
#include "framework/util/FileHelper.h"
#include "framework/util/IdGenerate.h"
#include "framework/util/ListHelper.h"
#include "support/EngineTest.h"

using namespace Pellory;
using testing::ElementsAre;

namespace {

using Utilities = EngineTest;

TEST_F(Utilities, DrawsFollowTheirWeights) {
    const std::vector<RandomHelper::WeightRow> rows = {{1, 0}, {2, 1}, {3, 3}};
    std::map<int, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) ++drawn[RandomHelper::RandomByWeight(rows)];
    EXPECT_EQ(drawn[1], 0);
    // The weights add up to 4, so id 2 is due in a quarter of the 4000 draws; the standard
    // deviation is about 27, which makes 100 a wide margin.
    EXPECT_NEAR(drawn[2], 1000, 100);
    // With no weight at all, the first row's id comes back.
    EXPECT_EQ(RandomHelper::RandomByWeight(std::vector<std::string>{"7:0", "8:0"}), 7);
}

TEST_F(Utilities, EveryRunOfASeedShufflesAndCountsAlike) {
    const auto shuffle = [] {
        EXPECT_EQ(IdGenerate::GenerateGameId(), 1);
        std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
        return ListHelper::RandomSortList(list);
    };
    const std::vector<int> first = shuffle();
    EXPECT_THAT(first, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    Restart();
    EXPECT_EQ(shuffle(), first);
    // The new seed has to be set before Restart(), which begins the run that uses it.
    ++Host.Options.Seed;
    Restart();
    EXPECT_NE(shuffle(), first);
}

TEST_F(Utilities, CopiesAFolderBesideItselfButNotIntoItself) {
    engine::ReplaceFile(Data.Path / "save/old/file", "gold");
    // The path resolves to save/inner, inside the source, and must be refused; save2 merely begins
    // with the same letters and must pass.
    EXPECT_ANY_THROW(FileHelper::CopyDirectory(Data.Path / "save", Data.Path / "other/../save/inner"));
    FileHelper::CopyDirectory(Data.Path / "save", Data.Path / "save2");
    FileHelper::CleanDirectory(Data.Path / "save");
    std::vector<std::filesystem::path> files;
    FileHelper::GetAllFiles(files, Data.Path);
    EXPECT_THAT(files, ElementsAre(Data.Path / "save2/old/file"));
    EXPECT_ANY_THROW(FileHelper::CheckPath(Data.Path / "missing", false));
}

}  // namespace
