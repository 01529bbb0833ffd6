// Without the fuzzing engine, a fuzzer replays the inputs in the folders and files that it is given, once each.
#include <filesystem>
#include <iostream>

#include "engine/core/Files.h"
#include "support/FuzzedGame.h"

namespace fs = std::filesystem;

namespace {

void Replay(const fs::path& file) {
    const std::string input = engine::ReadFile(file);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int argument = 1; argument < argc; ++argument) {
        const fs::path path = argv[argument];
        if (!fs::is_directory(path)) {
            Replay(path);
            ++count;
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (!entry.is_regular_file()) continue;
            Replay(entry.path());
            ++count;
        }
    }
    std::cout << "Replayed " << count << " inputs\n";
    return count > 0 ? 0 : 1;
}
