/*
 * Keeps a stack of destroy functions and unwinds it newest first.
 */
#include "engine/core/Shared.h"

#include <vector>

namespace ostrabay::detail {

namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void KeepShared(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroyAllShared() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Taken off before it runs, because a destructor may make another shared object and push
        // onto this list.
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace ostrabay::detail
