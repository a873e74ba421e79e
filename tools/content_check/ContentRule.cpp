/*
 * Keeps the registered rules in one list and runs the chosen ones in turn, all adding to a single
 * report. An exception ends only the rule that threw it.
 */
#include "content_check/ContentRule.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace ostrabay {

namespace {

// The list is created on first use, so rules can register during static initialisation in whatever
// order their source files are initialised.
std::vector<ContentRule>& Registered() {
    static std::vector<ContentRule> rules;
    return rules;
}

} // namespace

bool ContentRule::Register(const ContentRule& rule) {
    Registered().push_back(rule);
    return true;
}

const std::vector<ContentRule>& ContentRule::All() {
    return Registered();
}

ContentReport CheckContent(std::span<const std::string_view> only, std::vector<RuleTiming>* timings) {
    ContentReport report;
    for (const ContentRule& rule : ContentRule::All()) {
        if (!only.empty() && std::ranges::find(only, rule.name) == only.end())
            continue;
        const auto start = std::chrono::steady_clock::now();
        try {
            rule.check(report);
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        } catch (const std::exception& error) {
            // Such an error carries no place in the content, so the rule's name stands where the
            // file would.
            report.Add(std::string(rule.name), 0, std::string("the rule failed: ") + error.what());
        }
        if (timings)
            timings->push_back(
                {rule.name, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
    }
    return report;
}

} // namespace ostrabay
