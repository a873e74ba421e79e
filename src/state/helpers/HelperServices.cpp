/*
 * The table is built on the first call, and later calls return the same one.
 */
#include "state/helpers/HelperServices.h"

namespace ostrabay {

HelperServices& HelperServices::Get() {
    static HelperServices services;
    return services;
}

} // namespace ostrabay
