/*
 * Renders small layouts through the real graphics and checks the pixels that come back. A test
 * builds its panel with Show or Mount, steps the host so that a frame is drawn, then captures that
 * frame and samples it, compares it whole or counts its blurred pixels. Draw calls are read after
 * the same step, so they belong to the frame just looked at. The last two tests also drive an
 * Atlas directly, where the test itself supplies the clock and no frame is needed. Positions in
 * the layouts are root units and positions in a capture are pixels, so the ratio between the two
 * has to be worked out for each window size.
 */
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/DebugLabel.h"
#include "engine/widgets/WidgetTest.h"
#include "engine/widgets/WorldPanel.h"
#include "engine/widgets/drawing/Atlas.h"
#include "engine/widgets/layout/Picture.h"

using namespace engine;

namespace {

class WidgetDrawing : public WidgetTest {
protected:
    // Rendering and size are host options that are in force only after Restart, so a test that
    // needs another window sets Size and restarts too. At 375 pixels the root is still 750 units
    // wide, which makes one pixel two units.
    WidgetDrawing() {
        Host.Options.Render = true;
        Host.Options.Size = {375, 700};
        Restart();
    }

    /// How many pixels in that band of rows are neither black nor red: the length of its edges times their width.
    static int SoftPixels(const Image& picture, int top, int bottom) {
        // Both limits are exclusive: a red value of 40 or less counts as black and 215 or more as
        // full red, so 41 to 214 is soft. Red alone decides, which holds only for pictures made of
        // red on black.
        constexpr int kDark = 40, kFull = 215;
        int soft = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < picture.Size.x; ++x) soft += picture.At(x, y).r > kDark && picture.At(x, y).r < kFull;
        }
        return soft;
    }

    /// The colours that the next frame has at these points of the root.
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        // The step comes first so that changes made since the last frame are in the picture, and
        // so that DrawCalls read afterwards speaks of this same frame.
        Host.Step();
        const Image picture = Shared<Graphics>().Capture();
        std::string colors;
        for (const Vec2i point : points) {
            // Halving turns root units into pixels and fits only the fixture's 375 pixel width:
            // the point 390,50 reads pixel 195,25.
            const Image::Pixel pixel = picture.At(point.x / 2, point.y / 2);
            // Keeping the upper four bits of each channel hides small rounding differences: 244
            // and 255 both print as F. Each colour ends in a space, also the last one, so expected
            // strings need it too.
            colors += fmt::format("{:X}{:X}{:X} ", pixel.r / 16, pixel.g / 16, pixel.b / 16);
        }
        return colors;
    }
};

}  // namespace

TEST_F(WidgetDrawing, KeepsBordersAndHonoursFillsClipsHolesAndGrey) {
    Show(R"(<component>
        <image src="frame" size="400,100"/>
        <progress pos="0,100" size="400,20" value="25"><image name="bar" src="red" size="fill,fill"/></progress>
        <image src="red" pos="0,200" size="100" fill="clock" amount="0.25"/>
        <group pos="0,300" size="100" clip="true"><image src="red" size="400,100" grey="true"/></group>
        <group pos="0,400" size="200" hole="Hole"><graph color="#00FF00"/><graph name="Hole" ellipse="true"/></group>
    </component>)");
    // The frame is stretched to 400 by 100, yet its rim keeps its width: 2 and 398 are on the red
    // rim, 8 and 390 already on the blue inside, and 402 is past the picture.
    EXPECT_EQ(ColorsAt({{2, 50}, {8, 50}, {390, 50}, {398, 98}, {402, 50}}), "F00 00F 00F F00 000 ");
    // A value of 25 leaves a quarter of the 400 units, so the bar ends at 100, between the two
    // points.
    EXPECT_EQ(ColorsAt({{96, 110}, {104, 110}}), "F00 000 ");
    // A clock fill turns from the top about the centre at 50,250. A quarter therefore covers the
    // upper right, while the lower right and the upper left stay empty.
    EXPECT_EQ(ColorsAt({{90, 210}, {90, 290}, {10, 210}}), "F00 000 000 ");
    // The picture is 400 wide but its group cuts it off at 100. Red turned grey has equal channels
    // of its brightness, about 76 of 255, which prints as 4.
    EXPECT_EQ(ColorsAt({{96, 350}, {104, 350}}), "444 000 ");
    // The ellipse is cut out of the green square: the corner at 10,410 lies outside it and stays
    // green, the centre at 100,500 shows the black behind.
    EXPECT_EQ(ColorsAt({{10, 410}, {100, 500}}), "0F0 000 ");
}

TEST_F(WidgetDrawing, KeepsPicturesAndTextsSharpAtEveryWindowSize) {
    // These widths give 0.5, 1, 2 and 4 pixels per unit. A picture or glyph made once and
    // stretched would pass at one of them and blur at a larger one.
    for (const int width : {375, 750, 1500, 3000}) {
        Host.Options.Size = {width, 2 * width};
        Restart();
        Show(R"(<component>
            <image src="dot" size="300,300"/>
            <text text="I" fontSize="300" color="#FF0000" pos="0,300" size="300,400"/>
        </component>)",
             {{"dot.svg", R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#FF0000"/></svg>)"}});
        Host.Step();
        const Image picture = Shared<Graphics>().Capture();
        const float pixelsPerUnit = static_cast<float>(width) / 750;
        // Dividing the count by the pixels per unit turns it into a length in root units, so one
        // limit serves all four windows. At 3000 pixels the dot's rim of about 942 units may have
        // fewer than 3770 soft pixels.
        const auto band = [&](int top, int bottom) {
            return SoftPixels(picture, static_cast<int>(top * pixelsPerUnit),
                              static_cast<int>(bottom * pixelsPerUnit)) /
                   pixelsPerUnit;
        };
        // A sharp edge is at most one soft pixel wide: fewer of them than the rim of the dot or the letter is long.
        constexpr float kRimOfTheDot = 3.1416f * 300, kRimOfTheLetter = 2 * (60 + 220);
        EXPECT_LT(band(0, 300), kRimOfTheDot) << width;
        EXPECT_LT(band(300, 700), kRimOfTheLetter) << width;
    }
}

TEST_F(WidgetDrawing, APictureOfTheScreenShowsTheDebugLabelsOfItsFrame) {
    /// Writes a label in every update, as a frame-rate counter does.
    struct Counter : Component {
        void Update() override { DrawDebugLabel({{0, 0}, {200, 100}}, "60", 80, kWhite); }
    };
    // Blank means that every pixel is opaque black, so a single lit pixel makes a picture not
    // blank.
    const auto isBlank = [](const Image& picture) {
        return std::ranges::count(picture.Pixels, Image::Pixel(0, 0, 0, 255)) == std::ssize(picture.Pixels);
    };
    GameObject& counter = GameObject::Create("Counter");
    counter.AddComponent<Counter>();
    Host.Step(2);
    const Image frame = Shared<Graphics>().Capture();
    // Without ink in the frame, the comparison with the screenshot below could succeed on two
    // black pictures.
    ASSERT_FALSE(isBlank(frame));
    Host.SaveScreenshot(Data.Path / "shot.png");
    EXPECT_TRUE(Image::Decode(ReadFile(Data.Path / "shot.png")).Pixels == frame.Pixels);

    // An inactive object gets no Update, so nothing writes the label again and the next frame has
    // to be empty.
    counter.SetActive(false);
    Host.Step();
    EXPECT_TRUE(isBlank(Shared<Graphics>().Capture())) << "a label lasts one frame";
}

TEST_F(WidgetDrawing, ServesLabelsInTheWorldAndTheStageWithOneCall) {
    ArchiveFiles files;
    files["Tag.xml"] = R"(<component size="80" pivot="bottom">
        <image src="red" size="fill,fill"/><text text="12" outline="3" anchor="top" size="fill,30"/></component>)";
    Show(R"(<use src="Btn" title="Pause" icon="frame"/>)", std::move(files));
    GameObject::Create("Camera").AddComponent<Camera>();
    // Three panels and the button on the stage must share one draw call, though they mix plain
    // pictures, outlined text and a framed icon. The middle tower stands straight ahead and so
    // lands in the middle of the screen, at 375,700.
    for (const float x : {-3.0f, 0.0f, 3.0f}) {
        GameObject& tower = GameObject::Create("Tower");
        tower.SetPosition({x, 0, 30});
        tower.AddComponent<WorldPanel>().Address = "ui://Test/Tag";
    }
    // The sky is sampled far from the tags and the button, so that the test need not know its
    // colour.
    const std::string sky = ColorsAt({{375, 1300}});
    // With its pivot at the bottom the tag stands on the tower's point: 690 is on its red, below
    // the text that hangs from its top edge, and 710 is already sky.
    EXPECT_EQ(ColorsAt({{375, 690}, {375, 710}}), "F00 " + sky);
    EXPECT_EQ(Shared<Graphics>().DrawCalls(), 1);
}

TEST_F(WidgetDrawing, APanelLeansWithTheWorldOnlyWhenItIsToldTo) {
    Mount("<component/>", {{"Tag.xml", R"(<component size="80" pivot="bottom">
        <image src="red" size="fill,fill"/></component>)"}});
    GameObject& camera = GameObject::Create("Camera");
    // The camera looks straight down from a height of 30, which puts the tower at -4 in the left
    // half of the picture and the one at 4 in the right half.
    camera.SetPosition({0, 30, 0});
    camera.SetEulerAngles({90, 0, 0});
    camera.AddComponent<Camera>();
    for (const bool leans : {true, false}) {
        GameObject& tower = GameObject::Create("Tower");
        tower.SetPosition({leans ? -4.f : 4.f, 5, 0});
        WorldPanel& panel = tower.AddComponent<WorldPanel>();
        panel.Address = "ui://Test/Tag";
        panel.Leans = leans;
    }
    /// The first row with red in the left half and in the right half of the picture.
    const auto tops = [this](float lean) {
        // The value is a global of the shaders and not a property of a panel, so it reaches both
        // towers in the same frame. Only the Leans flag may make a difference between them.
        ShaderGlobals().SetFloat("_VertexPosOffset", lean);
        Host.Step();
        const Image picture = Shared<Graphics>().Capture();
        std::array tops{-1, -1};
        for (int y = 0; y < picture.Size.y; ++y) {
            for (int x = 0; x < picture.Size.x; ++x) {
                // Column x belongs to half x * 2 / width: of 375 columns, 0 to 187 go left and 188
                // to 374 go right. Rows are scanned downwards and a found row is kept, so the
                // first hit is the topmost; -1 means no red at all.
                int& top = tops[x * 2 / picture.Size.x];
                if (top < 0 && picture.At(x, y).r > 200 && picture.At(x, y).g < 50) top = y;
            }
        }
        return tops;
    };
    const auto upright = tops(0), leaning = tops(1);
    // Both tags must be seen upright first, or two rows of -1 would count as equal below.
    ASSERT_GE(upright[0], 0);
    ASSERT_GE(upright[1], 0);
    EXPECT_NE(leaning[0], upright[0]);
    EXPECT_EQ(leaning[1], upright[1]);
}

/// Glyphs lie in the channels of the page four deep, so the next glyphs are written over the first ones' place in
/// the page: the first ones must still show as they did.
TEST_F(WidgetDrawing, KeepsAGlyphAsItWasWhenOthersShareItsPlaceOnThePage) {
    Container& panel = Show(R"(<component>
        <text name="First" text="Ag" fontSize="40" color="#FF0000" size="750,100"/>
        <text name="More" fontSize="40" color="#FF0000" pos="0,100" size="750,100"/>
    </component>)");
    const auto first = [&] {
        Host.Step();
        // The band is as wide as the window, so its 50 rows are simply the first 375 * 50 pixels
        // of the capture. They cover the first text's 100 units and leave out the second text.
        Image band({375, 50});
        const Image picture = Shared<Graphics>().Capture();
        std::copy_n(picture.Pixels.begin(), band.Pixels.size(), band.Pixels.begin());
        return band;
    };
    const Image alone = first();
    ASSERT_NE(std::ranges::count(alone.Pixels, Image::Pixel(0, 0, 0, 255)), std::ssize(alone.Pixels)) << "no ink";
    // None of these 34 characters is an A or a g, so each of them needs a glyph that the first
    // text has not brought along.
    panel.Get<Label>("More").SetText("BCDEFhijklmnopqrstuvwxyz0123456789");
    EXPECT_TRUE(first().Pixels == alone.Pixels);
    EXPECT_EQ(Shared<Graphics>().DrawCalls(), 1);
}

TEST_F(WidgetDrawing, MakesALargeSoftPictureSmallerYetFillsItsFrame) {
    Host.Options.Size = {1500, 3000};
    for (const std::string resolution : {"1", "0.5"}) {
        Restart();
        Show(R"(<component><image src="halves" size="700"/></component>)",
             {{"halves.svg", R"(<svg width="100" height="100" data-resolution=")" + resolution +
                                 R"("><rect width="50" height="100" fill="#FF0000"/>
                                 <rect x="50" width="50" height="100" fill="#0000FF"/></svg>)"}});
        Host.Step();
        const Image picture = Shared<Graphics>().Capture();
        // The window has two pixels per unit, so the picture is 1400 pixels wide with its seam at
        // 700. The columns lie 20 pixels from the seam and the outer edges, which leaves room for
        // the blur of the half-size version.
        for (const auto& [x, color] :
             {std::pair(20, 0xF00), std::pair(680, 0xF00), std::pair(720, 0x00F), std::pair(1380, 0x00F)}) {
            for (const int y : {20, 1380}) {
                const Image::Pixel pixel = picture.At(x, y);
                // Division binds tighter than the shift and the shift tighter than the or, so the
                // three upper halves of the channels form one number: pure red gives 15 << 8, or
                // 0xF00.
                EXPECT_EQ(pixel.r / 16 << 8 | pixel.g / 16 << 4 | pixel.b / 16, color) << resolution << " " << x;
            }
        }
    }
    // Made at half its size, it has a page of a quarter of the size.
    const std::string sharp = R"(<svg width="100" height="100"/>)";
    const std::string soft = R"(<svg width="100" height="100" data-resolution="0.5"/>)";
    const Picture pictures[] = {{"ui://Test/sharp", sharp, true}, {"ui://Test/soft", soft, true}};
    Atlas atlas;
    atlas.Prepare(1500, 0);
    // Scale 14 makes the 100 unit drawing 1400 pixels wide, and half the resolution makes it 700.
    // The page is two pixels larger each way than the picture it holds.
    for (const auto& [picture, made, page] :
         {std::tuple(&pictures[0], 1400, 1402), std::tuple(&pictures[1], 700, 702)}) {
        const Atlas::Region& region = atlas.Of(*picture, 14);
        EXPECT_NEAR(region.Uv.Size().x * region.Page->Size().x, made, 1) << picture->Address;
        EXPECT_EQ(region.Page->Size(), Vec2i(page)) << picture->Address;
    }
}

/// A large picture's page goes once it has been out of sight for two seconds and a few drawn frames, however few
/// frames were drawn in that time, and comes back when the picture is drawn again.
TEST_F(WidgetDrawing, GivesBackAnUnseenPageAfterATime) {
    const std::string svg = R"(<svg width="100" height="100"/>)";
    const Picture picture{"ui://Test/large", svg, true};
    struct Case {
        const char* What;
        std::vector<double> Frames;  ///< The times of the drawn frames after the one that shows the picture.
        bool IsKept;
    };
    // Both conditions must hold before the page goes. Three frames are too few even after 30
    // seconds and 300 frames are not enough at 1.5 seconds, while four frames that end past two
    // seconds suffice.
    const Case cases[] = {
        {"many frames within two seconds", std::vector<double>(300, 1.5), true},
        {"a few frames after a long gap", {30, 30, 30}, true},
        {"two seconds and a few frames", {1, 2.5, 2.6, 2.7}, false},
        {"frames far apart", {10, 20, 30, 40}, false},
    };
    for (const Case& test : cases) {
        Atlas atlas;
        atlas.Prepare(1500, 0);
        atlas.Of(picture, 14);
        // The atlas may hold other pages as well, so the cases compare with this count and expect
        // exactly one page fewer.
        const std::size_t withPicture = atlas.PageCount();
        for (const double seconds : test.Frames) atlas.Prepare(1500, seconds);
        EXPECT_EQ(atlas.PageCount(), test.IsKept ? withPicture : withPicture - 1) << test.What;
        atlas.Of(picture, 14);
        EXPECT_EQ(atlas.PageCount(), withPicture) << test.What;
    }
}
