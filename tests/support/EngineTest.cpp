/*
 * Gives tests a running engine they can step frame by frame, restart with another seed and fill
 * with nodes built from markup text.
 */
#include "support/EngineTest.h"

#include "engine/core/Content.h"
#include "engine/core/Markup.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace ostrabay {

EngineTest::EngineTest() {
    RestartEngine();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        engine->Step();
}

void EngineTest::RunFor(double seconds) {
    Step(Math::RoundToInt(seconds * Time::StepsPerSecond));
}

void EngineTest::RestartEngine(uint64_t seed, bool isDebug) {
    // emplace destroys the old engine before building the new one, and both are given the same
    // dataDirectory.
    engine.emplace(HostSettings{.seed = seed, .dataDirectory = dataDirectory.path(), .isDebug = isDebug});
    Content::AddDirectory(Content::shareDirectory() / "test-content");
}

Node& EngineTest::Build(std::string_view xml, Node* parent) {
    return InstantiateMarkup(Markup::Parse(xml, "test.xml"), parent);
}

} // namespace ostrabay
