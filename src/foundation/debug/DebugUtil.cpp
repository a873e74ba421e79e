/*
 * Settles the debug switch once, measures and logs elapsed time, repeats a callback while a
 * component lives, and trims asset paths. The switch and its sources sit in one shared object, so
 * a source has a say only if it is added before anything calls isDebug.
 */
#include "foundation/debug/DebugUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "foundation/tasks/UnRegisterAsyncTask.h"

#include <cmath>
#include <optional>
#include <vector>

namespace ostrabay {

namespace {

struct DebugSwitch {
    std::vector<std::function<bool()>> sources;
    std::optional<bool> isDebug;
};

} // namespace

namespace DebugUtil {

bool isDebug() {
    DebugSwitch& state = Shared<DebugSwitch>();
    if (!state.isDebug) {
        bool debug = Application::isDebug();
        // After the first yes, the short circuit leaves later sources uncalled. The answer is
        // stored only after the loop, so a source that asks isDebug itself would enter this loop
        // again.
        for (const auto& source : state.sources)
            debug = debug || source();
        state.isDebug = debug;
    }
    return *state.isDebug;
}

void AddDebugSource(std::function<bool()> source) {
    Shared<DebugSwitch>().sources.push_back(std::move(source));
}

void Log(std::string_view message) {
    ostrabay::Log::Info(message);
}

void LogError(std::string_view message) {
    ostrabay::Log::Error(message);
}

} // namespace DebugUtil

void Stopwatch::Restart() {
    _start = Time::realtime();
}

long long Stopwatch::elapsedMilliseconds() const {
    return static_cast<long long>(std::floor((Time::realtime() - _start) * 1000));
}

namespace PelsoExtensions {

Task<> Loops(Ref<Component> behaviour, float timeWait, std::function<void()> callback, CancelToken cancellation) {
    while (true) {
        if (callback)
            callback();
        // Read the reference anew on every pass, after the callback, which may itself have
        // destroyed the component; null ends the loop before UnRegister is handed the pointer.
        Component* live = behaviour;
        if (!live)
            co_return;
        co_await UnRegisterAsyncTaskExtention::UnRegister(Delay(timeWait, cancellation), live);
    }
}

void LogTime(Stopwatch& stopwatch, std::string_view message) {
    Log::Error("[LogTime] {0}: {1}", message, stopwatch.elapsedMilliseconds());
    stopwatch.Restart();
}

} // namespace PelsoExtensions

namespace AssetUtil {

std::string ResourcePath(std::string_view filePath) {
    constexpr std::string_view Prefix = "Resources/";
    // "Assets/Resources/ui/icon" is found at 7, and skipping the 10 characters of the prefix
    // leaves "ui/icon".
    const size_t found = filePath.find(Prefix);
    return std::string(found == std::string_view::npos ? filePath : filePath.substr(found + Prefix.size()));
}

} // namespace AssetUtil

} // namespace ostrabay
