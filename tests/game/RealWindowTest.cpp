/*
 * Runs the built program on a virtual display and checks that closing its window, a termination
 * signal and a loss of focus each write the save. The fixture's headless game shares the data
 * folder: it first tells where the consent button lies, and later loads the program's save to see
 * whether the consent is in it.
 */
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/PlayerDataServices.h"
#include "engine/core/Files.h"
#include "harness/PlayTest.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The display, the headless game and the program all get this size, so a position in one layout
// holds in the other.
constexpr Vec2i kMonitor{270, 585};

/// The shipped program in a real window, on the same data folder as the test's own headless game.
class RealWindow : public PlayTest {
protected:
    ~RealWindow() override {
        // kill() with 0 would signal the test's own process group, and with -1, left by a failed
        // fork, far more; hence the check for a real process.
        if (_game > 0 && kill(_game, SIGKILL) == 0) waitpid(_game, nullptr, 0);
    }

    /// Starts the program and accepts its terms with a real click, where the headless game says that the button is.
    void StartAndConsent() {
        Host.Options.Size = kMonitor;
        Launch();
        AwaitWindow(UiEnum::Panel_Privacy);
        const Vec2i button = playtest::ScreenBounds(*playtest::FindWidget("Panel_Privacy/Btn_Comfirm")).Centre();

        const fs::path log = Data.Path / "log";
        // The child opens the log without O_CREAT, so the file has to exist first.
        ReplaceFile(log, "");
        Spawn(log);
        Display.Perform("search --sync --onlyvisible --name Marchline windowmove 0 0 windowfocus --sync");
        ASSERT_TRUE(Eventually([&] {
            Display.Perform(fmt::format("mousemove {} {} click 1", button.x, button.y));
            return ReadFile(log).find("AdGroupControllerInit") != std::string::npos;
        }));
    }

    static bool Eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 600; ++tries, std::this_thread::sleep_for(100ms)) {
            if (holds()) return true;
        }
        return false;
    }

    int AwaitExit() {
        int status = -1;
        // Once reaped, the id may pass to another process, so it is cleared. A timeout leaves
        // status at -1 and the process to the destructor.
        if (Eventually([&] { return waitpid(_game, &status, WNOHANG) == _game; })) _game = 0;
        return status;
    }

    bool SaveHoldsConsent() {
        Launch();
        Game.Step();
        // The headless game never accepted the terms itself, so a 1 comes from the program's save.
        return Player().IsClearPrivacy.Value() == 1;
    }

    VirtualDisplay Display{kMonitor};
    pid_t _game = 0;

private:
    void Spawn(const fs::path& log) {
        const fs::path program = Host.Device().AssetFolder.parent_path() / "marchline";
        const std::string size = fmt::format("{}x{}", kMonitor.x, kMonitor.y);
        setenv("ALSOFT_DRIVERS", "null", 1);
        if ((_game = fork()) != 0) return;
        dup2(open(log.c_str(), O_WRONLY), STDERR_FILENO);
        execl(program.c_str(), "marchline", "--data", Data.Path.c_str(), "--size", size.c_str(), "--set",
              "log.verbose=true", nullptr);
        // execl() returns only on failure; _exit() then keeps the child from running the test
        // program's exit handlers.
        _exit(EXIT_FAILURE);
    }
};

TEST_F(RealWindow, ClosingItWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(StartAndConsent());
    Display.CloseFocusedWindow();
    EXPECT_EQ(AwaitExit(), 0);
    EXPECT_TRUE(SaveHoldsConsent());
}

TEST_F(RealWindow, ATerminationSignalWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(StartAndConsent());
    kill(_game, SIGTERM);
    EXPECT_EQ(AwaitExit(), 0);
    EXPECT_TRUE(SaveHoldsConsent());
}

TEST_F(RealWindow, LosingFocusWritesTheSave) {
    ASSERT_NO_FATAL_FAILURE(StartAndConsent());
    Display.Perform("windowfocus $(xdotool search --maxdepth 0 --name '')");
    ASSERT_TRUE(Eventually([] {
        // A file just created may still be empty, so its size counts too.
        const fs::path save = DataSaveHelper::defaultFile();
        return fs::exists(save) && fs::file_size(save) > 0;
    }));
    EXPECT_TRUE(SaveHoldsConsent());
}

}  // namespace
