// A ring of prize cells that a light walks round, slowing down, until it stops on the given cell. It does not choose;
// its owner draws the cell and books the prize when the walk ends.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace ostrabay {

class UIGachaWheel : public Component {
public:
    // Seconds of game time between two steps of the light at the start, and what each late step adds.
    static constexpr float StepDelay = 0.05f;
    static constexpr float SlowDown = 0.01f;
    // The walk slows down past this share of its steps.
    static constexpr float SlowFrom = 0.7f;

    int CountItem() const { return static_cast<int>(lights.size()); }
    bool IsSpinning() const { return _isSpinning; }
    int CurrentIndex() const { return _currentIndex; }
    // Walks the light round three to five times and onto `targetIndex`, then calls `onComplete` with it. Ignored
    // while a walk runs; with `skipAnimation`, lights the cell at once.
    void Spin(int targetIndex, std::function<void(int)> onComplete);
    // Ends the walk where it is, without its callback, and lights `index`: the cell its owner drew.
    void Stop(int index);
    void Light(int index);

protected:
    void OnEnable() override;

private:
    Routine Walk(int targetIndex, std::function<void(int)> onComplete);

    std::vector<Ref<Node>> lights;
    bool skipAnimation = false;
    bool _isSpinning = false;
    int _currentIndex = 0;

    FIELDS(UIGachaWheel, lights, skipAnimation)
};

} // namespace ostrabay
