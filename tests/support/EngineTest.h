// The fixture for anything that needs the frame loop.
#pragma once

#include "engine/Engine.h"
#include "engine/core/TemporaryDirectory.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace ostrabay {

class Node;

// Runs an engine on a virtual clock, with an empty data folder and tests/content laid over the content.
// An error that is logged and not taken from `log` fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void Step(int frames = 1);
    // In unscaled seconds.
    void RunFor(double seconds);
    // Ends the run in order and begins another in the same data folder; a debug run shows the developers' tools.
    void RestartEngine(uint64_t seed = 1, bool isDebug = false);

    // Instantiates a template that is written in the test.
    static Node& Build(std::string_view xml, Node* parent = nullptr);

    LogCapture log;
    TemporaryDirectory dataDirectory;
    std::optional<Engine> engine;
};

} // namespace ostrabay
