// A rule of the content check. Each rule registers itself from its .cpp file with REGISTER_CONTENT_RULE and adds what
// it finds to the report; rules must not stop at the first problem.
#pragma once

#include "content_check/ContentReport.h"

#include <span>
#include <string_view>
#include <vector>

namespace ostrabay {

struct ContentRule {
    std::string_view name;
    void (*check)(ContentReport& report);

    static bool Register(const ContentRule& rule);
    // In the order of registration.
    static const std::vector<ContentRule>& All();
};

// How long one rule took.
struct RuleTiming {
    std::string_view rule;
    double seconds = 0;
};

// Runs every rule over the content as it now stands, or only those named; a rule that throws is itself a problem.
ContentReport CheckContent(std::span<const std::string_view> only = {}, std::vector<RuleTiming>* timings = nullptr);

} // namespace ostrabay

#define REGISTER_CONTENT_RULE(name, function)                                                                          \
    [[maybe_unused]] static const bool isRegisteredRule##function = ::ostrabay::ContentRule::Register({name, function})
