#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pellory {

/// The uploader's queue on the device. Lines are written, one a second, to numbered files of 50; the oldest file then
/// becomes the batch, which is kept until the server has confirmed it. A file error loses nothing and is not reported.
class SendDataSaveTool {
public:
    static std::filesystem::path SavePath();

    static void AddSendData(std::string line);
    /// The unconfirmed batch, or else the next one; empty when there is none.
    static std::vector<std::string> GetSendData();
    static void SendDataSuccess();
    /// No file is held open between operations.
    static bool StreamIsUse(const std::filesystem::path& /*path*/) { return false; }
};

}  // namespace Pellory
