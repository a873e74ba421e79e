/*
 * Hands out keys counted up from 1, leaving 0 empty.
 */
#include "troops/troop/Key.h"

namespace ostrabay {

Key Key::New() {
    static std::uint64_t s_last = 0;
    Key key;
    key._value = ++s_last;
    return key;
}

} // namespace ostrabay
