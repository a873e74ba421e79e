// Request strategies: one wait at a time, in scaled game time, after which `OnRequest` asks every listening format to
// load again. A request during a wait is dropped; after `Cancel` nothing more is raised.
#pragma once

#include "engine/core/Cancel.h"
#include "engine/core/Task.h"
#include "services/ads/AdContracts.h"

namespace ostrabay {

// Waits base^min(cap, attempts) whole seconds; a success starts the count again.
class ExponentialCooldown : public IRequestStrategy {
public:
    ExponentialCooldown(int maxRetryAttempt, int baseValue)
        : _maxRetryAttempt(maxRetryAttempt), _baseValue(baseValue) {}

    void SetBaseValue(int baseValue) { _baseValue = baseValue; }
    void SetMaxRetryAttempt(int maxRetryAttempt) { _maxRetryAttempt = maxRetryAttempt; }
    int retryAttempt() const { return _retryAttempt; }

    void Request() override;
    void MarkSuccess() override { _retryAttempt = 0; }
    void Cancel() override { _cancelSource.Cancel(); }

private:
    Task<> Wait(double seconds);

    bool _cooldown = false;
    int _maxRetryAttempt;
    int _baseValue;
    int _retryAttempt = 0;
    CancelSource _cancelSource;
};

class FixedCooldown : public IRequestStrategy {
public:
    explicit FixedCooldown(float interval) : _interval(interval) {}

    void SetInterval(float interval) { _interval = interval; }

    void Request() override;
    void MarkSuccess() override {}
    void Cancel() override { _cancelSource.Cancel(); }

private:
    Task<> Wait(double seconds);

    bool _cooldown = false;
    float _interval;
    CancelSource _cancelSource;
};

} // namespace ostrabay
