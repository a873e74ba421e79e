// How one axis of a scrolled list moves: it follows the finger, coasts on when let go, and springs back from beyond
// its ends. Offsets are doubles, so that a list a million rows long still places its rows to the unit.
#pragma once

#include <deque>

namespace ostrabay {

class ScrollMotion {
public:
    // The share of its speed that coasting keeps after one second.
    static constexpr double DecelerationRate = 0.135;
    // Seconds that springing back from beyond an end takes, roughly.
    static constexpr double Elasticity = 0.1;
    // Below this, in units a second, coasting stops.
    static constexpr double RestingSpeed = 1;

    double offset() const { return _offset; }
    double velocity() const { return _velocity; }
    bool isDragging() const { return _isDragging; }
    bool isMoving() const { return _isDragging || _velocity != 0 || OutOfRange() != 0; }

    // The offsets between which it rests; a range that is too short rests at `lowest`. An offset left outside the
    // new range springs back to it.
    void SetRange(double lowest, double highest);
    double lowest() const { return _lowest; }
    double highest() const { return _highest; }

    // Jumps there, within the range, and stops.
    void JumpTo(double offset);

    void BeginDrag();
    // Moves by `delta` units; beyond an end it gives way less and less.
    void Drag(double delta, double seconds);
    void EndDrag();

    // Coasts and springs back over `seconds`. Whether the offset changed.
    bool Step(double seconds);

    // A wheel or key moves by a step at once, within the range.
    void Nudge(double delta) { JumpTo(_offset + delta); }

private:
    // How far beyond the range the offset is: negative below, positive above.
    double OutOfRange() const;

    double _offset = 0;
    double _velocity = 0;
    double _lowest = 0;
    double _highest = 0;
    bool _isDragging = false;
    // The last moves of the finger, for the speed at which it let go.
    std::deque<std::pair<double, double>> _recent;
};

} // namespace ostrabay
