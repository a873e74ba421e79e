/*
 * Finds the battle object behind a collider by climbing a fixed number of parents and searching
 * that node's components. Answers are kept by collider id in one shared state, so each kind is
 * searched once per collider until `OnPrepareBattle` empties it. A collider looked up before that
 * call loses its answer.
 */
#include "battle/physics/ColliderHelper.h"

#include "battle/BattleUnit.h"
#include "battle/areas/GatherArea.h"
#include "battle/boats/Boat.h"
#include "battle/island/House.h"
#include "engine/core/Shared.h"
#include "engine/physics/Collider.h"

namespace ostrabay {

namespace {

// A collider without the component is cached as none, and keeps answering none for the battle.
struct Caches {
    std::unordered_map<ObjectId, Ref<Component>> troops, areas, houses, boats;
    Ref<Node> sea;
};

Caches& State() {
    return Shared<Caches>();
}

// The first match in the node's order wins, and a component of a class derived from `T` matches
// too.
template <class T>
Component* FindOn(const Node* node) {
    if (!node)
        return nullptr;
    for (const auto& component : node->components())
        if (dynamic_cast<T*>(component.get()))
            return component.get();
    return nullptr;
}

template <class T>
Component* Lookup(std::unordered_map<ObjectId, Ref<Component>>& cache, const Collider& collider, int generations) {
    const auto [entry, isNew] = cache.try_emplace(collider.objectId());
    if (isNew) {
        const Node* node = &collider.node();
        // Climbing past the root leaves `node` null, which `FindOn` answers with none.
        for (int i = 0; i < generations && node; ++i)
            node = node->parent();
        entry->second = FindOn<T>(node);
    }
    return entry->second.get();
}

} // namespace

void ColliderHelper::OnPrepareBattle(Node* sea) {
    State() = Caches{};
    State().sea = sea;
}

BattleUnit* ColliderHelper::GetTroop(const Collider& collider) {
    return dynamic_cast<BattleUnit*>(Lookup<BattleUnit>(State().troops, collider, 1));
}

GatherArea* ColliderHelper::GetGatherArea(const Collider& collider) {
    // The unchecked cast holds because this map is filled only through `FindOn<GatherArea>`; kinds
    // must not share a map.
    return static_cast<GatherArea*>(Lookup<GatherArea>(State().areas, collider, 1));
}

Boat* ColliderHelper::GetBoat(const Collider& collider) {
    return static_cast<Boat*>(Lookup<Boat>(State().boats, collider, 1));
}

House* ColliderHelper::GetHouse(const Collider& collider) {
    return static_cast<House*>(Lookup<House>(State().houses, collider, 2));
}

bool ColliderHelper::IsSea(const Collider& collider) {
    return State().sea && &collider.node() == State().sea.get();
}

} // namespace ostrabay
