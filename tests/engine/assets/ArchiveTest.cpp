/*
 * Opens one archive of shaders in two ways, at once and in the background, and compares what it
 * answers with the bytes that ReadArchiveFile takes straight from the file.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Shader.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Archives = EngineTest;

/// Loading gives up the bytes that made an asset; reading them afterwards, or unpacking them again, still answers what
/// the file holds.
TEST_F(Archives, AFileCanBeReadAfterItsAssetWasMadeWhetherOpenedAtOnceOrInTheBackground) {
    const std::string file = "lit.shader";
    const std::string bytes = ReadArchiveFile(Host.Device().AssetFolder / "shaders", file);
    ASSERT_FALSE(bytes.empty());
    Assets& assets = Shared<Assets>();
    for (const bool inTheBackground : {false, true}) {
        // Closed first, so that each round opens the archive anew and the second is not handed the
        // one from the first.
        assets.Close("shaders");
        Archive& archive = inTheBackground ? assets.OpenAsync("shaders").Take() : assets.Open("shaders");
        const auto shader = archive.Load<Shader>(file);
        EXPECT_EQ(archive.Read(file), bytes) << inTheBackground;
        EXPECT_EQ(archive.Rereader(file)(), bytes) << "unpacked afresh";
        // Pointers are compared here: a second load must give the same object, not an equal copy.
        EXPECT_EQ(archive.Load<Shader>(file), shader) << "the asset is kept";
        EXPECT_EQ(archive.Find<Shader>("lit"), shader);
    }
    EXPECT_THROW(ReadArchiveFile(Host.Device().AssetFolder / "shaders", "missing.shader"), FatalError);
    EXPECT_THROW(assets.Open("shaders").Rereader("missing.shader"), FatalError);
}

}  // namespace
