// A value that moves over time: a number, vector, colour or rotation going to an end, a jump, punch, shake or path.
//
// A tween belongs to its target, the object that it moves, and ends silently when that object goes. It starts on its
// own and advances once a frame, in game time unless it is unscaled; one made by another's callback begins with the
// next frame. A `Tween` is a handle: dropping it leaves the tween running, and once the tween is over its handle reads
// as not active. Awaiting one waits for it to complete; one that is killed is cancelled, and so is whoever awaits it.
// Stopping its task kills it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace ostrabay {

class Node;
struct TweenState;

ENUM(PathShape, Straight, Curved);

class Tween {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    Tween() = default;

    // From what `get` reads when the tween starts to `end`. T is float, Vec2, Vec3, Vec4, Color or Quat.
    template <class T>
    static Tween To(const Object* target, Getter<std::type_identity_t<T>> get, Setter<std::type_identity_t<T>> set,
                    T end, float seconds);

    // These move in y, `jumps` times and `height` high, while they go to `end`.
    static Tween Jump(const Object* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float height, int jumps,
                      float seconds);
    // Out by `punch` and back, swinging `vibrato` times; `elasticity` from 0 to 1 is how far it swings past the start.
    static Tween Punch(const Object* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float seconds,
                       int vibrato = 10, float elasticity = 1);
    // Jitters up to `strength` on each axis, `vibrato` times a second, turning up to `randomness` degrees between
    // one jolt and the next; it ends where it began.
    static Tween Shake(const Object* target, Getter<Vec3> get, Setter<Vec3> set, float seconds, Vec3 strength,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // Through the points in order, at an even speed. `OnWaypoint` tells which point it heads for.
    static Tween Path(const Object* target, Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> points, float seconds,
                      PathShape shape = PathShape::Straight);

    // A node's position in the world, and the rest relative to its parent.
    static Tween Move(Node& node, Vec3 end, float seconds);
    static Tween MoveLocal(Node& node, Vec3 end, float seconds);
    static Tween Scale(Node& node, Vec3 end, float seconds);
    static Tween Scale(Node& node, float end, float seconds) { return Scale(node, Vec3(end), seconds); }
    static Tween Rotate(Node& node, Quat end, float seconds);
    static Tween RotateLocal(Node& node, Quat end, float seconds);
    // Turns about its own axes by that many degrees, which may be more than a full turn.
    static Tween Spin(Node& node, Vec3 degrees, float seconds);
    static Tween Jump(Node& node, Vec3 end, float height, int jumps, float seconds);
    static Tween JumpLocal(Node& node, Vec3 end, float height, int jumps, float seconds);
    static Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);

    // These return the number of tweens that they killed. None of them completes.
    static int KillAll();
    // Those whose target it is; the tweens of a sequence go with the sequence.
    static int KillOf(const Object& target);
    static int activeCount();

    // Settings, made as it is created. On a tween that is over they do nothing.

    Tween& SetEase(Ease ease);
    // The number of runs, 1 by default; a count below 0 repeats for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds before it starts, in its own time.
    Tween& SetDelay(float seconds);
    // Unscaled time runs on while the game is slowed or paused.
    Tween& SetUnscaled(bool isUnscaled = true);
    // Spares it from `KillAll`, for what goes on across a scene change.
    Tween& SurviveKillAll();
    // Each frame, after the value is set.
    Tween& OnUpdate(Callback<> callback);
    Tween& OnComplete(Callback<> callback);
    // With the index of the point that a path heads for now; the number of points once it arrives.
    Tween& OnWaypoint(Callback<int> callback);

    // Neither calls back when the tween is over already.
    void Kill() const;
    // Jumps to the end and completes; one that loops for ever ends after its current run.
    void Complete() const;

    bool isActive() const;
    // Done once it completed; cancelled once it was killed.
    const Task<>& task() const { return _task; }
    auto operator co_await() const { return _task.operator co_await(); }

protected:
    friend class TweenSequence;

    explicit Tween(std::shared_ptr<TweenState> state);
    static Tween Start(const Object* target, float seconds, std::shared_ptr<TweenState> state);
    std::shared_ptr<TweenState> state() const { return _state.lock(); }

private:
    template <class Change>
    Tween& Edit(Change edit);

    std::weak_ptr<TweenState> _state;
    Task<> _task;
};

extern template Tween Tween::To(const Object*, Getter<float>, Setter<float>, float, float);
extern template Tween Tween::To(const Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
extern template Tween Tween::To(const Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
extern template Tween Tween::To(const Object*, Getter<Vec4>, Setter<Vec4>, Vec4, float);
extern template Tween Tween::To(const Object*, Getter<Color>, Setter<Color>, Color, float);
extern template Tween Tween::To(const Object*, Getter<Quat>, Setter<Quat>, Quat, float);

} // namespace ostrabay
