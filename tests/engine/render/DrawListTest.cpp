/*
 * Checks how the draw list groups renderers into batches, which ones it leaves out and what order
 * their instances take. A test places renderers in the scene, changes them and asks Batches(),
 * which has the shared Graphics build the list anew. It then compares the number of batches with
 * the instance data read through RedsOf(). A distinct red value serves as the name of a renderer,
 * so a list of reds shows both who is drawn and in which place. Destroyed objects need a
 * Host.Step() before the list is asked again.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/SimpleScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class Batching : public EngineTest {
protected:
    // Each call builds the list again, so a change made between two calls shows in the second
    // without a frame being run.
    static const std::vector<Batch*>& Batches() { return Shared<Graphics>().BuildDrawList().Batches(); }

    /// The first instanced property of every instance, which is "_Color" in all shaders.
    static std::vector<float> RedsOf(const Batch& batch) {
        std::vector<float> reds;
        for (std::size_t index = 0; index < batch.Count; ++index) {
            // An instance takes Stride vectors, first the rows of its matrix and then its
            // properties. The red of instance 2 thus lies at 2 * Stride + kMatrixRows.
            reds.push_back(batch.Instances()[index * batch.Stride + Shader::kMatrixRows].r);
        }
        return reds;
    }
};

TEST_F(Batching, OwnMaterialsShareACallUntilTheyDifferInMoreThanInstancedValues) {
    const auto mesh = Plate(1);
    const auto shared = MaterialOf("lit");
    Place(mesh, shared);
    MeshRenderer& tinted = Place(mesh, shared);
    tinted.OwnMaterial().SetColor("_Color", {0.5f});
    // The clone starts with the tint of 0.5 and then gets a material of its own, so writing 0.75
    // leaves the original at 0.5.
    MeshRenderer& copy = GameObject::Instantiate(tinted.Owner()).GetComponent<MeshRenderer>();
    copy.OwnMaterial().SetColor("_Color", {0.75f});
    // This clone carries the 0.5 in its material, but the value in Properties wins and 0.25 is
    // drawn.
    GameObject::Instantiate(tinted.Owner()).GetComponent<MeshRenderer>().Properties.SetColor("_Color", {0.25f});
    ASSERT_EQ(Batches().size(), 1);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(1, 0.5f, 0.75f, 0.25f));

    // A keyword is not an instanced value, so these two leave the common batch. They still agree
    // with each other, which makes two batches of two and not three.
    tinted.OwnMaterial().EnableKeyword("GLOBAL_COLOR_DARK");
    copy.OwnMaterial().EnableKeyword("GLOBAL_COLOR_DARK");
    EXPECT_EQ(Batches().size(), 2);
    EXPECT_FALSE(shared->IsKeywordEnabled("GLOBAL_COLOR_DARK"));
}

TEST_F(Batching, LeavesOutWhatIsOffDestroyedOrInTheWindows) {
    const auto mesh = Plate(1);
    const auto material = MaterialOf("lit");
    Place(mesh, material).SetEnabled(false);
    Place(mesh, material).Owner().SetLayer(NameToLayer("UI"));
    // A mesh and a material of its own would give this one a batch to itself, so the count of 1
    // below is this renderer alone.
    MeshRenderer& doomed = Place(Plate(2), MaterialOf("lit"));
    EXPECT_EQ(Batches().size(), 1);
    doomed.Owner().Destroy();
    // Destroy() takes effect at the end of a frame, so the list is asked only after one has run.
    Host.Step();
    EXPECT_EQ(Batches().size(), 0);
}

TEST_F(Batching, LinesOfAnyColourAreOneCallInTheirSortingOrder) {
    const auto material = MaterialOf("line");
    // Created out of order on purpose: the reds are order / 2, so sorting must turn 1, 0, 0.5 into
    // 0, 0.5, 1.
    for (const int order : {2, 0, 1}) {
        auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
        line.SetSharedMaterial(material);
        line.Positions = {Vec3(0), kForward};
        line.SortingOrder = order;
        line.OwnMaterial().SetColor("_Color", {order / 2.f});
        line.OwnMaterial().SetTextureScale("_MainTex", {order, 1});
        // Only the middle line has the keyword, and the texture scales differ too, yet neither may
        // split the call.
        line.OwnMaterial().SetKeyword("_VFX_ICE", order == 1);
    }
    ASSERT_EQ(Batches().size(), 1);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(0, 0.5f, 1));
}

TEST_F(Batching, ASlicedSpriteStretchesOnlyItsMiddle) {
    const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Image({100, 100})));
    // A border on the left and right only cuts the sprite into three slices. 25 pixels come to
    // 0.25 units, so of the width of 4 the middle gets 4 - 2 * 0.25 = 3.5.
    sprite->Border = {25, 0};
    auto& renderer = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SlicedSize = Vec2(4, 2);
    const Batch& batch = *Batches().at(0);
    std::vector<float> widths;
    for (std::size_t slice = 0; slice < batch.Count; ++slice)
        widths.push_back(batch.Instances()[slice * batch.Stride].x);
    EXPECT_THAT(widths, ElementsAre(0.25f, 3.5f, 0.25f));
}

/// The list drops the batches of a crowd that has gone, and those who come after find batches of their own.
TEST_F(Batching, BatchesOfAGoneCrowdAreDroppedAndNewOnesFoundAgain) {
    const auto material = MaterialOf("lit");
    const auto stays = Plate(1);
    Place(stays, material);
    std::vector<Ref<GameObject>> crowd;
    // Plate(2) is called anew for each object, so no two share a mesh and the crowd makes 600
    // batches beside the one that stays.
    for (int index = 0; index < 600; ++index) crowd.push_back(&Place(Plate(2), material).Owner());
    EXPECT_EQ(Batches().size(), 601);
    for (const Ref<GameObject>& object : crowd) object->Destroy();
    Host.Step();
    ASSERT_EQ(Batches().size(), 1);

    Place(stays, material);
    Place(Plate(3), material);
    ASSERT_EQ(Batches().size(), 2);
    // The batch of the mesh that stayed takes in the newcomer and counts 2, while the new mesh
    // gets a batch of 1.
    for (const Batch* batch : Batches()) EXPECT_EQ(batch->Count, batch->Mesh == stays.get() ? 2 : 1);
}

/// Members come and go in any order, and the list of a crowd keeps only those that run, in their places.
TEST_F(Batching, ARendererOfACrowdIsDrawnOnceWhileItRunsAndAsItIsNow) {
    const auto mesh = Plate(1);
    const auto material = MaterialOf("lit");
    std::vector<MeshRenderer*> renderers;
    for (const float red : {0.1f, 0.2f, 0.3f, 0.4f}) {
        MeshRenderer& renderer = Place(mesh, material);
        renderer.Properties.SetColor("_Color", {red});
        // The first renderer stays outside the crowd, which must not keep it from sharing the
        // batch with the three members.
        renderer.SetCrowded(red != 0.1f);
        renderers.push_back(&renderer);
    }
    ASSERT_EQ(Batches().size(), 1);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));

    renderers[1]->SetEnabled(false);         // The last member takes its place,
    renderers[3]->Owner().SetActive(false);  // and then leaves it in turn.
    // Values and positions changed after joining must reach the list without the member being
    // registered again.
    renderers[2]->Properties.SetColor("_Color", {0.35f});
    renderers[2]->Owner().SetPosition({5, 0, 0});
    ASSERT_EQ(Batches().size(), 1);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(0.1f, 0.35f));
    EXPECT_EQ(Batches()[0]->Instances()[Batches()[0]->Stride].w, 5);  // The first row ends with x.

    // Coming back puts the renderer behind those already there, so its 0.2 now follows 0.35.
    renderers[1]->SetEnabled(true);
    // The layer changes while the object is inactive, so on its return it must be judged by the
    // new layer and left out.
    renderers[3]->Owner().SetLayer(NameToLayer("UI"));
    renderers[3]->Owner().SetActive(true);
    // Leaving the crowd while running must neither lose the renderer nor draw it twice: 0.35
    // appears exactly once below.
    renderers[2]->SetCrowded(false);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(0.1f, 0.35f, 0.2f));

    // Regroup() follows the assignment because this renderer is a member of the crowd. Once
    // regrouped it cannot share a call with renderers that cast shadows, hence the second batch.
    renderers[1]->CastsShadows = false;
    renderers[1]->Regroup();
    EXPECT_EQ(Batches().size(), 2);
    renderers[1]->Owner().Destroy();
    Host.Step();
    EXPECT_EQ(Batches().size(), 1);
}

/// Members of a crowd draw alike only in the same materials, and of those only the ones that the mesh's parts use.
TEST_F(Batching, MembersOfACrowdDrawAlikeInTheMaterialsOfTheirMeshsParts) {
    const auto mesh = Plate(1);
    const auto light = MaterialOf("lit");
    const auto dark = MaterialOf("lit");
    dark->EnableKeyword("GLOBAL_COLOR_DARK");
    // The plate draws with the first material alone, so the second entry of a list must not count.
    // The lists {light} and {light, dark} fall together, as do {dark} and {dark, light}, giving
    // two batches of two.
    for (const std::vector<std::shared_ptr<Material>>& materials :
         {std::vector{light}, std::vector{light, dark}, std::vector{dark}, std::vector{dark, light}}) {
        MeshRenderer& renderer = Place(mesh, light);
        renderer.SetSharedMaterials(materials);
        renderer.SetCrowded(true);
    }
    std::vector<std::pair<const Material*, std::size_t>> batches;
    for (const Batch* batch : Batches()) batches.emplace_back(batch->Material, batch->Count);
    EXPECT_THAT(batches, UnorderedElementsAre(Pair(light.get(), 2), Pair(dark.get(), 2)));
}

TEST_F(Batching, ATransparentRendererOfACrowdKeepsItsPlaceInTheSortingOrder) {
    const auto mesh = Plate(1);
    const auto material = MaterialOf("sprite");
    // The crowd member comes first but sorts last. If the crowd were simply put before or after
    // the others by arrival, the reds would be 0.5, 0 instead of 0, 0.5.
    for (const int order : {1, 0}) {
        MeshRenderer& renderer = Place(mesh, material);
        renderer.SortingOrder = order;
        renderer.Properties.SetColor("_Color", {order / 2.f});
        renderer.SetCrowded(order == 1);
    }
    ASSERT_EQ(Batches().size(), 1);
    EXPECT_THAT(RedsOf(*Batches()[0]), ElementsAre(0, 0.5f));
}

}  // namespace
