/*
 * Drives the game through command lines and checks the answers, the input events that arrive and
 * what a run leaves behind. Answer runs one line and gives the reply as text, while InputRecorder
 * ticks in the input phase and notes each event with its frame, so tests can measure timing in
 * frames. The later tests play whole runs from a fixed seed and compare them as text, each driver
 * being destroyed before the next is made.
 */
#include "drive/Driver.h"
#include "data/setup/GameSetup.h"
#include "drive/DriveCommand.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/System.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/core/Time.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Input.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace ostrabay {
namespace {

using testing::HasSubstr;
using Type = InputEvent::Type;

// Writes down every input event that reaches the game, with the frame it came in.
class InputRecorder : public System {
public:
    InputRecorder() : System(Phase::Input) {}
    void Tick() override {
        // Stores copies, so the entries stay readable after later frames bring other events.
        for (const InputEvent& event : Shared<Input>().events())
            seen.push_back({event, Time::frameCount()});
    }
    std::vector<std::pair<InputEvent, int>> seen;
};

// Gives "none" when the driver has no answer, which sets a comment or a blank line apart from a
// command that ran.
std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

TEST(DriverTest, AnswersEachCommandWithOneJsonLineAndSkipsCommentsAndBlanks) {
    Driver driver({});
    EXPECT_EQ(Answer(driver, "  # a comment"), "none");
    EXPECT_EQ(Answer(driver, ""), "none");
    EXPECT_EQ(Answer(driver, "wait 0.5"), R"({"ok":true})");
    // At 60 steps a second 0.5 s makes 30 frames, so the comment and the blank line before it took
    // none.
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_THAT(Answer(driver, "errors"), HasSubstr(R"("count":)"));
    // These fail on an unknown command, a missing, unreadable or negative time, a missing
    // coordinate, an x past the right edge and an unknown key.
    for (const char* wrong : {"fly away", "wait", "wait soon", "wait -1", "tap 10", "tap 600 10", "key Nothing"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
}

TEST(DriverTest, ATapIsAPressAndAReleaseATenthOfASecondApartWhereTheShotShowsIt) {
    Driver driver({.size = {540, 960}});
    // Fetched before the tap, so that the recorder is there when the events come.
    InputRecorder& recorder = Shared<InputRecorder>();
    ASSERT_EQ(Answer(driver, "tap 100 900"), R"({"ok":true,"x":100,"y":900})");
    std::vector<std::pair<Type, int>> presses;
    // Pointer moves are left out, so that what remains should be exactly one press and one
    // release.
    for (const auto& [event, frame] : recorder.seen)
        if (event.type != Type::PointerMove) {
            presses.emplace_back(event.type, frame);
            EXPECT_EQ(event.position, Vec2(100, 60)); // y counts up from the bottom
        }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, Type::PointerDown);
    EXPECT_EQ(presses[1].first, Type::PointerUp);
    // 6 frames at 60 a second are the tenth of a second.
    EXPECT_EQ(presses[1].second - presses[0].second, 6);
}

TEST(DriverTest, DragsWheelsKeysAndTextReachTheGameAsAPlayersWould) {
    Driver driver({.size = {540, 960}});
    InputRecorder& recorder = Shared<InputRecorder>();
    for (const char* line : {"drag 100 900 300 700", "wheel -2", "key Escape", "type Ann ß"})
        ASSERT_EQ(Answer(driver, line), R"({"ok":true})") << line;

    const auto& seen = recorder.seen;
    const auto find = [&](Type type) {
        return std::ranges::find_if(seen, [type](const auto& entry) { return entry.first.type == type; });
    };
    // These are the first press and release of the whole recording, and they belong to the drag
    // because it is the first command.
    const auto down = find(Type::PointerDown), up = find(Type::PointerUp);
    ASSERT_NE(down, seen.end());
    ASSERT_NE(up, seen.end());
    EXPECT_EQ(down->first.position, Vec2(100, 60));
    // Shot pixels count y down from the top of 960, so the drag's end at 700 arrives as 960 - 700
    // = 260.
    EXPECT_EQ(up->first.position, Vec2(300, 260));
    EXPECT_EQ(up->second - down->second, 18) << "a drag takes 0.3 s";
    // Counts from the press up to, but not including, the release. With 18 frames between the two
    // there are 17 frames strictly inside, hence at least 17 moves.
    const long moves = std::count_if(down, up, [](const auto& entry) { return entry.first.type == Type::PointerMove; });
    EXPECT_GE(moves, 17) << "it moves on every frame between";

    const auto wheel = find(Type::Wheel);
    ASSERT_NE(wheel, seen.end());
    EXPECT_EQ(wheel->first.wheel, -2);
    EXPECT_EQ(wheel->first.position, Vec2(300, 260)) << "where the pointer last was";
    const auto keyDown = find(Type::KeyDown), keyUp = find(Type::KeyUp);
    ASSERT_NE(keyUp, seen.end());
    EXPECT_EQ(keyDown->first.key, KeyCode::Escape);
    EXPECT_EQ(keyUp->second - keyDown->second, 1);
    const auto text = find(Type::Text);
    ASSERT_NE(text, seen.end());
    EXPECT_EQ(text->first.text, "Ann ß");

    // The second of these ends at y 2000, outside the 960-pixel height; the others lack arguments.
    for (const char* wrong : {"drag 1 2 3", "drag 0 0 0 2000", "wheel", "key", "type"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
}

TEST(DriverTest, ALinkIsNotedButNeverReachesTheMachine) {
    Driver driver({});
    // Put in place before Load, which is what brings the link into the setup.
    Content::Put(GameSetup::File, R"({"discordLink": "https://example.org/ostrabay"})");
    GameSetup& setup = Shared<GameSetup>();
    setup.Load();
    // Capturing has to begin before the link is followed, since the check reads the line logged by
    // that call.
    const LogCapture log;
    setup.OpenDiscordLink();
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("https://example.org/ostrabay was followed but not opened")));
}

TEST(DriverTest, AScriptStopsAtItsFirstFailureAndItsEndIsAnOrderlyQuit) {
    // Read before this test makes a driver: an earlier test in the process may have opened a
    // context already, and then the last check would say nothing about this run.
    const bool hadContext = GlWindow::wasContextOpened();
    int quits = 0;
    {
        Driver driver({});
        // The signal fires while the driver is being destroyed, so the counter is declared outside
        // the block to be still alive when the listener writes to it.
        Application::onQuit().Add(Signal<>::Listener::Unowned([&quits] { ++quits; }));
        // The bare wait fails for want of a time. That leaves two answers, none for the comment
        // and the blank line, and 0.1 s or 6 frames on the clock; the last wait would have added
        // 60 more.
        std::istringstream script("wait 0.1\n# a comment\n\nwait\nwait 1\n");
        std::ostringstream answers;
        EXPECT_EQ(driver.Play(script, answers), 1);
        EXPECT_THAT(answers.str(), testing::StartsWith("{\"ok\":true}\n{\"ok\":false,\"command\":\"wait\""));
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 2);
        EXPECT_EQ(Time::frameCount(), 6) << "the command after the failure ran";
        EXPECT_EQ(quits, 0);
    }
    EXPECT_EQ(quits, 1);

    Driver driver({});
    // The last command has no line break after it and must still be run and answered.
    std::istringstream script("wait 0.1\nerrors");
    std::ostringstream answers;
    EXPECT_EQ(driver.Play(script, answers), 0);
    EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 2);
    if (!hadContext)
        EXPECT_FALSE(GlWindow::wasContextOpened()) << "a run that draws nothing keeps its leak detection";
}

// What a run leaves to read: its screen, its save record, its frame and its next random number.
std::string Outcome(bool isShot) {
    // Declared before the driver, so it is destroyed after it and the folder outlasts the run.
    const TemporaryDirectory folder;
    Driver driver({.seed = 7});
    std::string outcome;
    // Both variants have the same number of commands, and a wait of zero takes no frames, so any
    // difference in the outcome comes from the shot.
    for (const std::string& line :
         {std::string("until Home"), isShot ? "shot " + (folder.path() / "a.png").string() : std::string("wait 0"),
          std::string("tap Home/tab0"), std::string("wait 1"), std::string("screen"), std::string("progress")})
        outcome += Answer(driver, line) + "\n";
    // A single extra draw during the shot would shift the random stream and show up in this last
    // number.
    return outcome + std::to_string(Time::frameCount()) + " " + std::to_string(Random::Range(0, 1 << 30));
}

TEST(DriverTest, AShotLeavesTheRunAsItWas) {
    const std::string shot = Outcome(true);
    // These two checks come first because two runs that failed in the same way would also compare
    // equal.
    EXPECT_THAT(shot, HasSubstr(R"("windows":["Home")"));
    EXPECT_THAT(shot, testing::Not(HasSubstr(R"("ok":false)")));
    EXPECT_EQ(shot, Outcome(false));
}

// What one game made of a seed: where the random stream stood at every frame of a minute of battle, and the field
// every ten seconds.
std::vector<std::string> PlayedBattle(uint64_t seed) {
    Driver driver{{.seed = seed}};
    std::vector<std::string> seen{Answer(driver, "battle 1 1 Easy")};
    for (int look = 0; look < 6; ++look) {
        std::string stream;
        // One look spans 10 s or 600 frames, so the six looks cover 3600 frames.
        for (int frame = 0; frame < 10 * Time::StepsPerSecond; ++frame) {
            driver.StepFrames(1);
            // Draws from a copy of the source, so that looking at the next number does not use it
            // up and change the battle.
            RandomSource next = Random::source();
            stream += std::to_string(next() % 1000) + " ";
        }
        seen.push_back(stream);
        seen.push_back(Answer(driver, "field"));
    }
    return seen;
}

TEST(DriverTest, ASeedPlaysTheSameBattleInEveryGameOfOneProcess) {
    // Nothing of a game may linger into the next: a counter or a stream that outlives it makes the second game take
    // other turns.
    const std::vector<std::string> first = PlayedBattle(3);
    // Without a battle that really started, two refusals would match and the comparison would
    // prove nothing.
    ASSERT_THAT(first.front(), HasSubstr(R"("ok":true)"));
    EXPECT_EQ(PlayedBattle(3), first);
}

} // namespace
} // namespace ostrabay
