/*
 * Runs the application without a window on a clock that only Step and SkipTime move. Step advances
 * the clock, runs the frames and leaves drawing to the last; the GL context is made at the first
 * CanDraw that finds Render on, and SaveScreenshot relies on that.
 */
#include "host/HeadlessHost.h"

#include <cmath>

#include <GLES3/gl3.h>

#include "engine/core/Files.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace host {

std::filesystem::path AssetsBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : Options(std::move(options)), _now(std::chrono::seconds(Options.UnixTime)) {}

void HeadlessHost::Step(int frames) {
    for (int frame = 0; frame < frames && !App().HasQuit(); ++frame) {
        // Integer division: at 60 frames a second the clock gains 16,666,666 ns a frame, and is 40
        // ns short of a second after 60.
        _now += std::chrono::nanoseconds(std::chrono::seconds(1)) / Options.FramesPerSecond;
        Shared<Graphics>().SkipsFrames = frame + 1 < frames;
        App().RunFrame(1.0f / static_cast<float>(Options.FramesPerSecond));
        // A window's swap waits for the frame that it shows. Offscreen nothing would, and the driver would hold the
        // work of one frame while it takes in the next.
        if (CanDraw() && !App().HasQuit()) glFinish();
    }
}

void HeadlessHost::Run(double seconds) {
    // Rounds to the nearest frame: 0.51 seconds at 60 a second is 30.6, so 31 frames.
    Step(static_cast<int>(std::lround(seconds * Options.FramesPerSecond)));
}

bool HeadlessHost::CanDraw() const {
    // The context is mutable because this const query creates it.
    if (Options.Render && !_context) _context.emplace();
    return Options.Render;
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file) const {
    if (!CanDraw()) Fail("A screenshot needs --render");
    Graphics& graphics = Shared<Graphics>();
    graphics.Draw();
    ReplaceFile(std::filesystem::absolute(file), graphics.Capture().ToPng());
}

std::vector<std::string> HeadlessHost::Logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : Log) {
        if (line.Level == level) texts.push_back(line.Text);
    }
    return texts;
}

void HeadlessHost::WriteLog(LogLevel level, std::string_view text) {
    Log.push_back({level, std::string(text)});
    if (Options.EchoLog) fmt::print(stderr, "{}\n", text);
}

}  // namespace host
