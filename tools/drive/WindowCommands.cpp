// The driver's commands that know the windows: waiting for one, reading the screen, and the monkey.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/WindowPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

#include <map>
#include <regex>

namespace ostrabay {
namespace {

// The timeout message prints this as a whole number, so a fraction added here would not show in
// it.
constexpr double DefaultUntilSeconds = 30;
constexpr double TapSeconds = 0.1;
constexpr double MonkeyPause = 0.3;
// Of a hundred monkey inputs, how many press a visible button and how many press the back key; the rest tap anywhere.
constexpr int MonkeyButtonShare = 80;
constexpr int MonkeyBackShare = 10;

using Type = InputEvent::Type;

// The manager can exist before its frame does. Both are needed, because the open windows are found
// by walking the frame's children.
UIManager& RequireManager() {
    UIManager* manager = Shortcut::UI();
    if (!manager || !manager->frame())
        throw DriveError("the game has no window manager yet");
    return *manager;
}

// Returns nothing for an unknown name instead of throwing, so that each caller words its own
// error.
std::optional<WindowID> ParseWindow(const std::string& name) {
    const std::optional<int> value = EnumTableOf<WindowID>().Parse(name);
    if (!value)
        return std::nullopt;
    return static_cast<WindowID>(*value);
}

// The name is parsed before any waiting, so a misspelt window fails at once instead of after the
// full 30 seconds.
void Until(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(1, 2);
    const std::optional<WindowID> id = ParseWindow(arguments.Word(0));
    if (!id)
        throw DriveError("'" + arguments.Word(0) + "' names no window");
    const double seconds = arguments.size() > 1 ? arguments.Number(1) : DefaultUntilSeconds;
    // The manager is looked up again at each check, since it may not exist yet when the wait
    // begins. A window counts only when the manager has also finished loading; a non-null window
    // implies a non-null manager, which makes the last test valid.
    const bool isOpen = driver.StepUntil(seconds, [&] {
        const UIManager* manager = Shortcut::UI();
        const Window* window = manager ? manager->GetWindow(*id) : nullptr;
        return window && window->IsOpen() && !manager->isLoading();
    });
    if (!isOpen)
        throw DriveError(
            arguments.Word(0) + " did not open within " +
            (arguments.size() > 1 ? arguments.Word(1) : std::to_string(static_cast<int>(DefaultUntilSeconds))) + " s");
}

// The cast drops the fraction: a pixel at 270.9 is answered as 270.
Json Point(const Driver& driver, Node& node) {
    const Vec2 pixel = driver.ShotPixel(WindowPaths::CentreOf(node));
    return Json::MakeObject({{"x", static_cast<int>(pixel.x)}, {"y", static_cast<int>(pixel.y)}});
}

// Lists the non-empty texts of every open window, even those that another window covers, but only
// the buttons that a press would reach.
void ScreenCommand(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    // Called for its error alone: without a manager OpenWindows returns an empty list, which would
    // read as a screen with nothing open.
    RequireManager();
    std::vector<Json> windows;
    std::vector<Json> texts;
    std::vector<Json> buttons;
    for (Node* window : WindowPaths::OpenWindows()) {
        windows.emplace_back(EnumName(window->RequireComponent<Window>().windowID()));
        for (const Label* label : window->GetComponentsInChildren<Label>())
            if (!label->text().empty())
                texts.emplace_back(label->text());
        for (Button* button : window->GetComponentsInChildren<Button>()) {
            if (!WindowPaths::IsPressable(button->node()))
                continue;
            Json entry = Point(driver, button->node());
            entry.Set("path", WindowPaths::PathOf(*window, button->node()));
            buttons.push_back(std::move(entry));
        }
    }
    answer.Set("windows", Json::MakeArray(std::move(windows)));
    answer.Set("texts", Json::MakeArray(std::move(texts)));
    answer.Set("buttons", Json::MakeArray(std::move(buttons)));
}

// Moves the pointer to the point first, then holds it down for TapSeconds of game time. Queueing
// down and up with steps between them lets the game see the press and the release in separate
// frames.
void Press(Driver& driver, Vec2 point) {
    Shared<Input>().Queue({.type = Type::PointerMove, .position = point});
    Shared<Input>().Queue({.type = Type::PointerDown, .position = point});
    driver.StepSeconds(TapSeconds);
    Shared<Input>().Queue({.type = Type::PointerUp, .position = point});
    driver.StepFrames(1);
}

void Monkey(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(1, 1);
    const int count = arguments.Integer(0);
    if (count < 0)
        throw DriveError("takes a number of inputs, 0 or more");
    // One draw from the shared source seeds a separate one, so the monkey's own choices take no
    // further numbers from the game's sequence.
    RandomSource random(Random::source()());
    UIServices& services = Shared<UIServices>();
    // The monkey answers no to leaving the game.
    auto quit = std::exchange(services.quit, [] { Log::Info("The monkey declined to quit"); });
    int pressed = 0;
    for (int input = 0; input < count; ++input) {
        // Gathered afresh for each input, because the previous one may have closed windows and
        // destroyed their nodes.
        std::vector<Node*> targets;
        if (Shortcut::UI())
            for (Node* window : WindowPaths::OpenWindows())
                for (Button* button : window->GetComponentsInChildren<Button>())
                    if (WindowPaths::IsPressable(button->node()))
                        targets.push_back(&button->node());
        // Rolls 0 to 79 press a button, 80 to 89 the back key and 90 to 99 a random point. With no
        // button to press, 0 to 79 fall through to the back key as well.
        const int roll = random.Range(0, 100);
        if (roll < MonkeyButtonShare && !targets.empty()) {
            Press(driver, WindowPaths::CentreOf(*targets[random.Range(0, static_cast<int>(targets.size()))]));
            ++pressed;
        } else if (roll < MonkeyButtonShare + MonkeyBackShare) {
            Shared<Input>().Queue({.type = Type::KeyDown, .key = KeyCode::Escape});
            driver.StepFrames(1);
            Shared<Input>().Queue({.type = Type::KeyUp, .key = KeyCode::Escape});
            driver.StepFrames(1);
        } else {
            const Screen& screen = Shared<Screen>();
            Press(driver, {random.Range(0.f, float(screen.width())), random.Range(0.f, float(screen.height()))});
        }
        driver.StepSeconds(MonkeyPause);
    }
    services.quit = std::move(quit);
    // Counts button presses only, not back keys or random taps, so it can be lower than the number
    // of inputs asked for.
    answer.Set("buttons", pressed);
}

} // namespace

namespace WindowPaths {

// Windows sit two levels below the frame, inside its groups, and the order of the children gives
// the order of the result. Without a manager or frame the list is empty, not an error.
std::vector<Node*> OpenWindows() {
    std::vector<Node*> open;
    const UIManager* manager = Shortcut::UI();
    if (!manager || !manager->frame())
        return open;
    for (Node* group : manager->frame()->node().ChildrenCopy())
        for (Node* child : group->ChildrenCopy())
            if (const Window* window = child->GetComponent<Window>(); window && window->IsOpen())
                open.push_back(child);
    return open;
}

// Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated rectangle: (100,
// 200) and (300, 260) give (200, 230). The node must have a RectTransform; IsPressable tests for
// one before it calls this.
Vec2 CentreOf(Node& node) {
    const auto corners = node.RequireComponent<RectTransform>().worldCorners();
    const Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(centre) : Vec2(centre);
}

bool IsPressable(Node& node) {
    if (!node.activeInHierarchy() || !node.GetComponent<RectTransform>())
        return false;
    const Vec2 centre = CentreOf(node);
    const Screen& screen = Shared<Screen>();
    // The far edges are outside: on a screen 540 wide, x = 539 passes and x = 540 does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.width() || centre.y >= screen.height())
        return false;
    // The topmost hit may be a node inside the button, such as its label, so a descendant counts
    // as reaching it.
    const Node* hit = Shared<PointerRouter>().Raycast(centre);
    return hit && hit->IsChildOf(node);
}

// Counts the active nodes of the same name that come before this one in the tree. PressPoint walks
// in the same order with the same filter, leaving out the window itself, so the two must change
// together. The third such node named Item ends in "/Item[2]".
std::string PathOf(Node& window, Node& node) {
    const std::string& name = node.name();
    int index = 0;
    bool isFound = false;
    window.ForEachInTree([&](Node& each) {
        // The walk visits the whole tree, so once the node is found the later ones are skipped to
        // keep the index as it is.
        if (isFound || &each == &window)
            return;
        if (&each == &node)
            isFound = true;
        else if (each.name() == name && each.activeInHierarchy())
            ++index;
    });
    const std::string windowName = EnumName(window.RequireComponent<Window>().windowID());
    return windowName + "/" + name + (index > 0 ? "[" + std::to_string(index) + "]" : "");
}

Vec2 PressPoint(const std::string& path) {
    // Group 1 is the window, group 2 the node's name and group 3 the optional index, which counts
    // as 0 when left out.
    static const std::regex form(R"(([A-Za-z0-9]+)/([^\[\]/]+)(?:\[(\d+)\])?)");
    std::smatch match;
    if (!std::regex_match(path, match, form))
        throw DriveError("'" + path + "' is neither X Y nor WINDOW/ID[N]");
    const std::optional<WindowID> id = ParseWindow(match[1]);
    if (!id)
        throw DriveError("'" + match[1].str() + "' names no window");
    const Window* window = RequireManager().GetWindow(*id);
    if (!window || !window->IsOpen())
        throw DriveError(match[1].str() + " is not open");
    const int wanted = match[3].matched ? std::stoi(match[3]) : 0;
    std::vector<Node*> visible;
    window->node().ForEachInTree([&](Node& each) {
        if (&each != &window->node() && each.name() == match[2] && each.activeInHierarchy())
            visible.push_back(&each);
    });
    // The index starts at 0: with 3 visible nodes [2] is the last and [3] fails, and the message
    // tells how many there are.
    if (wanted >= static_cast<int>(visible.size()))
        throw DriveError(path + " is hidden or not there: " + std::to_string(visible.size()) + " visible");
    Node& node = *visible[wanted];
    // Refuses here because a tap at this point would land on whatever covers the node.
    if (!IsPressable(node))
        throw DriveError(path + " is covered or off the screen");
    return CentreOf(node);
}

} // namespace WindowPaths

REGISTER_DRIVE_COMMAND(until, "until", "WINDOW [S]", Until);
REGISTER_DRIVE_COMMAND(screen, "screen", "", ScreenCommand);
REGISTER_DRIVE_COMMAND(monkey, "monkey", "N", Monkey);

} // namespace ostrabay
