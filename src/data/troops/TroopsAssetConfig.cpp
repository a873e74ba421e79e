/*
 * Looks up a troop's model by the position of its id, through one helper shared by the four lists.
 */
#include "data/troops/TroopsAssetConfig.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(TroopsAssetConfig, "TroopsAssetConfig");

namespace {

template <class Id>
const std::string& At(const std::vector<std::string>& list, Id id) {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it. All ids without an entry share this one.
    static const std::string none;
    const std::string* found = Lookup::At(list, EnumIndex(id));
    return found ? *found : none;
}

} // namespace

const std::string& TroopsAssetConfig::GetCommanderAR(CommanderID id) const {
    return At(_commandersAR, id);
}

const std::string& TroopsAssetConfig::GetHomeStageCommanderAR(CommanderID id) const {
    return At(_homestageCommandersAR, id);
}

const std::string& TroopsAssetConfig::GetDefenderAR(CommanderID id) const {
    return At(_defendersAR, id);
}

const std::string& TroopsAssetConfig::GetAttackerAR(AttackerID id) const {
    return At(_attackersAR, id);
}

} // namespace ostrabay
