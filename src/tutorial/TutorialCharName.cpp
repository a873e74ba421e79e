/*
 * Maps a speaker's id to its display name in one switch, with commanders looked up through
 * TermHelper and the others given as fixed text.
 */
#include "tutorial/TutorialCharName.h"

#include "data/ids/CommanderID.h"
#include "data/terms/TermHelper.h"

#include <stdexcept>

namespace ostrabay::TutorialCharIDExts {

std::string GetName(TutorialCharID charID) {
    switch (charID) {
    case TutorialCharID::Mimir: return "Mimir";
    case TutorialCharID::BowA: return TermHelper::CommanderName(CommanderID::BowA);
    case TutorialCharID::SpearA: return TermHelper::CommanderName(CommanderID::SpearA);
    case TutorialCharID::ShieldD: return TermHelper::CommanderName(CommanderID::ShieldD);
    case TutorialCharID::E1_BruteA: return "Jav";
    case TutorialCharID::B1_DualWielderA: return "Knut";
    }
    // Reached only by an id without a case above, so a new speaker needs its own case.
    throw std::logic_error("TutorialCharIDExts::GetName: no speaker " + std::to_string(static_cast<int>(charID)));
}

} // namespace ostrabay::TutorialCharIDExts
