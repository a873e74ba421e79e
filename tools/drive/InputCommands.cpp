// The driver's inputs, which go through the same path as a player's: the engine's input queue.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/WindowPaths.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"

#include <cmath>

namespace ostrabay {
namespace {

constexpr double TapSeconds = 0.1;
constexpr int DragFrames = 18; // 0.3 s

using Type = InputEvent::Type;

// Reads two words from `first` on as a shot's pixel. The upper bounds are exclusive: on a screen
// of 540x960, x 539 and y 959 are the last whole pixels that pass. The test runs on the shot's
// coordinates, before ScreenPoint flips y.
Vec2 PointOnScreen(const Driver& driver, const DriveArguments& arguments, size_t first) {
    const double x = arguments.Number(first);
    const double y = arguments.Number(first + 1);
    const Screen& screen = Shared<Screen>();
    if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height())
        throw DriveError("the point " + arguments.Word(first) + " " + arguments.Word(first + 1) +
                         " lies outside the screen of " + std::to_string(screen.width()) + "x" +
                         std::to_string(screen.height()));
    return driver.ScreenPoint(x, y);
}

void Queue(InputEvent event) {
    Shared<Input>().Queue(std::move(event));
}

void Wait(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(1, 1);
    const double seconds = arguments.Number(0);
    if (seconds < 0)
        throw DriveError("cannot wait a negative time");
    // "wait 0.5" runs 30 frames, and "wait 0" runs none.
    driver.StepSeconds(seconds);
}

// The answer says where the tap went on a shot, so that a script can click the same place in a real window.
void Tap(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(1, 2);
    // One word is a window path and two are a pixel; both end as a screen point, which ShotPixel
    // turns back for the answer.
    const Vec2 point =
        arguments.size() == 1 ? WindowPaths::PressPoint(arguments.Word(0)) : PointOnScreen(driver, arguments, 0);
    const Vec2 pixel = driver.ShotPixel(point);
    answer.Set("x", static_cast<int>(std::lround(pixel.x)));
    answer.Set("y", static_cast<int>(std::lround(pixel.y)));
    // The move comes first, so that the pointer is at the point when the press arrives.
    Queue({.type = Type::PointerMove, .position = point});
    Queue({.type = Type::PointerDown, .position = point});
    // The pointer stays down for 6 frames, and the release then gets a frame of its own. Queued
    // together, press and release would have no frames between them.
    driver.StepSeconds(TapSeconds);
    Queue({.type = Type::PointerUp, .position = point});
    driver.StepFrames(1);
}

void Drag(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(4, 4);
    const Vec2 from = PointOnScreen(driver, arguments, 0);
    const Vec2 to = PointOnScreen(driver, arguments, 2);
    Queue({.type = Type::PointerMove, .position = from});
    Queue({.type = Type::PointerDown, .position = from});
    for (int frame = 1; frame <= DragFrames; ++frame) {
        driver.StepFrames(1);
        // Each move is queued after a frame has run, so the first frame sees only the press at
        // `from`. Frame 9 moves to the midpoint. Frame 18 has the fraction 1 and lands on `to`,
        // and that move shares the final frame with the release, so a drag takes 19 frames.
        Queue({.type = Type::PointerMove, .position = glm::mix(from, to, float(frame) / DragFrames)});
    }
    Queue({.type = Type::PointerUp, .position = to});
    driver.StepFrames(1);
}

void Wheel(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(1, 1);
    // The command takes no point, so the wheel turns wherever the pointer already is.
    Queue({.type = Type::Wheel,
           .position = Shared<Input>().pointerPosition(),
           .wheel = static_cast<float>(arguments.Number(0))});
    driver.StepFrames(1);
}

void Key(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(1, 1);
    const std::optional<KeyCode> key = FindKeyCode(arguments.Word(0));
    if (!key)
        throw DriveError("'" + arguments.Word(0) + "' names no key");
    Queue({.type = Type::KeyDown, .key = *key});
    // Down and up go into separate frames, so that the key is held for one whole frame.
    driver.StepFrames(1);
    Queue({.type = Type::KeyUp, .key = *key});
    driver.StepFrames(1);
}

void Type_(Driver& driver, const DriveArguments& arguments, Json&) {
    if (arguments.line.empty())
        throw DriveError("takes the text to type");
    // Sends the line and not the words, so runs of blanks inside the text survive, while those at
    // its ends were trimmed when the line was split. The underscore in the function's name keeps
    // it apart from the alias Type.
    Queue({.type = Type::Text, .text = arguments.line});
    driver.StepFrames(1);
}

} // namespace

REGISTER_DRIVE_COMMAND(wait, "wait", "S", Wait);
REGISTER_DRIVE_COMMAND(tap, "tap", "X Y | WINDOW/ID[N]", Tap);
REGISTER_DRIVE_COMMAND(drag, "drag", "X1 Y1 X2 Y2", Drag);
REGISTER_DRIVE_COMMAND(wheel, "wheel", "N", Wheel);
REGISTER_DRIVE_COMMAND(key, "key", "NAME", Key);
REGISTER_DRIVE_COMMAND(type, "type", "TEXT", Type_);

} // namespace ostrabay
