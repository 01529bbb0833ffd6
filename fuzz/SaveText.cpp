// The save file as it lies on the disk: Base64 of the ciphered object, or anything else.
#include "Save.h"
#include "support/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFromSaveFile({reinterpret_cast<const char*>(data), size}, false);
    return 0;
}
