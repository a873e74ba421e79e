// A defender using a battle item; only the mines walk to their place, the rest is the item's own work.
#pragma once

#include "engine/core/Math.h"
#include "troops/fsm/State.h"
#include <functional>

namespace ostrabay {

class DefenderItem : public State {
public:
    enum SubState { Warhammer = 0, Bomb = 1, Mines = 2 };

    // What the mines sub-state is given: where to lay them, and what to do there.
    struct MinesOrder {
        Vec3 target{0};
        std::function<void()> onReachPlacePoint;
    };

    void OnReachDestination();

protected:
    void OnSetup() override;
    void OnApplyInjectData(const std::any& injectData) override;
    void OnEnter() override;

private:
    Vec3 _minesTarget{0};
    std::function<void()> _minesOnReachPlacePoint;
};

} // namespace ostrabay
