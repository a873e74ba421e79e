#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {
namespace {

// The finger's speed is measured over its last moves within this many seconds.
constexpr double SpeedWindow = 0.1;
// How much a pull beyond an end shows, against the pull itself, at the start.
constexpr double PullGiving = 0.5;
// A pull this far beyond an end shows about half as far.
constexpr double PullSoftness = 400;

} // namespace

void ScrollMotion::SetRange(double lowest, double highest) {
    _lowest = lowest;
    _highest = std::max(lowest, highest);
}

void ScrollMotion::JumpTo(double offset) {
    _offset = std::clamp(offset, _lowest, _highest);
    _velocity = 0;
    _recent.clear();
}

void ScrollMotion::BeginDrag() {
    _isDragging = true;
    _velocity = 0;
    _recent.clear();
}

void ScrollMotion::Drag(double delta, double seconds) {
    const double beyond = OutOfRange();
    if (beyond != 0 && (beyond > 0) == (delta > 0))
        delta *= PullGiving * PullSoftness / (PullSoftness + std::abs(beyond));
    _offset += delta;
    _recent.emplace_back(delta, seconds);
    double window = 0;
    for (auto each = _recent.rbegin(); each != _recent.rend(); ++each)
        window += each->second;
    while (_recent.size() > 1 && window - _recent.front().second >= SpeedWindow) {
        window -= _recent.front().second;
        _recent.pop_front();
    }
}

void ScrollMotion::EndDrag() {
    _isDragging = false;
    double distance = 0, seconds = 0;
    for (const auto& [delta, time] : _recent) {
        distance += delta;
        seconds += time;
    }
    _velocity = seconds > 0 && OutOfRange() == 0 ? distance / seconds : 0;
    _recent.clear();
}

bool ScrollMotion::Step(double seconds) {
    if (_isDragging || seconds <= 0)
        return false;
    const double before = _offset;
    if (const double beyond = OutOfRange(); beyond != 0) {
        // A critically damped spring back to the end that it passed.
        _velocity = 0;
        const double kept = std::exp(-seconds / Elasticity);
        _offset -= beyond * (1 - kept);
        if (std::abs(OutOfRange()) < 0.5)
            _offset = std::clamp(_offset, _lowest, _highest);
    } else if (_velocity != 0) {
        _offset += _velocity * seconds;
        _velocity *= std::pow(DecelerationRate, seconds);
        if (std::abs(_velocity) < RestingSpeed)
            _velocity = 0;
        if (OutOfRange() != 0)
            _velocity = 0;
    }
    return _offset != before;
}

double ScrollMotion::OutOfRange() const {
    if (_offset < _lowest)
        return _offset - _lowest;
    if (_offset > _highest)
        return _offset - _highest;
    return 0;
}

} // namespace ostrabay
