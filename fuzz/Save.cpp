/*
 * Starts the game three times on one data folder: empty, then with the input as its save, then
 * with the save the game wrote itself. The last start must give back the same text and set no
 * further file aside as damaged.
 */
#include "Save.h"

#include "data/PlayerDataServices.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/text/StringHelper.h"
#include "support/FuzzedGame.h"

namespace fs = std::filesystem;

void StartFromSaveFile(std::string_view input, bool isDeciphered) {
    static FuzzedGame game;
    // The game is static and outlives an input, so the files of the previous one must go first.
    game.Forget();
    game.Start();
    const std::string text(input);
    engine::ReplaceFile(DataSaveHelper::defaultFile(), isDeciphered ? Pellory::StringHelper::Encode(text) : text);
    game.Start();

    PlayerDataServices& player = PlayerDataServices::Instance();
    player.AddGold(7);
    player.GetRoleSKinNumber();
    DataSaveHelper::SaveData();
    const std::string written = DataSaveHelper::GetSaveData();
    const auto damaged = [] {
        return std::ranges::count_if(fs::directory_iterator(DataSaveHelper::SavePath()), [](const auto& entry) {
            return entry.path().string().find(".damaged-") != std::string::npos;
        });
    };
    // Counted after the input has been loaded, so a file set aside for the input itself does not
    // fail the run.
    const auto damagedBefore = damaged();
    game.Start();
    if (damaged() != damagedBefore) engine::Fail("a save that the game wrote was kept aside as damaged");
    if (DataSaveHelper::GetSaveData() != written) engine::Fail("a save that the game wrote reads back otherwise");
}
