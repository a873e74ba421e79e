// The simple network time protocol, client side: one request and one reply over UDP.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ostrabay::Sntp {

constexpr size_t PacketSize = 48;
constexpr int TimeoutMilliseconds = 2000;

// Leap indicator 0, version 3, client mode; the rest zero.
std::array<uint8_t, PacketSize> Request();

// Network to host order.
uint32_t SwapEndianness(uint32_t value);

// Milliseconds since 1970 UTC from a reply's transmit time. None for a short reply, one that does not come from a
// server, one that carries no time, and one whose server says not to use it (leap indicator 3, or stratum 0).
std::optional<int64_t> ReadReply(std::span<const uint8_t> reply);

// Asks one server and waits up to the timeout for its answer; datagrams from anyone else are not read. Blocks: call it
// on a worker.
std::optional<int64_t> Query(const std::string& host, uint16_t port, int timeoutMilliseconds = TimeoutMilliseconds);

} // namespace ostrabay::Sntp
