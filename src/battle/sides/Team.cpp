/*
 * Keeps the roster of a team's troops and passes each birth, death and revival on to the side.
 * Setup has to run first, because the reporting methods go through the side pointer it stores. A
 * death that empties the roster also ends the team. The two anchor methods lay the troops out in a
 * gather area, and both overwrite the same anchor array and commander index.
 */
#include "battle/sides/Team.h"

#include "battle/areas/GatherArea.h"
#include "battle/sides/Side.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

void Team::Setup(ostrabay::Side& side) {
    _side = &side;
    // Read once, so the side must already know its opponent when Setup runs.
    _opponentSide = side.OpponentSide();
    _troops.clear();
    _isAlive = true;
}

void Team::OnTeamRevived() {
    _side->OnTeamRevived(*this);
    _isAlive = true;
}

TroopSide& Team::Side() const {
    return *_side;
}

void Team::OnTroopBorn(Troop& troop) {
    _troops.emplace_back(&troop);
    _side->OnTroopBorn(troop);
}

void Team::OnTroopDie(Troop& troop) {
    const auto found = std::find(_troops.begin(), _troops.end(), &troop);
    // A troop not on the roster, such as one reported twice, stops here, so the side isn't told
    // again and the team can't end twice.
    if (found == _troops.end())
        return;
    _troops.erase(found);
    _side->OnTroopDie(troop);
    if (_troops.empty())
        OnTeamGone();
}

void Team::OnTeamGone() {
    _side->OnTeamDie(*this);
    _isAlive = false;
}

std::vector<Troop*> Team::Troops() const {
    std::vector<Troop*> troops;
    troops.reserve(_troops.size());
    for (const Ref<Troop>& troop : _troops)
        if (troop)
            troops.push_back(troop.get());
    return troops;
}

int Team::TroopCount() const {
    // Counts raw entries, while Troops() skips empty references, so the two can differ.
    return static_cast<int>(_troops.size());
}

Vec3 Team::GetCentroid() const {
    const std::vector<Troop*> troops = Troops();
    if (troops.empty())
        return Vec3(0);
    Vec3 sum(0);
    for (const Troop* troop : troops)
        sum += troop->Position();
    return sum / static_cast<float>(troops.size());
}

void Team::InitCalculateAnchor(const GatherArea& gatherArea, int numberTroop) {
    const TeamAnchors anchors = GatherAreaAnchor::GetTeamAnchors(gatherArea, numberTroop);
    _commanderIndex = anchors.commanderIndex;
    AnchorMatcher::InOrder(anchors, _troopAnchors);
}

void Team::ReCalculateAnchor(const GatherArea& gatherArea) {
    const std::vector<Troop*> troops = Troops();
    // Sized from the filtered list, so that the number of anchors asked for equals the number of
    // members matched below.
    const TeamAnchors anchors = GatherAreaAnchor::GetTeamAnchors(gatherArea, static_cast<int>(troops.size()));
    _commanderIndex = anchors.commanderIndex;
    std::vector<AnchorMatcher::Member> members;
    members.reserve(troops.size());
    for (const Troop* troop : troops)
        members.push_back({troop->Position(), troop->IsCommander()});
    _matcher.Match(members, anchors, _troopAnchors);
}

ostrabay::Side& Team::side() const {
    return *_side;
}

ostrabay::Side* Team::opponentSide() const {
    return _opponentSide;
}

} // namespace ostrabay
