// One skill slot of a commander: its value rows, its level rows, its texts and the icon that go with them.
#pragma once

#include "data/commanders/CommanderConfig.h"
#include "data/troops/TroopSkillCSV.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ostrabay {

class CommanderController;

class CommanderSkillController {
public:
    CommanderSkillController(CommanderController& controller, SkillType skillType, int skillIndex,
                             const std::vector<TroopSkillRowCSV>& commanderRows);

    int SkillIndex = 0;
    SkillType skillType = SkillType::Active;
    std::vector<TroopSkillRowCSV> TroopSkillRowCsvs;
    std::vector<CommanderSkillConfig> Config;
    int MaxLevel = 1;

    const std::string& IconKey() const { return _keyIcon; }
    const std::string& NameKey() const { return _keyName; }
    const std::string& DescriptionKey() const { return _keyDescription; }
    std::string Name() const;
    // The description with the parameter texts of that level; a level past the last set uses the last set.
    std::string GetDescription(int level) const;
    // The parameter texts of levels 1 to 4, skipping a level without any.
    const std::vector<std::vector<std::string>>& Params() const { return _params; }
    CommanderController& Owner() const { return *_controller; }

private:
    std::string _keyName;
    std::string _keyDescription;
    std::vector<std::vector<std::string>> _params;
    ostrabay::Owner<CommanderController> _controller;
    std::string _keyIcon;
};

} // namespace ostrabay
