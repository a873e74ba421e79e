// A troop's flight after a heavy blow: the impulse on its body, and the watch until it rests, sinks or its boat ride
// calms down, when the troop is told.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "troops/troop/Key.h"

namespace ostrabay {

class Rigidbody;
class Troop;

class RigidbodyHandler {
public:
    static constexpr float SleepThresholdPerKilogram = 0.125f;
    static constexpr float SplashDepth = 1.5f; // Metres below the sea level.
    static constexpr float SunkDepth = 4;

    void Setup(Troop& troop, Rigidbody& rigidbody, Key troopKey, float seaLevel);

    // Each does nothing for a key that is not the troop's. `extraAlpha` lifts the blow by that many degrees.
    void TakeForce(Key key, Vec3 sourcePosition, float force, float extraAlpha);
    void SetRigidbodyActive(Key key, bool isActive);

    void OnUpdate(bool allowHeavyTask);
    void StartSimulate();
    void StopSimulate();

    bool IsSimulating() const { return _isSimulating; }
    bool PlayedWaterSplash() const { return _playWaterSplashFXOnce; }

    Signal<> onRigidbodyStop;
    // The troop fell into the sea, at this point on its surface; the battle plays the splash.
    Signal<Vec3> onWaterSplash;

private:
    Owner<Troop> _troop = nullptr;
    Key _troopKey;
    Ref<Rigidbody> _rigidbody;
    float _seaLevel = 0;
    bool _isSimulating = false;
    bool _onBoat = false;
    bool _onBoatBudge = false;
    bool _playWaterSplashFXOnce = false;
};

} // namespace ostrabay
