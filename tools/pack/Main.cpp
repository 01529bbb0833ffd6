/*
 * Packs a content folder into a build folder and names the steps that ran; it prints nothing when
 * all were up to date, and exits with failure on wrong arguments or an exception.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "pack/Packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: pack CONTENT_FOLDER BUILD_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        const auto ran = pack::Pack(pack::AllSteps(), argv[1], argv[2]);
        if (!ran.empty()) fmt::print("Packed {}\n", fmt::join(ran, ", "));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
