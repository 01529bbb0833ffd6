/*
 * Makes one `PlayerAI` for the player and one for each entry of the layout, ticks them together on
 * one clock, and judges the battle by who still holds towers. `StartCreateAis` needs the towers in
 * place, since each side collects its own while it is made. `Recycle` drops the sides again.
 */
#include "battle/opponents/PlayerAIServices.h"

#include "battle/towers/BuildServices.h"
#include "config/levels/LevelConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"

using namespace engine;

void PlayerAIServices::InitData() {
    SoldierMaxLevel = Pellory::PlayerRolePropertyConfigCategory::LevelBound();
}

void PlayerAIServices::StartCreateAis(const LevelConfig& levelConfig) {
    _tempTime = 0;
    Player = CreateSide({.AiDataType = AiDataType::Inside, .GroupType = GroupType::One});
    for (PlayerAIData description : levelConfig.PlayerAis) {
        // `description` is a copy, so the level's layout stays as it is. The group has to be
        // mapped before `CreateSide`, which finds the side's towers by it.
        description.GroupType = BuildServices::Instance().PlayedGroup(description.GroupType);
        CreateSide(description);
    }
}

PlayerAI& PlayerAIServices::CreateSide(const PlayerAIData& description) {
    auto side = std::make_unique<PlayerAI>();
    side->Init(description);
    return *_playerAis.emplace_back(std::move(side));
}

void PlayerAIServices::Update() {
    // The frame that reaches the limit only adds its time, and the next call ticks with the whole
    // sum. Frames of 0.2 seconds give 0.2, 0.4 and 0.6, so the fourth call passes on 0.6.
    if (_tempTime < UpdateTime) {
        _tempTime += DeltaTime();
        return;
    }
    const float tickTime = std::exchange(_tempTime, 0.0f);
    for (std::size_t index = 0; index < _playerAis.size(); ++index) _playerAis[index]->Update(tickTime);
}

void PlayerAIServices::Recycle() {
    // The list is emptied first, and the old sides live in the temporary until the loop ends.
    // Whatever asks for the sides meanwhile finds none.
    for (const auto& side : std::exchange(_playerAis, {})) side->Recycle();
}

GroupType PlayerAIServices::CheckBattleRate() const {
    const auto holdsTowers = [](const auto& side) { return !side->MyBuilds.empty(); };
    // Sides with 3, 0 and 2 towers give a count of two and so `Zero`; with 5, 0 and 0 the first
    // side's group is the answer.
    if (std::ranges::count_if(_playerAis, holdsTowers) != 1) return GroupType::Zero;
    return (*std::ranges::find_if(_playerAis, holdsTowers))->Group();
}

const PlayerAIServices::Points& PlayerAIServices::GetGroupsPoints() {
    _groupPoins.Groups.clear();
    _groupPoins.All = 0;
    for (const auto& side : _playerAis) {
        const auto points = static_cast<float>(side->GetAllBuildPoints());
        _groupPoins.Groups[side->Group()] = points;
        _groupPoins.All += points;
    }
    return _groupPoins;
}

std::vector<Ref<PlayerAI>> PlayerAIServices::ComputerSides() const {
    std::vector<Ref<PlayerAI>> sides;
    for (const auto& side : _playerAis) {
        if (side->Group() != GroupType::One) sides.emplace_back(*side);
    }
    return sides;
}

std::vector<Ref<PlayerAI>> PlayerAIServices::StandingComputerSides() const {
    std::vector<Ref<PlayerAI>> sides = ComputerSides();
    std::erase_if(sides, [](const auto& side) { return side->MyBuilds.empty(); });
    return sides;
}
