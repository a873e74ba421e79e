/*
 * Walks a defender to where its mines go: the injected order is stored, OnEnter requests the move
 * from it, and the arrival passed on by the brain runs the order's callback.
 */
#include "troops/brains/defender/DefenderItem.h"

#include "troops/fsm/Brain.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

namespace {

constexpr float MinesStopRange = 1.5f; // Metres from the place where the mines go down.

} // namespace

void DefenderItem::OnSetup() {
    _eState = EState::Item;
    _subStateToAnims = {AnimGroup::None, AnimGroup::None, AnimGroup::None};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Agent, MoveMethod::Agent};
}

void DefenderItem::OnApplyInjectData(const std::any& injectData) {
    if (subState() != Mines)
        return;
    // The cast throws on any other type, so Mines must be entered with a MinesOrder.
    const auto& order = std::any_cast<const MinesOrder&>(injectData);
    _minesTarget = order.target;
    _minesOnReachPlacePoint = order.onReachPlacePoint;
}

void DefenderItem::OnEnter() {
    if (subState() == Mines)
        troop().RequestMoveAgent(troopKey(), _minesTarget, MinesStopRange);
}

void DefenderItem::OnReachDestination() {
    if (subState() == Mines && _minesOnReachPlacePoint)
        _minesOnReachPlacePoint();
}

} // namespace ostrabay
