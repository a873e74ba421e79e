// Where the clock asks for the current time. By default it asks no one: the device's own clock answers, and nothing
// leaves the machine. The file network-time.json in the data folder turns the network on (see docs/services.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrabay {

struct NetworkTimeSettings {
    static constexpr const char* FileName = "network-time.json";

    bool network = false;
    std::string server = "pool.ntp.org";
    uint16_t port = 123;
    // Answers a GET with a JSON object whose "datetime" is an ISO 8601 text.
    std::string service = "https://worldtimeapi.org/api/timezone/Etc/UTC";

    // The defaults when the file is not there. Throws `ContentError` naming the file and line of a bad one.
    static NetworkTimeSettings Load(const std::filesystem::path& directory);
};

} // namespace ostrabay
