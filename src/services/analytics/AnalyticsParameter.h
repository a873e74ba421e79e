// One name and value of an analytics event. A parameter without a value is left out of the event.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace ostrabay {

struct AnalyticsParameter {
    using Value = std::variant<std::monostate, int, std::int64_t, double, float, std::string>;

    std::string paramName;
    Value paramValue;

    AnalyticsParameter(std::string_view name, int value) : paramName(name), paramValue(value) {}
    AnalyticsParameter(std::string_view name, std::int64_t value) : paramName(name), paramValue(value) {}
    AnalyticsParameter(std::string_view name, double value) : paramName(name), paramValue(value) {}
    AnalyticsParameter(std::string_view name, float value) : paramName(name), paramValue(value) {}
    // An empty text has no value, so that it never reaches the service.
    AnalyticsParameter(std::string_view name, std::string_view value) : paramName(name) {
        if (!value.empty())
            paramValue = std::string(value);
    }
    AnalyticsParameter(std::string_view name, const char* value)
        : AnalyticsParameter(name, std::string_view(value ? value : "")) {}

    bool HasValue() const { return !std::holds_alternative<std::monostate>(paramValue); }
};

} // namespace ostrabay
