#include "content_check/ContentRule.h"

#include "engine/core/Error.h"

#include <exception>

namespace ostrabay {

namespace {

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

ContentReport CheckContent() {
    ContentReport report;
    for (const ContentRule& rule : ContentRule::All()) {
        try {
            rule.check(report);
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        } catch (const std::exception& error) {
            report.Add(std::string(rule.name), 0, std::string("the rule failed: ") + error.what());
        }
    }
    return report;
}

} // namespace ostrabay
