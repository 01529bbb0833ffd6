// The save's object once deciphered: JSON, well formed or not, with members of any kind and value.
#include "Save.h"
#include "support/FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFromSaveFile({reinterpret_cast<const char*>(data), size}, true);
    return 0;
}
