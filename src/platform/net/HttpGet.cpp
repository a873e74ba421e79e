/*
 * Fetches one address with libcurl and reports the status, the body and whether the transfer went
 * well. A new handle is made for the call and released however the function ends; the body is
 * gathered by a callback that also limits its size.
 */
#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include <memory>

namespace ostrabay {
namespace {

constexpr size_t LargestBody = 1 << 20;

size_t Append(char* data, size_t size, size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Returning fewer bytes than were handed over makes curl abort with a write error. A body past
    // 1,048,576 bytes therefore ends with `ok` false, and the part already gathered stays in the
    // reply.
    if (text.size() + size * count > LargestBody)
        return 0;
    text.append(data, size * count);
    return size * count;
}

} // namespace

HttpReply HttpGet(const std::string& url, long timeoutSeconds) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return {};
    HttpReply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for timeouts, which would disturb other threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    const CURLcode result = curl_easy_perform(curl.get());
    // Read after a failed transfer too: the status is 0 when no response came.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.ok = result == CURLE_OK && reply.status >= 200 && reply.status < 300;
    return reply;
}

} // namespace ostrabay
