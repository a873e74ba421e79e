/*
 * Sets up the global state of a run, steps it through a fixed list of phases and tears it down.
 * Scene, tasks, time and shared objects live outside the class, so the constructor resets them and
 * the destructor clears them. Step checks for a stop before each phase and, once there is one,
 * hands over to EndPlay, which winds the game down much as the destructor does but keeps the
 * shared objects alive.
 */
#include "engine/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/System.h"
#include "engine/core/TaskState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <array>
#include <utility>

namespace ostrabay {

Engine::Engine(HostSettings settings) {
    // Drops whatever shared objects were made before this run, so that none carries its state into
    // it.
    detail::DestroyAllShared();
    Time::Reset();
    Random::source() = RandomSource(settings.seed);
    Application::Configure(std::move(settings));
}

Engine::~Engine() {
    // The quit hooks come first, while the scene's nodes and the tasks still exist for them to
    // use.
    NotifyQuit();
    TaskState::CancelAll();
    Scene::Get().DestroyAll();
    // Hooks that ran on the way out may have started more.
    TaskState::CancelAll();
    TaskState::ReportUnobservedFailures();
    // Comes last because components being destroyed may still reach for shared objects, as
    // Animator's OnDisable does with its runner.
    detail::DestroyAllShared();
}

void Engine::Step() {
    Time::Advance();
    // Nothing more of a frame runs once the game has stopped in it.
    static constexpr auto phases = std::to_array<void (*)()>({
        [] { Scene::Get().RunStarts(); },
        [] { System::TickAll(Phase::Events); },
        [] { System::TickAll(Phase::Input); },
        [] { System::TickAll(Phase::Physics); },
        [] { Scene::Get().RunUpdates(); },
        [] { System::TickAll(Phase::Update); },
        [] { TaskState::ResumeAll(); },
        [] { System::TickAll(Phase::Waits); },
        [] { System::TickAll(Phase::Tweens); },
        [] { System::TickAll(Phase::Navigation); },
        [] { System::TickAll(Phase::Animation); },
        [] { Scene::Get().RunLateUpdates(); },
        [] { System::TickAll(Phase::LateUpdate); },
        [] { System::TickAll(Phase::Effects); },
        [] { Scene::Get().FinishDestruction(); },
        [] { System::TickAll(Phase::Layout); },
        [] { System::TickAll(Phase::EndOfFrame); },
        [] { TaskState::ReportUnobservedFailures(); },
    });
    for (void (*phase)() : phases) {
        if (Application::isStopping())
            break;
        phase();
    }
    // Tested again after the loop, so a stop raised in the last phase is dealt with in the same
    // frame.
    if (Application::isStopping())
        EndPlay();
}

// As at the end of a run, but the engine goes on for whatever `onStopped` shows.
void Engine::EndPlay() {
    // Uses up the single quit notice, so the destructor will not send it again.
    NotifyQuit();
    TaskState::CancelAll();
    Scene::Get().DestroyAll();
    TaskState::CancelAll();
    TaskState::ReportUnobservedFailures();
    Application::MarkStopCarriedOut();
    // Needs a stop that carries an error. The copy keeps the value steady while the listeners run.
    const ContentError error = *Application::stoppedBy();
    Guarded(typeid(Engine), "onStopped", [&] { Application::onStopped()(error); });
}

void Engine::NotifyFocus(bool hasFocus) {
    Guarded(typeid(Engine), "NotifyFocus", [=] { Application::onFocus()(hasFocus); });
    Scene::Get().RunApplicationFocus(hasFocus);
}

void Engine::NotifyPause(bool isPaused) {
    Guarded(typeid(Engine), "NotifyPause", [=] { Application::onPause()(isPaused); });
    Scene::Get().RunApplicationPause(isPaused);
}

void Engine::NotifyQuit() {
    // The flag is set before the hooks run, so a hook that asks to quit again returns at once
    // instead of recursing.
    if (std::exchange(_hasQuit, true))
        return;
    Scene::Get().RunApplicationQuit();
    Guarded(typeid(Engine), "NotifyQuit", [] { Application::onQuit()(); });
}

} // namespace ostrabay
