/*
 * Holds one identifier in shared state. Set must run before a game manager loads, because its
 * saver copies the identifier then.
 */
#include "engine/core/Shared.h"
#include "foundation/data/GameManagerBase.h"

namespace ostrabay::DeviceIdentity {

namespace {

struct Identity {
    std::string identifier;
};

} // namespace

void Set(std::string identifier) {
    Shared<Identity>().identifier = std::move(identifier);
}

const std::string& Get() {
    return Shared<Identity>().identifier;
}

} // namespace ostrabay::DeviceIdentity
