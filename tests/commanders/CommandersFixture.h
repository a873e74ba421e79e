// A new player with a Sword commander, a small commander config, gear tables of three rows and the stat registry fed
// from the live progress.
#pragma once

#include "data/config/GameConfig.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <memory>

namespace ostrabay {

class GearProgress;

class CommandersFixture : public EngineTest {
protected:
    CommandersFixture();
    ~CommandersFixture() override;

    // A gear in the bag, with its save id.
    std::shared_ptr<GearProgress> Bag(const std::string& gearID, RarityEditor grade);
    void Give(RewardID type, int amount, int id = 0);

    GameConfig config;
    ProgressData* data = nullptr;
    ProgressTeam* sword = nullptr;
};

} // namespace ostrabay
