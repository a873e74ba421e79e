/*
 * Keeps the shared table that turns ids into objects: construction takes a free slot, and expiry
 * frees it under the next generation, so that old ids find nothing.
 */
#include "engine/core/Object.h"

namespace ostrabay {

struct Object::Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

Object::Table& Object::table() {
    // Never destroyed, so that static objects may go in any order.
    static Table* const instance = new Table;
    return *instance;
}

Object::Object() {
    auto& [slots, freeSlots] = table();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
        // Growth may move the slots, so the pointer that `Find` reads must follow.
        s_slots = slots.data();
    }
    _id = {freeSlots.back(), slots[freeSlots.back()].generation};
    freeSlots.pop_back();
    slots[_id.slot].object = this;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // The destructor calls this again after an early `Expire`; the slot must be freed only once.
    if (!Find(_id))
        return;
    s_slots[_id.slot] = {nullptr, _id.generation + 1};
    table().freeSlots.push_back(_id.slot);
}

int Object::liveCount() {
    return static_cast<int>(table().slots.size() - table().freeSlots.size());
}

void Object::ForEachLive(const std::function<void(const Object&)>& visit) {
    for (const Slot& slot : table().slots)
        if (slot.object)
            visit(*slot.object);
}

} // namespace ostrabay
