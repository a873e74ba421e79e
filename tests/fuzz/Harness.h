// What every harness shares: the bytes as text, a quiet log, and an engine on a virtual clock for the readers that
// build nodes or read the game's content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrabay {
class Engine;
}

namespace ostrabay::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Drops every logged line: a harness feeds broken input on purpose, and the reader's answer to it is an error.
void QuietLog();

// Starts the engine once, with an empty data folder of its own and a quiet log.
Engine& StartEngine();

} // namespace ostrabay::fuzz
