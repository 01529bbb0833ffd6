// The key file of the SDK's values, read, saved and read again. Blank and comment lines, and lines that start with a
// separator, are saved as the format says and may then read otherwise, even as a key that appears twice.
#include "engine/core/Files.h"
#include "host/TempFolder.h"
#include "services/bridge/PropertyReader.h"
#include "support/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const host::TempFolder folder;
    const auto file = folder.Path / "IOSData.properties";
    engine::ReplaceFile(file, std::string(reinterpret_cast<const char*>(data), size));
    try {
        const PropertyReader read(file);
        read.Save();
        const PropertyReader reread(file);
    } catch (const std::runtime_error&) {
        // A key that appears twice.
    }
    return 0;
}
