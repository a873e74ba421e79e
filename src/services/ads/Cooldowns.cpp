/*
 * Spaces out reload requests: `Request` starts one wait, which clears the flag before raising
 * `OnRequest` so that a listener can request again at once.
 */
#include "services/ads/Cooldowns.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

void ExponentialCooldown::Request() {
    if (_cooldown)
        return;
    _cooldown = true;
    ++_retryAttempt;
    // With base 2 and cap 6, attempts 1, 2 and 3 wait 2, 4 and 8 seconds, and attempt 7 waits 64
    // like attempt 6.
    const double seconds = std::trunc(std::pow(_baseValue, std::min(_maxRetryAttempt, _retryAttempt)));
    Wait(seconds);
}

Task<> ExponentialCooldown::Wait(double seconds) {
    co_await Delay(seconds, _cancelSource.token());
    _cooldown = false;
    OnRequest();
}

void FixedCooldown::Request() {
    if (_cooldown)
        return;
    _cooldown = true;
    Wait(_interval);
}

Task<> FixedCooldown::Wait(double seconds) {
    co_await Delay(seconds, _cancelSource.token());
    _cooldown = false;
    OnRequest();
}

} // namespace ostrabay
