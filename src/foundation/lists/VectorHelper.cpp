#include "foundation/lists/VectorHelper.h"

#include "engine/core/Shared.h"

namespace ostrabay::VectorHelper {

namespace {

struct Readers {
    VelocityReader velocity;
};

} // namespace

void SetVelocityReader(VelocityReader reader) {
    Shared<Readers>().velocity = std::move(reader);
}

std::optional<Vec3> VelocityOf(const Node& node) {
    const VelocityReader& reader = Shared<Readers>().velocity;
    return reader ? reader(node) : std::nullopt;
}

} // namespace ostrabay::VectorHelper
