/*
 * Holds the layout of one battle's map and the list of houses still standing. PrepareBattle fills
 * that list and readies areas and houses; each fall comes back through OnAHouseDestroyed, which
 * shortens it, and ReviveBattle fills it again. The searches for a free or random house read this
 * list, while the area searches and the highlights go over the whole layout.
 */
#include "battle/island/Island.h"

#include "battle/effects/EffectHelper.h"
#include "data/config/GameConfig.h"
#include "data/config/TutorialConfig.h"
#include "state/shortcut/Shortcut.h"

#include "battle/BattleWorldHooks.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include "engine/scene/Template.h"
#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(Island);

namespace {

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& refs) {
    // Leaves out empty references, so callers can use each pointer unchecked.
    std::vector<T*> live;
    for (const Ref<T>& each : refs)
        if (each)
            live.push_back(each.get());
    return live;
}

} // namespace

std::vector<GatherArea*> Island::StartAreas() const {
    return Live(_layout.startAreas);
}

std::vector<GatherArea*> Island::GatherAreas() const {
    return Live(_layout.gatherAreas);
}

std::vector<House*> Island::Houses() const {
    return Live(_layout.houses);
}

float Island::SeaLevel() const {
    return _layout.sea ? _layout.sea->position().y : 0;
}

void Island::PrepareBattle() {
    // Houses that fell in an earlier battle count as standing again.
    _aliveHouses = RefsTo(Houses());
    for (GatherArea* area : GatherAreas())
        area->PreprareBattle(*this);
    for (House* house : Houses())
        house->PrepareBattle(*this, house == MainHouse());
}

void Island::ReviveBattle(bool reviveFullOrOneThird) {
    _aliveHouses = RefsTo(Houses());
    for (House* house : Houses())
        house->ReviveBattle(reviveFullOrOneThird);
}

void Island::ClearBattle() {
    for (GatherArea* area : GatherAreas())
        area->ClearBattle();
}

// A null list means every area, but an empty one means no candidates and gives null. Null also
// comes back when every candidate is occupied.
GatherArea* Island::GetNearestFreeArea(Vec3 sourcePoint, const std::vector<GatherArea*>* customAreas) const {
    const std::vector<GatherArea*> all = customAreas ? *customAreas : GatherAreas();
    GatherArea* nearest = nullptr;
    float best = 0;
    for (GatherArea* area : all) {
        if (!area->isEmpty())
            continue;
        const float distance = Math::SqrLength(area->center() - sourcePoint);
        if (!nearest || distance < best) {
            nearest = area;
            best = distance;
        }
    }
    return nearest;
}

// Measures to the body's centre, which a house knows once it is prepared. Fallen houses are no
// longer in the list, so no health check is needed.
House* Island::GetNearestFreeHouse(Vec3 sourcePoint) const {
    House* nearest = nullptr;
    float best = 0;
    for (House* house : _aliveHouses) {
        if (!house->availableForRecover())
            continue;
        const float distance = Math::SqrLength(house->center() - sourcePoint);
        if (!nearest || distance < best) {
            nearest = house;
            best = distance;
        }
    }
    return nearest;
}

House* Island::GetRandomAliveHouse() const {
    if (_aliveHouses.empty())
        return nullptr;
    // Relies on Range leaving out its upper bound; the empty list has already returned.
    return _aliveHouses[Random::Range(0, static_cast<int>(_aliveHouses.size()))];
}

std::vector<House*> Island::GetAllFreeHouses() const {
    std::vector<House*> free;
    std::ranges::copy_if(_aliveHouses, std::back_inserter(free), [](House* h) { return h->availableForRecover(); });
    return free;
}

void Island::RequestShowGatherArea(bool isShow) {
    for (GatherArea* area : GatherAreas())
        area->SetVisible(isShow);
}

void Island::RequestShowGatherArea(const std::vector<GatherArea*>& areas) {
    // Areas missing from the list are hidden, so an empty list hides them all.
    for (GatherArea* area : GatherAreas())
        area->SetVisible(std::ranges::find(areas, area) != areas.end());
}

void Island::RequestShowHouseTappableEffect(const std::vector<House*>& tapableHouses) {
    for (House* house : Houses())
        house->SetTapableEffect(std::ranges::find(tapableHouses, house) != tapableHouses.end());
}

void Island::OnAHouseDestroyed(House& house) {
    // Removed before the hook runs, so that AllHouseDestroyed already answers true there when the
    // last house falls.
    std::erase(_aliveHouses, &house);
    if (const auto& hook = Shared<BattleWorldHooks>().houseDestroyed)
        hook(house, &house == MainHouse());
}

void Island::TutorialPlayProtectGuideVFX() {
    const GameConfig* config = Shortcut::Config();
    if (!config)
        return;
    for (House* house : _aliveHouses)
        EffectHelper::PlayVFX(config->Tutorial()._protectHouseVFX, house->node().position());
}

} // namespace ostrabay
