// The model of each troop kind, listed in the order in which its enumeration declares its values.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace ostrabay {

struct TroopsAssetConfig {
    std::vector<std::string> _commandersAR;
    std::vector<std::string> _homestageCommandersAR;
    std::vector<std::string> _defendersAR;
    std::vector<std::string> _attackersAR;

    // At the id's place in its declaration, not at its number; empty past the end of the list.
    const std::string& GetCommanderAR(CommanderID id) const;
    const std::string& GetHomeStageCommanderAR(CommanderID id) const;
    const std::string& GetDefenderAR(CommanderID id) const;
    const std::string& GetAttackerAR(AttackerID id) const;

    FIELDS(TroopsAssetConfig, _commandersAR, _homestageCommandersAR, _defendersAR, _attackersAR)
};

} // namespace ostrabay
