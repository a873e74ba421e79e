/*
 * Asks a time server for the current time with one UDP datagram and turns the reply into
 * milliseconds since 1970. `Query` finds the host, sends what `Request` builds and hands the bytes
 * received to `ReadReply`, which rejects replies whose time cannot be used. Failures at each step
 * end in an empty result, not an exception.
 */
#include "platform/time/Sntp.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace ostrabay::Sntp {
namespace {

constexpr uint8_t ClientRequest = 0x1B;
constexpr uint8_t ModeMask = 0x07;
constexpr uint8_t ServerMode = 4;
constexpr int LeapShift = 6;
// The server's clock is not synchronised: its time must not be used.
constexpr uint8_t LeapAlarm = 3;
constexpr size_t StratumAt = 1;
// Stratum 0 is a "kiss of death": the server refuses to serve, and its time fields mean nothing.
constexpr uint8_t KissOfDeath = 0;
// The transmit time is two 32-bit words: whole seconds, then a fraction counted in 1/2^32 of a
// second.
constexpr size_t TransmitSeconds = 40;
constexpr size_t TransmitFraction = 44;
// From 1900-01-01 to 1970-01-01.
constexpr int64_t EpochGapMilliseconds = 2'208'988'800'000;

// Copies the bytes, so the offset needs no alignment. The swap is unconditional, which suits a
// little-endian machine. The caller must have checked the length.
uint32_t ReadWord(std::span<const uint8_t> bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return SwapEndianness(word);
}

// Closes its socket however the query ends.
struct Socket {
    int handle = -1;
    ~Socket() {
        if (handle >= 0)
            close(handle);
    }
};

} // namespace

std::array<uint8_t, PacketSize> Request() {
    std::array<uint8_t, PacketSize> request{};
    request[0] = ClientRequest;
    return request;
}

uint32_t SwapEndianness(uint32_t value) {
    return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00) | (value >> 24);
}

std::optional<int64_t> ReadReply(std::span<const uint8_t> reply) {
    if (reply.size() < PacketSize || (reply[0] & ModeMask) != ServerMode)
        return std::nullopt;
    // The shift leaves the top two bits: a first byte of 0xE4 has mode 4 and leap indicator 3, so
    // it passes the test above and is refused here.
    if (reply[0] >> LeapShift == LeapAlarm || reply[StratumAt] == KissOfDeath) {
        Log::Warning("Network time: the server says not to use its time (leap indicator {0}, stratum {1})",
                     reply[0] >> LeapShift, reply[StratumAt]);
        return std::nullopt;
    }
    const uint64_t seconds = ReadWord(reply, TransmitSeconds);
    const uint64_t fraction = ReadWord(reply, TransmitFraction);
    if (seconds == 0 && fraction == 0)
        return std::nullopt;
    // Needs 64 bits: a fraction of 0x80000000 times 1000, shifted down by 32, is 500. With
    // 2,208,988,801 seconds the result is 1500 ms after the start of 1970.
    const uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    return static_cast<int64_t>(milliseconds) - EpochGapMilliseconds;
}

std::optional<int64_t> Query(const std::string& host, uint16_t port, int timeoutMilliseconds) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); error != 0) {
        Log::Warning("Network time: cannot find {0}: {1}", host, gai_strerror(error));
        return std::nullopt;
    }
    // The variable hides the system call of the same name, hence the `::`. Only the first address
    // found is tried.
    Socket socket{::socket(found->ai_family, found->ai_socktype, found->ai_protocol)};
    // Connecting a datagram socket makes the system drop replies from any other address.
    const bool connected = socket.handle >= 0 && connect(socket.handle, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!connected)
        return std::nullopt;
    // 1500 ms becomes 1 s and 500,000 µs. Zero would mean waiting without end, and the name lookup
    // above is not covered by this limit.
    const timeval timeout{timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1000};
    setsockopt(socket.handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const auto request = Request();
    if (send(socket.handle, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return std::nullopt;
    std::array<uint8_t, PacketSize * 2> reply{};
    const ssize_t received = recv(socket.handle, reply.data(), reply.size(), 0);
    if (received < 0)
        return std::nullopt;
    // Passes on just the bytes received, so a short reply fails the size test instead of being
    // read as zeros.
    return ReadReply(std::span(reply.data(), static_cast<size_t>(received)));
}

} // namespace ostrabay::Sntp
