// A plain web GET. Blocks: call it on a worker.
#pragma once

#include <string>

namespace ostrabay {

struct HttpReply {
    // True only for a completed request with a 2xx status.
    bool ok = false;
    long status = 0;
    std::string body;
};

constexpr long HttpTimeoutSeconds = 10;

HttpReply HttpGet(const std::string& url, long timeoutSeconds = HttpTimeoutSeconds);

} // namespace ostrabay
