/*
 * Renders real frames and checks them by the colours in the captured picture and by the number of
 * draw calls. The Drawing fixture starts the application with rendering on. DrawFrame() runs a
 * frame and stores the capture in Picture, from which ColorAt() and the tests read, so a change is
 * visible only after another DrawFrame(). Textures are shown through the drawing overlay, which
 * needs no camera, while the tests of the world set one up first. The governor of smoothing is
 * tested by itself, without an application.
 */
#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"
#include "support/SimpleScene.h"

using namespace engine;

namespace {

class Drawing : public EngineTest {
protected:
    // The options come before Restart(), so that the application the tests use is started with
    // rendering on.
    Drawing() {
        Host.Options.Render = true;
        Host.Options.Size = {200, 200};
        Restart();
    }

    void DrawFrame() {
        Host.Step();
        // Checked after each drawn frame and before the capture, so an error is pinned to the
        // frame that caused it.
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        Picture = Shared<Graphics>().Capture();
    }

    /// The colour that was drawn for a point of the world, each channel from 0 to 255.
    Vec3i ColorAt(Vec3 world) const {
        // Screen points count up from the bottom and picture rows down from the top, so y is
        // turned over: a point at 150 of 200 is read from row 50. The point has to lie within the
        // picture.
        const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
        return Picture.At(point.x, Picture.Size.y - point.y);
    }

    /// Draws `texture` over the whole overlay, each of its two pixels stretched over half the picture, for as long as
    /// the object returned is active.
    GameObject& ShowStretched(std::shared_ptr<Texture> texture) {
        const auto sprite = std::make_shared<Sprite>(std::move(texture));
        // At one pixel per unit the texture is 2 by 1 units. Scaled by 100 and 200 and centred on
        // (100, 100), it covers the 200 by 200 overlay, with the middles of its pixels at x = 50
        // and x = 150.
        sprite->PixelsPerUnit = 1;
        GameObject& picture = GameObject::Create("Picture");
        picture.AddComponent<SpriteRenderer>().SetSprite(sprite);
        picture.SetPosition({100, 100, 0});
        picture.SetLocalScale({100, 200, 1});
        // The drawing holds the object by reference and runs in later frames too, so tests
        // deactivate the object rather than destroy it.
        Shared<Graphics>().DrawingOverlay.Add(
            [&picture] { Shared<Graphics>().DrawObject(picture, glm::ortho(0.f, 200.f, 0.f, 200.f)); });
        return picture;
    }

    /// Within the rounding of the driver.
    static bool Near(Image::Pixel pixel, Image::Pixel expected) {
        // The pixels are widened to floats before the subtraction, since a difference of bytes
        // could not go below zero. Each channel may be off by up to 4.
        return glm::all(glm::lessThanEqual(glm::abs(Vec4(pixel) - Vec4(expected)), Vec4(4)));
    }

    Image Picture;
};

TEST_F(Drawing, AThousandSoldiersWithTheirOwnColourAndPoseAreOneCallPerPass) {
    // With a black sky, its light adds nothing to the red or blue that is compared below.
    CameraAbove(40).Owner().AddComponent<Atmosphere>().Light.SkyColor = kBlack;
    // Registers the name as a plain component so that the object can be loaded. The pose is then
    // set by hand through "_vatTime".
    Shared<Assets>().AddComponentType<Component>("GPUAnimation");
    const auto soldier = Shared<Assets>().Open("role").Load<GameObject>("clothes_infantry_gpu.object");
    for (int index = 0; index < 1000; ++index) {
        auto& renderer = GameObject::Instantiate(*soldier).GetComponent<MeshRenderer>();
        // Rows of 40: index 0 stands at (-20, -12) and index 999 at (19, 12). Colour runs with the
        // index from blue to red, so the last row is red and the first blue.
        renderer.Owner().SetPosition({index % 40 - 20, 0, index / 40 - 12});
        for (const char* name : {"_Color", "_DarkColor"})
            renderer.Properties.SetColor(name, {index / 1000.f, 0, 1 - index / 1000.f});
        renderer.Properties.SetFloat("_vatTime", index / 500.f);
    }
    DrawFrame();
    EXPECT_EQ(Shared<Graphics>().ShadowDrawCalls(), 1);
    EXPECT_EQ(Shared<Graphics>().DrawCalls(), 2);

    // Adds up red minus blue at 160 points along a row, so gaps between soldiers and shading do
    // not decide the result.
    const auto rednessOfRow = [&](float z) {
        int redness = 0;
        for (float x = -20; x < 20; x += 0.25f) redness += ColorAt({x, 1, z}).r - ColorAt({x, 1, z}).b;
        return redness;
    };
    EXPECT_GT(rednessOfRow(12), 0);
    EXPECT_LT(rednessOfRow(-12), 0);
}

TEST_F(Drawing, TheSunThrowsACoolShadowAtEitherQuality) {
    for (const char* quality : {"low", "high"}) {
        // The quality is set before the restart so that the application starts with it.
        Settings.Set("render.quality", quality);
        Restart();
        CameraAbove(20);
        // The sun shines down at 45 degrees towards positive x, so the roof at height 4 throws its
        // shadow 4 units to the side, onto (4, 0, 0).
        GameObject::Create("Light").AddComponent<Atmosphere>().Light.SunAngles = {45, 90, 0};
        Place(Plate(40), MaterialOf("lit"));
        MeshRenderer& roof = Place(Plate(2), MaterialOf("lit"), kUp * 4.f);
        DrawFrame();
        const Vec3i shade = ColorAt({4, 0, 0});
        EXPECT_LT(shade.r, 190) << quality;
        EXPECT_GT(shade.b, shade.r) << quality;
        // The ground on the far side of the roof, the roof's own top, which must not shadow
        // itself, and ground far from the shadow.
        for (const Vec3 sunny : {Vec3(-4, 0, 0), Vec3(0, 4, 0), Vec3(11, 0, 11)})
            EXPECT_GT(ColorAt(sunny).r, 240) << quality;

        roof.CastsShadows = false;
        DrawFrame();
        EXPECT_GT(ColorAt({4, 0, 0}).r, 240) << quality;
    }
}

TEST_F(Drawing, ShadowsRestWhileNothingMovesAndFollowWhatDoes) {
    CameraAbove(20);
    MeshRenderer& roof = Place(Plate(2), MaterialOf("lit"), kUp * 4.f);
    // Draws a frame and tells whether anything was drawn into the shadows in it.
    const auto redraws = [&] {
        DrawFrame();
        return Shared<Graphics>().ShadowDrawCalls() > 0;
    };
    // Three ways in which a shadow goes stale: an object moves, a mesh changes its shape, or the
    // camera sees a different part of the world.
    const Action changes[] = {[&] { roof.Owner().Translate(kRight); },
                              [&] { roof.Mesh->EditVertices()[0].Position.y = 1; },
                              [] { Camera::Main()->FieldOfView = 40; }};
    EXPECT_TRUE(redraws());
    for (const Action& change : changes) {
        // One frame after a change must be enough to settle, so the frame that follows draws no
        // shadows.
        EXPECT_FALSE(redraws());
        change();
        EXPECT_TRUE(redraws());
    }
}

TEST_F(Drawing, TheFieldDimsAroundTheTowerThatIsSingledOut) {
    CameraAbove(20);
    const auto material = MaterialOf("lit");
    Place(Plate(4), material, kRight * -4.f);
    // A material of its own keeps the keywords set below from reaching the other plate, which
    // shares the original.
    Material& chosen = Place(Plate(4), material, kRight * 4.f).OwnMaterial();
    ShaderGlobals().EnableKeyword("GLOBAL_COLOR_DARK");
    // The global keyword applies to both plates. Turning it off on the material itself must win
    // over the global setting.
    chosen.DisableKeyword("GLOBAL_COLOR_DARK");
    chosen.EnableKeyword("GLOBAL_COLOR_LIGHT");
    DrawFrame();
    EXPECT_LT(ColorAt(kRight * -4.f).r, 120);
    EXPECT_GT(ColorAt(kRight * 4.f).r, 240);
}

TEST_F(Drawing, TheFingersTrailShowsOverTheWindowsWithoutACamera) {
    GameObject& finger =
        GameObject::Instantiate(*Shared<Assets>().Open("uieffect").Load<GameObject>("TouchEffect.object"));
    Shared<Graphics>().DrawingOverlay.Add(
        [&] { Shared<Graphics>().DrawObject(finger, glm::ortho(0.f, 200.f, 0.f, 200.f)); });
    // A trail needs several positions to stretch between. The point checked at x = 100 lies on the
    // path, behind the finger, which has moved on to 160.
    for (const float x : {40, 100, 160}) {
        finger.SetPosition({x, 150, 0});
        DrawFrame();
    }
    // The overlay's y counts from the bottom, so the trail at 150 is found in row 200 - 150 = 50,
    // while row 150 stays background.
    EXPECT_EQ(Picture.At(100, 50), Image::Pixel(255));
    EXPECT_EQ(Picture.At(100, 150), Image::Pixel(0, 0, 0, 255));

    Host.SaveScreenshot(Data.Path / "shot.png");
    // The saved file decodes to exactly the captured pixels, with no tolerance.
    EXPECT_TRUE(Image::Decode(ReadFile(Data.Path / "shot.png")).Pixels == Picture.Pixels);
}

TEST_F(Drawing, ATextureShowsWhatWasWrittenBeforeAndAfterItReachedTheCard) {
    // Created without pixels. The first write comes before the texture has been drawn, the second
    // after, and these take effect at different times.
    const auto texture = std::make_shared<Texture>(Vec2i(2, 1), TextureFormat::Rgba8, nullptr);
    ShowStretched(texture);
    const Image::Pixel red(255, 0, 0, 255), green(0, 255, 0, 255), black(0, 0, 0, 255);

    texture->Write({0, 0}, {1, 1}, &red);
    DrawFrame();
    EXPECT_PRED2(Near, Picture.At(50, 100), red);
    EXPECT_PRED2(Near, Picture.At(150, 100), black) << "what was never written is clear";

    texture->Write({1, 0}, {1, 1}, &green);
    DrawFrame();
    EXPECT_PRED2(Near, Picture.At(50, 100), red);
    EXPECT_PRED2(Near, Picture.At(150, 100), green);
}

TEST_F(Drawing, APictureFileIsDecodedWhenFirstDrawnAndPremultiplied) {
    Image file({2, 1});
    file.Pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}};
    const auto texture = Texture::FromFile(file.ToPng());
    // Asked before anything is drawn, so the answer cannot wait for the pixels to be decoded.
    EXPECT_EQ(texture->Size(), Vec2i(2, 1)) << "the size comes from the file's header";
    ShowStretched(texture);

    DrawFrame();
    EXPECT_PRED2(Near, Picture.At(50, 100), Image::Pixel(255, 0, 0, 255));
    // Green 255 at alpha 128 premultiplies to 128, and over black that value stays.
    EXPECT_PRED2(Near, Picture.At(150, 100), Image::Pixel(0, 128, 0, 255)) << "half green over black";

    const Image::Pixel blue(0, 0, 255, 255);
    // Writing one pixel must keep the decoded neighbour, premultiplied as it was.
    texture->Write({0, 0}, {1, 1}, &blue);
    DrawFrame();
    EXPECT_PRED2(Near, Picture.At(50, 100), blue);
    EXPECT_PRED2(Near, Picture.At(150, 100), Image::Pixel(0, 128, 0, 255));
}

/// A texture that can read its file again gives its pixels back once it has not been drawn for two seconds and a few
/// drawn frames, however few frames were drawn in that time, and reads the file when it is drawn again. One that was
/// written to since it left its file keeps its pixels.
TEST_F(Drawing, ATextureGivesBackItsPixelsWhenOthersAreDrawnWithoutItAndReadsItsFileAgain) {
    Image file({2, 1});
    file.Pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}};
    const Image::Pixel blue(0, 0, 255, 255);
    struct Case {
        const char* What;
        std::vector<int> Steps;  ///< Each runs so many frames and draws the last.
        bool IsAnotherDrawn;     ///< Another texture that is given back when undrawn, meanwhile.
        bool IsWritten;
        bool IsGivenBack;
    };
    // The steps are counts of frames. 100 single frames stay within two seconds, 600 pass them but
    // draw one frame only, and 60 + 60 + 6 + 6 = 132 pass them with four drawn. The last two cases
    // repeat that third timing and change a single condition each.
    const Case cases[] = {
        {"drawn frames within two seconds", std::vector<int>(100, 1), true, false, false},
        {"one drawn frame after a long gap", {600}, true, false, false},
        {"two seconds and a few drawn frames", {60, 60, 6, 6}, true, false, true},
        {"nothing of its kind drawn meanwhile", {60, 60, 6, 6}, false, false, false},
        {"written to", {60, 60, 6, 6}, true, true, false},
    };
    const auto watched = [&file](int* reads) {
        // The first content is passed in directly and not counted, so the counter shows only later
        // readings of the file. The counter and the file are held by address and must outlive the
        // drawing of the texture.
        auto texture = Texture::FromFile(file.ToPng(), {TextureFilter::Nearest}, [&file, reads] {
            ++*reads;
            return file.ToPng();
        });
        Shared<Graphics>().GiveBackWhenUndrawn(texture);
        return texture;
    };
    for (const Case& test : cases) {
        // Clears the overlay, the clock and the textures of the case before.
        Restart();
        int reads = 0, otherReads = 0;
        GameObject& other = ShowStretched(watched(&otherReads));
        // Inactive from the start, this one is not drawn at all in the case where nothing of its
        // kind is.
        other.SetActive(test.IsAnotherDrawn);
        const auto texture = watched(&reads);
        GameObject& picture = ShowStretched(texture);
        // Puts the watched texture on the card before it is written to or hidden, so there is
        // something to give back.
        DrawFrame();
        if (test.IsWritten) texture->Write({0, 0}, {1, 1}, &blue);
        picture.SetActive(false);
        for (const int frames : test.Steps) Host.Step(frames);
        picture.SetActive(true);
        DrawFrame();
        EXPECT_EQ(reads, test.IsGivenBack ? 1 : 0) << test.What;
        EXPECT_EQ(otherReads, 0) << test.What;
        // Whether the pixels were kept or read again, the picture must be the same. A written
        // texture must show blue, which a reading of the file would lose.
        EXPECT_PRED2(Near, Picture.At(50, 100), test.IsWritten ? blue : file.Pixels[0]) << test.What;
        EXPECT_PRED2(Near, Picture.At(150, 100), file.Pixels[1]) << test.What;
    }
}

TEST_F(Drawing, EveryShippedEffectAndLineLoadsAndDraws) {
    CameraAbove(30);
    for (const char* name : {"uieffect", "lines"}) {
        Archive& archive = Shared<Assets>().Open(name);
        for (const std::string& file : archive.Files()) {
            if (file.ends_with(".object")) GameObject::Instantiate(*archive.Load<GameObject>(file));
        }
    }
    // Gives the effects half a second to emit before the one frame that is checked.
    Host.Run(0.5);
    DrawFrame();
    EXPECT_GT(Shared<Graphics>().DrawCalls(), 0);
}

TEST_F(Drawing, ALowerResolutionNeverGoesBelow750PixelsOrTheScreen) {
    for (const auto& [screen, expected] : {std::pair(450, 450), std::pair(800, 750), std::pair(1500, 1200)}) {
        Host.Options.Size = {screen, 2 * screen};
        // At 0.8 a screen of 450 asks for 360 and is held at its own 450, 800 asks for 640 and is
        // raised to 750, and 1500 gets its 1200. The height follows in proportion.
        App().Screen.RenderResolution = Vec2(Host.Options.Size) * 0.8f;
        EXPECT_EQ(Shared<Graphics>().PictureSize(), Vec2i(expected, 2 * expected));
    }
}

TEST(Smoothing, SurvivesAHitchYieldsToASlowSpellAndComesBack) {
    SmoothingGovernor governor;
    // The governor is shared by the calls, so each expectation continues from the state the one
    // before left.
    const auto allowsAfter = [&](int frames, float seconds) {
        while (frames-- > 0) governor.Observe(seconds, 60);
        return governor.AllowsSmoothing();
    };
    EXPECT_TRUE(allowsAfter(2, 0.05f));
    // 60 frames of 22 ms are about 1.3 s below the wanted 60 a second, a lasting slowness rather
    // than a hitch.
    EXPECT_FALSE(allowsAfter(60, 0.022f));
    EXPECT_FALSE(allowsAfter(300, 1 / 60.f));
    // The 5 s of good frames above were not enough. Another 10 s bring smoothing back, so it does
    // not flicker on and off at the limit.
    EXPECT_TRUE(allowsAfter(600, 1 / 60.f));
}

}  // namespace
