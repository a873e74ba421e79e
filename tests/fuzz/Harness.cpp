#include "fuzz/Harness.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryDirectory.h"

namespace ostrabay::fuzz {

void QuietLog() {
    Log::SetSink([](LogLevel, const std::string&) {});
}

Engine& StartEngine() {
    static TemporaryDirectory data;
    // Never ended: the engine's shared parts are taken down as the process ends, and an engine ended after them would
    // reach for them.
    static Engine* engine = [] {
        auto* started = new Engine(HostSettings{.seed = 1, .dataDirectory = data.path()});
        QuietLog();
        return started;
    }();
    return *engine;
}

} // namespace ostrabay::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ostrabay::fuzz::QuietLog();
    return 0;
}
