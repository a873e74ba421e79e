/*
 * Returns the shared table by reference, so entries set through it stay.
 */
#include "commanders/gear/GearServices.h"

#include "engine/core/Shared.h"

namespace ostrabay {

GearServices& GearServices::Get() {
    return Shared<GearServices>();
}

} // namespace ostrabay
