// Small questions about troops that skills and mines ask.
#pragma once

namespace ostrabay {

class Troop;

class TroopHelper {
public:
    // Of the same kind on the same side: the same soldier class for defenders, the same raider kind for raiders.
    static bool IsSameID(const Troop& troop, const Troop* other);
};

} // namespace ostrabay
