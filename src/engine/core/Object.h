// The base of everything that can be referred to across frames or can own listeners, tasks and tweens.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

namespace ostrabay {

// Names one object for good: a slot is reused, but never with the same generation.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    auto operator<=>(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    // A copy is another object, with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId objectId() const { return _id; }

    // Null once the object is gone.
    static Object* Find(ObjectId id) {
        if (!id)
            return nullptr;
        const Slot& slot = s_slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    static int liveCount();
    // Calls `visit` with each live object, in no set order; `visit` must make or destroy none.
    static void ForEachLive(const std::function<void(const Object&)>& visit);

    // Ends every `Routine` of this object at its current wait.
    void StopAllRoutines() { ++_routineEpoch; }
    uint32_t routineEpoch() const { return _routineEpoch; }
    virtual bool CanRunRoutines() const { return true; }

protected:
    // Makes references read as null ahead of the destructor, for an object whose members call out as they go.
    void Expire();

private:
    struct Slot {
        Object* object;
        uint32_t generation;
    };
    struct Table;
    static Table& table();

    static inline Slot* s_slots = nullptr;

    ObjectId _id;
    uint32_t _routineEpoch = 0;
};

} // namespace ostrabay

template <>
struct std::hash<ostrabay::ObjectId> {
    size_t operator()(ostrabay::ObjectId id) const { return (size_t{id.generation} << 32) ^ id.slot; }
};
