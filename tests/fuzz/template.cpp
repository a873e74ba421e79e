// A UI template or any node tree as content/ holds them (docs/templates.md), built into the running scene with the
// kits' parts and styles, and taken down again.
#include "engine/scene/Template.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/scene/Node.h"
#include "fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ostrabay;
    Engine& engine = fuzz::StartEngine();
    try {
        Node& root = InstantiateMarkup(Markup::Parse(fuzz::Text(data, size), "ui/fuzz.xml"));
        engine.Step();
        root.Destroy();
        engine.Step();
    } catch (const ContentError&) {
    }
    return 0;
}
