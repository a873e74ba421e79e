// The build-wide debug switch and its log forwarders, a repeating loop tied to a screen object, a stopwatch log line,
// and loading a content asset by a path that may still carry its folder prefix.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Content.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ostrabay::DebugUtil {

inline constexpr int CIRCLE_STEP = 8;

// Whether this is a debug run: the host says so, or a source added before the first question does. It is settled
// at the first question and never changes after.
bool isDebug();
void AddDebugSource(std::function<bool()> source);
// There is no editor.
inline constexpr bool isEditor = false;

void Log(std::string_view message);
void LogError(std::string_view message);
// Draws nothing.
inline void DrawCircle(Vec3, float, Color, float) {}

} // namespace ostrabay::DebugUtil

namespace ostrabay {

// Measures real time between its starts.
class Stopwatch {
public:
    Stopwatch() { Restart(); }
    void Restart();
    // In whole milliseconds.
    long long elapsedMilliseconds() const;

private:
    double _start = 0;
};

namespace PelsoExtensions {

// Calls back at once and then every `timeWait` seconds of game time, until the token is cancelled or the behaviour's
// node is switched off or destroyed; the task then ends as cancelled.
Task<> Loops(Ref<Component> behaviour, float timeWait, std::function<void()> callback, CancelToken cancellation = {});

// Logs "[LogTime] message: N" with the milliseconds since the stopwatch last started, and starts it again.
void LogTime(Stopwatch& stopwatch, std::string_view message);

} // namespace PelsoExtensions

} // namespace ostrabay

namespace ostrabay::AssetUtil {

// The content path without whatever stands up to and including its first "Resources/".
std::string ResourcePath(std::string_view filePath);

// Loads through `T::Load(key)`, cached; null when there is no such file.
template <class T>
std::shared_ptr<const T> LoadResourcesAsset(std::string_view filePath) {
    const std::string path = ResourcePath(filePath);
    return Content::Exists(path) ? Assets::Load<T>(path) : nullptr;
}

} // namespace ostrabay::AssetUtil
