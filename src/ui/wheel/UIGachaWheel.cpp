/*
 * Moves one lit cell along the ring. Spin either lights the target at once or starts Walk, which
 * steps through Light until its count runs out or Stop clears the spinning flag.
 */
#include "ui/wheel/UIGachaWheel.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"

namespace ostrabay {

// A flag left set would make Spin ignore every later call.
void UIGachaWheel::OnEnable() {
    _isSpinning = false;
}

void UIGachaWheel::Light(int index) {
    if (lights.empty())
        return;
    // The second remainder folds negative indices into the ring: with 8 cells, -1 becomes 7 and 35
    // becomes 3.
    _currentIndex = ((index % CountItem()) + CountItem()) % CountItem();
    for (int cell = 0; cell < CountItem(); ++cell)
        lights[cell]->SetActive(cell == _currentIndex);
}

void UIGachaWheel::Spin(int targetIndex, std::function<void(int)> onComplete) {
    if (_isSpinning || lights.empty())
        return;
    if (skipAnimation) {
        Light(targetIndex);
        if (onComplete)
            onComplete(_currentIndex);
        return;
    }
    Walk(targetIndex, std::move(onComplete));
}

void UIGachaWheel::Stop(int index) {
    _isSpinning = false;
    StopAllRoutines();
    Light(index);
}

Routine UIGachaWheel::Walk(int targetIndex, std::function<void(int)> onComplete) {
    _isSpinning = true;
    // Whole rounds keep the end on the target: 8 cells, target 3 and 4 rounds make 35, and
    // Light(35) is cell 3. Steps 25 to 35 then each lengthen the delay.
    const int total = targetIndex + Random::Range(3, 6) * CountItem();
    float delay = StepDelay;
    for (int step = 0; step <= total && _isSpinning; ++step) {
        Light(step);
        if (step > SlowFrom * total)
            delay += SlowDown;
        co_await Delay(delay);
    }
    if (!_isSpinning)
        co_return;
    _isSpinning = false;
    if (onComplete)
        onComplete(_currentIndex);
}

REGISTER_COMPONENT(UIGachaWheel);

} // namespace ostrabay
