/*
 * Runs the desktop host against a virtual display and compares what reaches the window, the mouse
 * and the focus with what the engine should see. The fixture supplies a data folder, options and a
 * display, and each test then builds a host and an application on them. Since the display server
 * answers in its own time, the tests poll through Await, which runs a frame between looks.
 */
#include <csignal>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "host/DesktopHost.h"
#include "support/SimpleScene.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr Vec2i kMonitor{240, 320};

class Desktop : public testing::Test {
protected:
    /// Runs frames until the server's side of things has arrived, for ten seconds at most.
    static bool Await(host::DesktopHost& desktop, const std::function<bool()>& isDone) {
        // The condition is asked before each frame, so one that already holds costs no frame, and
        // again after the loop, so what the last frame brought still counts.
        for (int tries = 0; tries < 1000 && !isDone(); ++tries) {
            desktop.RunFrame(0);
            std::this_thread::sleep_for(10ms);
        }
        return isDone();
    }

    // Data must stay above Options: members are initialised in the order they are declared, and
    // Options takes its path from Data.
    TempFolder Data;
    host::LaunchOptions Options{.DataFolder = Data.Path, .AssetFolder = host::AssetsBesideProgram(), .Size = kMonitor};
    VirtualDisplay Display{kMonitor};
};

/// Three baked soldiers from the shipped content, drawn in one call, each in its own moment of the clip, in the sun.
void BuildParade(bool castsShadows = true) {
    CameraAbove(5).Owner().SetEulerAngles({55, 0, 0});
    Place(Plate(30), MaterialOf("lit"));
    Shared<Assets>().AddComponentType<Component>("GPUAnimation");
    const auto soldier = Shared<Assets>().Open("role").Load<GameObject>("clothes_infantry_gpu.object");
    for (const float x : {-1, 0, 1}) {
        auto& renderer = GameObject::Instantiate(*soldier).GetComponent<MeshRenderer>();
        renderer.Owner().SetPosition({x, 0, 3});
        // Because x is a float, the division keeps its fraction and the three soldiers get 2.1,
        // 2.3 and 2.5.
        renderer.Properties.SetFloat("_vatTime", 2.3f + x / 5);
        renderer.CastsShadows = castsShadows;
    }
}

TEST_F(Desktop, TheWindowShowsTheSamePictureAsIsDrawnOffscreen) {
    Options.Render = true;
    const auto drawnOffscreen = [&](bool castsShadows) {
        // Host and application last for this one call, so each picture comes from a fresh
        // application, and both are gone before the window's own pair is built.
        host::HeadlessHost headless(Options.ForHeadlessHost());
        Application application(headless, Options.LoadSettings());
        BuildParade(castsShadows);
        headless.Step();
        // With shadows, the plate and the batch of soldiers are each drawn in two passes, 2 x 2 =
        // 4. Soldiers that cast none drop out of the shadow pass, which leaves 3.
        EXPECT_EQ(Shared<Graphics>().DrawCalls(), castsShadows ? 4 : 3) << "the plate and the soldiers, once a pass";
        return Shared<Graphics>().Capture();
    };
    const Image offscreen = drawnOffscreen(true), unshadowed = drawnOffscreen(false);
    // Enough clearly blue pixels must be there, or two empty pictures could pass for the same one.
    ASSERT_GT(std::ranges::count_if(offscreen.Pixels, [](auto pixel) { return pixel.b > pixel.r + 80; }), 500);
    int shaded = 0;
    for (std::size_t index = 0; index < offscreen.Pixels.size(); ++index) {
        const auto sunlit = unshadowed.Pixels[index], pixel = offscreen.Pixels[index];
        // A pixel counts when its red has fallen by more than 20 against the unshadowed picture
        // and blue now outweighs it: red going from 120 to 90 with blue at 100 counts, while a
        // fall to 105 does not.
        shaded += pixel.r + 20 < sunlit.r && pixel.b > pixel.r;
    }
    EXPECT_GT(shaded, 300) << "a cool shadow on the ground";

    host::DesktopHost desktop(Options, Options.LoadSettings());
    Application application(desktop, Options.LoadSettings());
    BuildParade();
    EXPECT_TRUE(Await(desktop, [&] { return Display.Picture().Pixels == offscreen.Pixels; }));
}

TEST_F(Desktop, TheMouseIsAFingerOnTheLetterboxedScreen) {
    Options.Size = Vec2i(100, 200);
    host::DesktopHost desktop(Options, Options.LoadSettings());
    Application application(desktop, Options.LoadSettings());
    std::vector<std::string> touches;
    application.Input.Add([&](const InputEvent& input) {
        // The input type is used as an index, so these names have to keep the order of its values.
        constexpr const char* kNames[] = {"down", "move", "up"};
        touches.push_back(
            fmt::format("{} {} {}", kNames[static_cast<int>(input.Type)], input.Position.x, input.Position.y));
    });
    Display.Perform("search --name Marchline windowmove 0 0 windowsize 240 320");
    // A 100 x 200 screen in a 240 x 320 window grows to 160 x 320, which leaves a bar of (240 -
    // 160) / 2 = 40 pixels on either side.
    ASSERT_TRUE(Await(desktop, [&] { return desktop.ScreenSize() == Vec2i(160, 320); }));

    // The click at x 10 lands in the left bar and button 3 is not the left one, so neither makes a
    // touch. The press at x 50 becomes 50 - 40 = 10, and the drag to x 230 would be 190 but is
    // held at the last column, 159.
    Display.Perform("mousemove 10 10 click 1 mousemove 50 20 click 3 mousedown 1 mousemove 230 30 mouseup 1");
    Await(desktop, [&] { return touches.size() >= 3; });
    EXPECT_THAT(touches, ElementsAre("down 10 20", "move 159 30", "up 159 30"));
}

TEST_F(Desktop, LosingFocusPausesAndASignalQuits) {
    host::DesktopHost desktop(Options, Options.LoadSettings());
    Application application(desktop, Options.LoadSettings());
    // The window has to hold the focus and run a frame first, or there would be no loss to notice.
    Display.Perform("search --name Marchline windowfocus --sync");
    desktop.RunFrame(0);
    Display.Perform("windowfocus $(xdotool search --maxdepth 0 --name '')");
    EXPECT_TRUE(Await(desktop, [&] { return application.IsPaused(); }));
    Display.Perform("search --name Marchline windowfocus");
    EXPECT_TRUE(Await(desktop, [&] { return !application.IsPaused(); }));

    // The signal comes before Run begins, so the host has to remember it: Run must return 0
    // instead of looping on or the process dying.
    std::raise(SIGTERM);
    EXPECT_EQ(desktop.Run(), 0);
}

TEST_F(Desktop, WithoutADisplayItSaysSo) {
    unsetenv("DISPLAY");
    EXPECT_THAT([&] { host::DesktopHost(Options, {}); },
                testing::ThrowsMessage<FatalError>("Cannot open a window: there is no display"));
}

TEST(Locales, ChineseGoesByRegionAndTheUnknownIsEnglish) {
    EXPECT_EQ(host::LanguageOfLocale("zh", "HK"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(host::LanguageOfLocale("zh", ""), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(host::LanguageOfLocale("fi", "FI"), SystemLanguage::English);
}

}  // namespace
