/*
 * Builds tweens and hands them to the shared TweenRunner. The general factories and Spin fill a
 * TweenState with two callbacks: begin reads the starting value, and apply sets the value for a
 * progress and a loop number. The two share that start through a shared_ptr, so begin has to run
 * before apply. Start then adds the target and duration and registers the state, and the returned
 * Tween is a handle for changing or ending it. The other Node functions bind a general factory to
 * a node's getters and setters.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace ostrabay {
namespace {

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    // Left unclamped so that Back and Elastic can carry the value past either end.
    return Math::LerpUnclamped(from, to, t);
}

template <>
Quat Interpolate(const Quat& from, const Quat& to, float t) {
    // Takes the shorter way round, so a turn of more than 180 degrees needs Spin.
    return glm::slerp(from, to, t);
}

// How many whole distances an incremental loop has gone on by.
float IncrementalRuns(const TweenState& tween, int loop) {
    // In loop 2 of an incremental move from 0 to 10 this gives 2, so To adds 20 and the run goes
    // from 20 to 30.
    return tween.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
}

// How far a punch stands out at progress t, as a share of the punch: a swing that dies away.
float PunchSwing(float t, int vibrato, float elasticity) {
    // Vibrato counts half swings: 4 means out, back, out, back. Elasticity scales only the
    // backward ones, so 0 removes them and 1 keeps them whole. The factor 1 - t brings the value
    // back to its start at the end.
    const float swing = std::sin(t * Math::Pi * static_cast<float>(std::max(vibrato, 1)));
    return (1 - t) * (swing < 0 ? swing * elasticity : swing);
}

// The offsets that a shake passes through, ending at zero.
std::vector<Vec3> ShakeOffsets(float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    RandomSource& random = Shared<TweenRunner>().random;
    // At 20 a second, half a second gives 10 offsets, and the closing zero makes 11. The minimum
    // keeps very short shakes moving.
    const int count = std::max(2, Math::RoundToInt(static_cast<double>(vibrato) * seconds));
    std::vector<Vec3> offsets;
    Vec3 direction = Math::Normalized(random.InsideUnitSphere());
    // A zero direction would stay zero through every turn below, and nothing would shake.
    if (direction == Vec3(0))
        direction = Math::Up;
    for (int i = 0; i < count; ++i) {
        // With 10 offsets the strengths run 1, 0.9 and so on down to 0.1, before the closing zero.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(direction * strength * fade);
        // Roughly back the other way, turned by up to `randomness` about a random axis.
        Vec3 axis = Math::Normalized(glm::cross(direction, random.InsideUnitSphere()));
        // The cross product vanishes when the random vector lies along the direction; a fixed
        // vector then supplies the axis.
        if (axis == Vec3(0))
            axis = Math::Normalized(glm::cross(direction, Math::Right + Math::Up * 0.5f));
        // With a randomness of 0 the shake goes straight back and forth along one line.
        direction = Math::AngleAxis(random.Range(-randomness, randomness), axis) * -direction;
    }
    // Brings the value back to exactly where it started.
    offsets.push_back(Vec3(0));
    return offsets;
}

// The course of a path in pieces, each between two neighbouring points. Measure must run after the
// points change and before At, which picks the piece by its length.
struct PathCourse {
    std::vector<Vec3> points; // the start first
    std::vector<float> lengths;
    PathShape shape = PathShape::Straight;
    // Samples along each curved piece, for its length and an even speed.
    static constexpr int Resolution = 10;

    // Curved pieces are Catmull-Rom splines: they pass through their own two points, and the
    // neighbours on either side only shape the bend.
    Vec3 OnPiece(size_t piece, float s) const {
        if (shape == PathShape::Straight)
            return Math::LerpUnclamped(points[piece], points[piece + 1], s);
        const auto at = [&](size_t i) { return points[std::clamp<size_t>(i, 0, points.size() - 1)]; };
        // The first piece has no point before it and uses its own start twice. It is tested apart
        // because 0 - 1 would wrap round and be clamped to the last point. Past the end, the clamp
        // repeats the last point.
        const Vec3 p0 = piece == 0 ? at(0) : at(piece - 1), p1 = at(piece), p2 = at(piece + 1), p3 = at(piece + 2);
        const float s2 = s * s, s3 = s2 * s;
        return 0.5f * (2.f * p1 + (p2 - p0) * s + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * s2 +
                       (3.f * p1 - p0 - 3.f * p2 + p3) * s3);
    }

    void Measure() {
        lengths.clear();
        for (size_t piece = 0; piece + 1 < points.size(); ++piece) {
            float length = 0;
            Vec3 last = points[piece];
            for (int i = 1; i <= Resolution; ++i) {
                const Vec3 next = OnPiece(piece, static_cast<float>(i) / Resolution);
                // Adds up straight chords between samples, so a curve's length is a close
                // estimate; a straight piece gets its distance.
                length += glm::length(next - last);
                last = next;
            }
            lengths.push_back(length);
        }
    }

    // The point at progress t, and the piece that it lies on.
    std::pair<Vec3, size_t> At(float t) const {
        // Progress is shared out by length, so long pieces take longer. With lengths 3 and 1, t =
        // 0.5 is 2 along, two thirds into the first piece, and t = 0.9 is 0.6 into the second.
        float total = 0;
        for (const float length : lengths)
            total += length;
        float left = t * total;
        for (size_t piece = 0; piece < lengths.size(); ++piece) {
            // The last piece takes whatever is left, so progress above 1 runs on beyond the end
            // instead of finding no piece.
            if (left < lengths[piece] || piece + 1 == lengths.size()) {
                // A piece without length counts as finished, which avoids dividing by zero.
                const float s = lengths[piece] > 0 ? left / lengths[piece] : 1;
                return {OnPiece(piece, s), piece};
            }
            left -= lengths[piece];
        }
        return {points.back(), 0};
    }
};

} // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : _state(state), _task(state->completion.task()) {}

Tween Tween::Start(const Object* target, float seconds, std::shared_ptr<TweenState> state) {
    if (target)
        state->target = target->objectId();
    // A negative time counts as 0.
    state->duration = std::max(seconds, 0.f);
    Shared<TweenRunner>().Add(state);
    return Tween(std::move(state));
}

// The type_identity_t keeps the getter and setter out of deduction: T comes from `end`, and plain
// lambdas convert.
template <class T>
Tween Tween::To(const Object* target, Getter<std::type_identity_t<T>> get, Setter<std::type_identity_t<T>> set, T end,
                float seconds) {
    auto state = std::make_shared<TweenState>();
    // Shared because the two callbacks are stored apart but must see the same start.
    auto start = std::make_shared<T>();
    state->begin = [get = std::move(get), start] { *start = get(); };
    state->apply = [set = std::move(set), start, end](TweenState& self, float t, int loop) {
        // Rotations have no distance that could be added up, so incremental loops repeat the same
        // turn; Spin is the one that goes on.
        if constexpr (std::is_same_v<T, Quat>)
            set(Interpolate(*start, end, t));
        else
            set(Interpolate(*start, end, t) + (end - *start) * IncrementalRuns(self, loop));
    };
    return Start(target, seconds, std::move(state));
}

// The template's body is in this file, so other files can use To only with the types listed here.
template Tween Tween::To(const Object*, Getter<float>, Setter<float>, float, float);
template Tween Tween::To(const Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween Tween::To(const Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween Tween::To(const Object*, Getter<Vec4>, Setter<Vec4>, Vec4, float);
template Tween Tween::To(const Object*, Getter<Color>, Setter<Color>, Color, float);
template Tween Tween::To(const Object*, Getter<Quat>, Setter<Quat>, Quat, float);

Tween Tween::Jump(const Object* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float height, int jumps,
                  float seconds) {
    auto state = std::make_shared<TweenState>();
    auto start = std::make_shared<Vec3>();
    state->begin = [get = std::move(get), start] { *start = get(); };
    state->apply = [set = std::move(set), start, end, height, jumps = std::max(jumps, 1)](TweenState&, float t, int) {
        // The whole part counts finished jumps and the rest is progress within one. With 3 jumps,
        // t = 0.5 gives 1.5: the top of the second jump, at full height.
        const float arcs = t * static_cast<float>(jumps);
        const float f = arcs - std::floor(arcs);
        // A parabola for each jump, landing exactly at the end.
        const float lift = t >= 1 ? 0 : 4 * f * (1 - f) * height;
        set(Math::LerpUnclamped(*start, end, t) + Math::Up * lift);
    };
    return Start(target, seconds, std::move(state));
}

Tween Tween::Punch(const Object* target, Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float seconds, int vibrato,
                   float elasticity) {
    auto state = std::make_shared<TweenState>();
    auto start = std::make_shared<Vec3>();
    state->begin = [get = std::move(get), start] { *start = get(); };
    // The loop number is not used, so Incremental does not carry a punch any further; the same
    // goes for Jump and Shake.
    state->apply = [set = std::move(set), start, punch, vibrato, elasticity = Math::Clamp01(elasticity)](
                       TweenState&, float t, int) { set(*start + punch * PunchSwing(t, vibrato, elasticity)); };
    return Start(target, seconds, std::move(state));
}

Tween Tween::Shake(const Object* target, Getter<Vec3> get, Setter<Vec3> set, float seconds, Vec3 strength, int vibrato,
                   float randomness, bool fadeOut) {
    auto state = std::make_shared<TweenState>();
    auto start = std::make_shared<Vec3>();
    auto offsets = std::make_shared<std::vector<Vec3>>();
    // The offsets are drawn here and not in apply, which only walks along the finished list.
    state->begin = [=, get = std::move(get)] {
        *start = get();
        *offsets = ShakeOffsets(seconds, strength, vibrato, randomness, fadeOut);
    };
    state->apply = [set = std::move(set), start, offsets](TweenState&, float t, int) {
        const float along = Math::Clamp01(t) * static_cast<float>(offsets->size() - 1);
        // Stops at the last but one so that at + 1 exists. With 11 offsets, t = 0.25 lies halfway
        // between offsets 2 and 3, and t = 1 is the far end of the pair 9 and 10.
        const size_t at = std::min(static_cast<size_t>(along), offsets->size() - 2);
        set(*start + Math::LerpUnclamped((*offsets)[at], (*offsets)[at + 1], along - static_cast<float>(at)));
    };
    // Spaces the swings evenly in time; SetEase can still replace it.
    state->ease = Ease::Linear;
    return Start(target, seconds, std::move(state));
}

Tween Tween::Path(const Object* target, Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> points, float seconds,
                  PathShape shape) {
    auto state = std::make_shared<TweenState>();
    auto course = std::make_shared<PathCourse>();
    course->shape = shape;
    course->points = std::move(points);
    // The point it heads for, and the run that it counts in.
    auto heading = std::make_shared<std::pair<int, int>>(-1, 0);
    state->begin = [get = std::move(get), course] {
        // Puts the start in front, so the caller's first point has index 1. Running begin twice
        // would insert a second start.
        course->points.insert(course->points.begin(), get());
        course->Measure();
    };
    state->apply = [set = std::move(set), course, heading](TweenState& self, float t, int loop) {
        // Without any points from the caller there is only the start, and nowhere to go.
        if (course->points.size() < 2)
            return;
        const auto [point, piece] = course->At(t);
        set(point);
        // At the end this is the last point's index. Before that it is the piece's own index,
        // which is the point that the piece starts from.
        const int now = t >= 1 ? static_cast<int>(course->points.size() - 1) : static_cast<int>(piece);
        // A new run reports its points again, beginning with 0.
        if (loop != heading->second)
            *heading = {-1, loop};
        // One long step may pass several points, and each is reported in order. A callback may end
        // the tween, so that is checked before each call.
        while (heading->first < now && !self.isOver)
            self.onWaypoint(++heading->first);
        // Also follows progress that falls back within a run, so points passed a second time are
        // reported again.
        heading->first = now;
    };
    return Start(target, seconds, std::move(state));
}

// The callbacks of the Node functions hold a reference to the node, so they must not run after it
// is gone. Passing it as the target gives the tween the id that KillOf looks for.
Tween Tween::Move(Node& node, Vec3 end, float seconds) {
    return To<Vec3>(&node, [&node] { return node.position(); }, [&node](Vec3 v) { node.SetPosition(v); }, end, seconds);
}

Tween Tween::MoveLocal(Node& node, Vec3 end, float seconds) {
    return To<Vec3>(
        &node, [&node] { return node.localPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); }, end, seconds);
}

Tween Tween::Scale(Node& node, Vec3 end, float seconds) {
    return To<Vec3>(
        &node, [&node] { return node.localScale(); }, [&node](Vec3 v) { node.SetLocalScale(v); }, end, seconds);
}

Tween Tween::Rotate(Node& node, Quat end, float seconds) {
    return To<Quat>(&node, [&node] { return node.rotation(); }, [&node](Quat q) { node.SetRotation(q); }, end, seconds);
}

Tween Tween::RotateLocal(Node& node, Quat end, float seconds) {
    return To<Quat>(
        &node, [&node] { return node.localRotation(); }, [&node](Quat q) { node.SetLocalRotation(q); }, end, seconds);
}

Tween Tween::Spin(Node& node, Vec3 degrees, float seconds) {
    auto state = std::make_shared<TweenState>();
    auto start = std::make_shared<Quat>();
    state->begin = [&node, start] { *start = node.localRotation(); };
    state->apply = [&node, start, degrees](TweenState& self, float t, int loop) {
        // Scales the angles instead of blending two rotations, so 720 degrees really turns twice.
        // In incremental loop 2 at t = 0.5, a spin of 90 stands at 90 * 2.5 = 225 degrees from the
        // start.
        node.SetLocalRotation(*start * Math::Euler(degrees * (t + IncrementalRuns(self, loop))));
    };
    return Start(&node, seconds, std::move(state));
}

Tween Tween::Jump(Node& node, Vec3 end, float height, int jumps, float seconds) {
    return Jump(
        &node, [&node] { return node.position(); }, [&node](Vec3 v) { node.SetPosition(v); }, end, height, jumps,
        seconds);
}

Tween Tween::JumpLocal(Node& node, Vec3 end, float height, int jumps, float seconds) {
    return Jump(
        &node, [&node] { return node.localPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); }, end, height,
        jumps, seconds);
}

Tween Tween::PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(
        &node, [&node] { return node.localPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); }, punch, seconds,
        vibrato, elasticity);
}

Tween Tween::PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(
        &node, [&node] { return node.localScale(); }, [&node](Vec3 v) { node.SetLocalScale(v); }, punch, seconds,
        vibrato, elasticity);
}

Tween Tween::ShakePosition(Node& node, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(
        &node, [&node] { return node.localPosition(); }, [&node](Vec3 v) { node.SetLocalPosition(v); }, seconds,
        strength, vibrato, randomness, fadeOut);
}

Tween Tween::Path(Node& node, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Path(
        &node, [&node] { return node.position(); }, [&node](Vec3 v) { node.SetPosition(v); }, std::move(points),
        seconds, shape);
}

int Tween::KillAll() {
    return Shared<TweenRunner>().KillAll();
}

int Tween::KillOf(const Object& target) {
    return Shared<TweenRunner>().KillOf(target.objectId());
}

int Tween::activeCount() {
    return Shared<TweenRunner>().activeCount();
}

template <class Change>
Tween& Tween::Edit(Change edit) {
    // Once the state is gone or the tween is over, the change is dropped without an error, and the
    // chain of calls goes on.
    if (const auto tween = state(); tween && !tween->isOver)
        edit(*tween);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Edit([&](TweenState& tween) {
        // Zero loops means one run; a negative count is stored as it is.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween& Tween::SetUnscaled(bool isUnscaled) {
    return Edit([&](TweenState& tween) { tween.isUnscaled = isUnscaled; });
}

Tween& Tween::SurviveKillAll() {
    return Edit([&](TweenState& tween) { tween.survivesKillAll = true; });
}

Tween& Tween::OnUpdate(Callback<> callback) {
    // There is one slot for each callback, so a second call replaces the first.
    return Edit([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween& Tween::OnComplete(Callback<> callback) {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween& Tween::OnWaypoint(Callback<int> callback) {
    // Of the tweens built here only those of Path call it.
    return Edit([&](TweenState& tween) { tween.onWaypoint = std::move(callback); });
}

void Tween::Kill() const {
    // The local pointer keeps the state alive until the call returns, even if it is let go of
    // elsewhere meanwhile.
    if (const auto tween = state())
        tween->Kill();
}

void Tween::Complete() const {
    if (const auto tween = state())
        tween->Complete();
}

bool Tween::isActive() const {
    const auto tween = state();
    // False both when the tween is over and when its state no longer exists.
    return tween && !tween->isOver;
}

} // namespace ostrabay
