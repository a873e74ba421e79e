// An identity token: whoever holds a troop's (or a team's) current key may make requests of it.
#pragma once

#include <cstdint>

namespace ostrabay {

class Key {
public:
    // Every new key differs from every key made before it in this run.
    static Key New();

    bool operator==(const Key&) const = default;
    explicit operator bool() const { return _value != 0; }

private:
    std::uint64_t _value = 0; // 0 is the empty key, which matches no one's.
};

} // namespace ostrabay
