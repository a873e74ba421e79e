// The skill-table keys that each skill reads. The skills register theirs, so that the content check proves that the
// tables hold a row for every one of them: a missing row reads as 0 in battle and silently weakens the skill.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/SkillType.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

struct SkillKeyRead {
    // Exactly one: a commander's rows are in the commanders' table, a raider's in the bosses' table.
    std::optional<CommanderID> commander;
    std::optional<AttackerID> raider;
    SkillType type = SkillType::Active;
    int thSkill = 0; // Which passive, from 1; 0 for an active skill.
    std::string key;
};

namespace SkillKeysRead {

// For a file-scope `[[maybe_unused]] static const bool registered = SkillKeysRead::Register({...});`.
bool Register(std::vector<SkillKeyRead> keys);
const std::vector<SkillKeyRead>& All();

} // namespace SkillKeysRead

} // namespace ostrabay
