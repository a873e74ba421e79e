// Collects the log for as long as it lives. Errors that nobody has taken by then fail the test.
#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ostrabay {

class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](LogLevel level, const std::string& line) {
              lines.push_back(line);
              if (level == LogLevel::Error)
                  _errors.push_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;

    ~LogCapture() {
        Log::SetSink(std::move(_previous));
        for (const std::string& error : _errors)
            ADD_FAILURE() << "unexpected error: " << error;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    // Every line, of any level.
    std::vector<std::string> lines;

private:
    std::vector<std::string> _errors;
    Log::Sink _previous;
};

} // namespace ostrabay
