#include "platform/time/Sntp.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrabay {
namespace {

// 2024-01-01 00:00:00 UTC counted from 1900.
constexpr uint32_t NewYear2024 = 3913056000;
constexpr int64_t NewYear2024Milliseconds = 1704067200000;

// From a server of stratum 2, by default with no leap warning, version 3.
std::array<uint8_t, Sntp::PacketSize> Reply(uint32_t seconds, uint32_t fraction, uint8_t first = 0x1C,
                                            uint8_t stratum = 2) {
    std::array<uint8_t, Sntp::PacketSize> reply{};
    reply[0] = first;
    reply[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        reply[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
    }
    return reply;
}

TEST(SntpTest, ReadsTheTransmitTimeToTheMillisecond) {
    EXPECT_EQ(Sntp::Request()[0], 0x1B);
    EXPECT_EQ(Sntp::SwapEndianness(0x11223344), 0x44332211u);
    EXPECT_EQ(Sntp::ReadReply(Reply(NewYear2024, 0x80000000)), NewYear2024Milliseconds + 500);
    // A full fraction is 999 ms, never a whole second.
    EXPECT_EQ(Sntp::ReadReply(Reply(NewYear2024, 0xFFFFFFFF)), NewYear2024Milliseconds + 999);
}

TEST(SntpTest, RefusesRepliesThatAreShortOrNotFromAServerOrWithoutTimeOrNotToBeUsed) {
    const auto good = Reply(NewYear2024, 0);
    EXPECT_FALSE(Sntp::ReadReply(std::span(good.data(), 47)));
    // Our own request echoed back is in client mode.
    EXPECT_FALSE(Sntp::ReadReply(Reply(NewYear2024, 0, 0x1B)));
    EXPECT_FALSE(Sntp::ReadReply(Reply(0, 0)));
    // Leap indicator 3: the server's clock is not synchronised. A leap second to come (1 or 2) is no reason to refuse.
    EXPECT_FALSE(Sntp::ReadReply(Reply(NewYear2024, 0, 0xDC)));
    EXPECT_EQ(Sntp::ReadReply(Reply(NewYear2024, 0, 0x9C)), NewYear2024Milliseconds);
    // Stratum 0: a refusal to serve, whatever the time fields hold.
    EXPECT_FALSE(Sntp::ReadReply(Reply(NewYear2024, 0, 0x1C, 0)));
    EXPECT_EQ(Sntp::ReadReply(Reply(NewYear2024, 0, 0x1C, 15)), NewYear2024Milliseconds);
}

// A datagram socket on loopback that answers the first request with `reply`.
struct FakeServer {
    int handle = socket(AF_INET, SOCK_DGRAM, 0);
    uint16_t port = 0;

    FakeServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~FakeServer() { close(handle); }

    void AnswerOnce(std::array<uint8_t, Sntp::PacketSize> reply) {
        std::array<uint8_t, 64> request{};
        sockaddr_in client{};
        socklen_t length = sizeof client;
        recvfrom(handle, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
        sendto(handle, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), length);
    }
};

TEST(SntpTest, QueriesOneServerAndGivesUpAfterTheTimeout) {
    FakeServer server;
    std::thread answer([&] { server.AnswerOnce(Reply(NewYear2024, 0)); });
    EXPECT_EQ(Sntp::Query("127.0.0.1", server.port), NewYear2024Milliseconds);
    answer.join();

    // A stranger's reply is never read: only the server asked may answer.
    FakeServer silent, stranger;
    std::thread impostor([&] {
        std::array<uint8_t, 64> request{};
        sockaddr_in client{};
        socklen_t length = sizeof client;
        recvfrom(silent.handle, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
        const auto reply = Reply(NewYear2024, 0);
        sendto(stranger.handle, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&client), length);
    });
    EXPECT_FALSE(Sntp::Query("127.0.0.1", silent.port, 300));
    impostor.join();

    EXPECT_FALSE(Sntp::Query("no-such-host.invalid", 123, 300));
}

} // namespace
} // namespace ostrabay
