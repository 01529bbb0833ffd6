/*
 * Queues event lines in memory, writes them to numbered files and hands them out again in batches.
 * AddSendData feeds the shared Queue, which appends to the newest file, while GetSendData moves
 * the oldest file into a separate batch file. That batch is returned again on later calls until
 * SendDataSuccess empties it. File errors are caught in Attempt, so a failed step leaves its data
 * for a later try.
 */
#include "services/uploader/SendDataSaveTool.h"

#include <deque>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/timers/TimerService.h"

using namespace engine;
namespace fs = std::filesystem;

namespace Pellory {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kMaxLine = 50;
constexpr std::size_t kLongestBatch = 61;

struct PelloryAnalysisSaveConfig {
    int FileCount = 0;
    std::vector<int> FileIds;  ///< Oldest first; the last is being written.
};
BOOST_DESCRIBE_STRUCT(PelloryAnalysisSaveConfig, (), (FileCount, FileIds))

fs::path ConfigFile() {
    return SendDataSaveTool::SavePath() / "PelloryAnalysisSaveConfig.txt";
}

fs::path EventFile(const auto& id) {
    return SendDataSaveTool::SavePath() / fmt::format("PelloryAnalysisSaveFile{0}.txt", id);
}

fs::path BatchFile() {
    return EventFile("temp");
}

/// Leaves out damaged lines, for which the server would refuse a batch for ever.
Lines ReadLines(const fs::path& file) {
    Lines lines;
    std::istringstream text(fs::exists(file) ? ReadFile(file) : "");
    for (std::string line; std::getline(text, line);) {
        if (TryParseJson(line).is_object()) lines.push_back(line);
    }
    return lines;
}

void WriteLines(const fs::path& file, const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    ReplaceFile(file, text);
}

/// False when `work` has thrown.
bool Attempt(const Action& work) {
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class Queue {
public:
    Queue() {
        const bool isRead =
            Attempt([&] { _config = FromJson<PelloryAnalysisSaveConfig>(ParseJson(ReadFile(ConfigFile()))); });
        Attempt([&] {
            if (!isRead) SaveConfig({});
            MakeRoom();
        });
        // Lines still waiting for their turn are written at exit. The loop also ends at the first
        // failed write instead of trying the same line for ever.
        App().Quitting.Add([this] {
            while (WriteOldest()) {
            }
        });
    }

    void Add(std::string line) {
        _saveDatas.push_back(std::move(line));
        // The first line is written at once and the rest one per tick: of three added together,
        // the second and third follow after one and two seconds, and the next tick finds none and
        // ends the clock. After a failed write here the line stays queued until another Add tries
        // again.
        if (_isInSave || !WriteOldest()) return;
        _isInSave = true;
        TimerService::Instance().Increase(0, 1, [this] {
            _isInSave = WriteOldest();
            return !_isInSave;
        });
    }

    /// Moves the oldest event file into the batch file.
    Lines TakeOldestFile() {
        if (_config.FileIds.empty()) return {};
        const fs::path file = EventFile(_config.FileIds.front());
        const Lines lines = ReadLines(file);
        // The batch is written before the event file goes, so an interruption between the steps
        // may repeat lines but does not lose them.
        WriteLines(BatchFile(), lines);
        fs::remove(file);
        SaveConfig({_config.FileIds.begin() + 1, _config.FileIds.end()});
        return lines;
    }

private:
    /// False when no line waits or it cannot be written.
    bool WriteOldest() {
        return !_saveDatas.empty() && Attempt([&] {
            MakeRoom();
            const fs::path file = EventFile(_config.FileIds.back());
            Lines lines = ReadLines(file);
            lines.push_back(_saveDatas.front());
            WriteLines(file, lines);
            // Popped only after the write, so that a line whose write throws stays first in the
            // queue.
            _saveDatas.pop_front();
            MakeRoom();
        });
    }

    /// Starts a new event file when there is none or the last is full.
    void MakeRoom() {
        std::vector<int> ids = _config.FileIds;
        if (!ids.empty() && ReadLines(EventFile(ids.back())).size() < kMaxLine) return;
        // Ids rise by one while the list has entries and restart at 0 when it is empty; the 50th
        // line in file 3 thus opens id 4.
        ids.push_back(ids.empty() ? 0 : ids.back() + 1);
        SaveConfig(ids);
    }

    void SaveConfig(std::vector<int> fileIds) {
        const PelloryAnalysisSaveConfig config{0, std::move(fileIds)};
        // Written before _config changes, so a throw leaves the ids in memory as they were.
        WriteLines(ConfigFile(), {ToJson(config).dump()});
        _config = config;
    }

    PelloryAnalysisSaveConfig _config;
    std::deque<std::string> _saveDatas;
    bool _isInSave = false;
};

}  // namespace

fs::path SendDataSaveTool::SavePath() {
    return App().Host.Device().DataFolder / "PelloryAnalysisSave";
}

void SendDataSaveTool::AddSendData(std::string line) {
    Shared<Queue>().Add(std::move(line));
}

Lines SendDataSaveTool::GetSendData() {
    Lines batch;
    Attempt([&] {
        batch = ReadLines(BatchFile());
        batch.resize(std::min(batch.size(), kLongestBatch));
        if (batch.empty()) batch = Shared<Queue>().TakeOldestFile();
    });
    return batch;
}

void SendDataSaveTool::SendDataSuccess() {
    Attempt([] { WriteLines(BatchFile(), {}); });
}

}  // namespace Pellory
