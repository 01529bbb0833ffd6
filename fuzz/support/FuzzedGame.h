#pragma once

#include <optional>

#include "fixtures/FakePorts.h"
#include "host/HeadlessHost.h"
#include "host/TempFolder.h"

/// The shipped settings and tables in a running application on the headless host, for a fuzzer to throw its inputs
/// at. The data folder is the fuzzer's own and starts empty; the ports above the player's data are fakes.
class FuzzedGame {
public:
    FuzzedGame();
    ~FuzzedGame();

    /// A new application on the same data folder, which loads the player's data as the game does when it starts.
    void Start();
    /// Empties the data folder.
    void Forget();

    host::TempFolder Data;
    host::HeadlessHost Host;
    engine::Settings Settings;
    FakePorts Ports;

private:
    std::optional<engine::Application> _application;
};

/// What every fuzzer defines: one input, which must never crash, leak or leave undefined behaviour behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
