/*
 * Gets the current time from an SNTP server or from a web time service, as the shared settings
 * direct. With the network switched off in those settings, both ways answer with the device's
 * clock instead. The blocking query runs on a worker while the coroutine waits, and a failed query
 * gives a failed response, never the device's time.
 */
#include "online/time/InternetTime.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "platform/Worker.h"
#include "platform/net/HttpGet.h"
#include "platform/time/Sntp.h"

#include <cmath>

namespace ostrabay {
namespace {

// The run's: the next run starts from the defaults, whatever the last one was given.
NetworkTimeSettings& Current() {
    return Shared<NetworkTimeSettings>();
}

ServerResponse<DateTime> DeviceTime() {
    // Seconds with a fraction become whole milliseconds, rounded down: 12.3456 gives 12345.
    return ServerResponse<DateTime>::Ok(
        DateTime::FromMilliseconds(static_cast<int64_t>(std::floor(Application::utcNow() * 1000))));
}

} // namespace

void InternetTime::Configure(NetworkTimeSettings settings) {
    Current() = std::move(settings);
}
const NetworkTimeSettings& InternetTime::settings() {
    return Current();
}

uint32_t InternetTime::SwapEndianness(uint32_t value) {
    return Sntp::SwapEndianness(value);
}

Task<ServerResponse<DateTime>> InternetTime::GetNetworkTimeAsync() {
    if (!Current().network)
        co_return DeviceTime();
    // Server and port are copied into the worker's lambda, because Configure may replace the
    // shared settings while the query runs.
    const std::string server = Current().server;
    const uint16_t port = Current().port;
    const std::optional<int64_t> milliseconds =
        co_await RunOnWorker<std::optional<int64_t>>([server, port] { return Sntp::Query(server, port); });
    if (!milliseconds)
        co_return ServerResponse<DateTime>::Failed();
    co_return ServerResponse<DateTime>::Ok(DateTime::FromMilliseconds(*milliseconds));
}

Task<ServerResponse<DateTime>> InternetTime::GetTimeFromAPI() {
    if (!Current().network)
        co_return DeviceTime();
    const std::string service = Current().service;
    const HttpReply reply = co_await RunOnWorker<HttpReply>([service] { return HttpGet(service); });
    if (!reply.ok)
        co_return ServerResponse<DateTime>::Failed();
    // A reply that arrived can still hold no usable time, so this case fails separately and is
    // logged.
    const std::optional<DateTime> time = ReadTimeData(reply.body);
    if (!time) {
        Log::Warning("Network time: the time service's answer holds no time");
        co_return ServerResponse<DateTime>::Failed();
    }
    co_return ServerResponse<DateTime>::Ok(*time);
}

// Accepts only a JSON object whose "datetime" is a string in ISO form; {"datetime": 5} gives no
// value. A ContentError raised on the way ends in the same empty result, so callers have one
// failure to handle.
std::optional<DateTime> InternetTime::ReadTimeData(const std::string& body) {
    try {
        const Json root = Json::Parse(body, "time service answer");
        const Json* text = root.kind == Json::Kind::Object ? root.Find("datetime") : nullptr;
        DateTime time;
        if (text && text->kind == Json::Kind::String && DateTime::TryParseIso(text->text, time))
            return time;
    } catch (const ContentError&) {
    }
    return std::nullopt;
}

} // namespace ostrabay
