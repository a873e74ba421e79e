#include "drive/Driver.h"
#include "drive/DriveCommand.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/System.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/core/Time.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Input.h"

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
        for (const InputEvent& event : Shared<Input>().events())
            seen.push_back({event, Time::frameCount()});
    }
    std::vector<std::pair<InputEvent, int>> seen;
};

std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

TEST(DriverTest, AnswersEachCommandWithOneJsonLineAndSkipsCommentsAndBlanks) {
    Driver driver({});
    EXPECT_EQ(Answer(driver, "  # a comment"), "none");
    EXPECT_EQ(Answer(driver, ""), "none");
    EXPECT_EQ(Answer(driver, "wait 0.5"), R"({"ok":true})");
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_THAT(Answer(driver, "errors"), HasSubstr(R"("count":)"));
    for (const char* wrong : {"fly away", "wait", "wait soon", "wait -1", "tap 10", "tap 600 10", "key Nothing"})
        EXPECT_THAT(Answer(driver, wrong), HasSubstr(R"("ok":false)")) << wrong;
}

TEST(DriverTest, ATapIsAPressAndAReleaseATenthOfASecondApartWhereTheShotShowsIt) {
    Driver driver({.size = {540, 960}});
    InputRecorder& recorder = Shared<InputRecorder>();
    ASSERT_EQ(Answer(driver, "tap 100 900"), R"({"ok":true})");
    std::vector<std::pair<Type, int>> presses;
    for (const auto& [event, frame] : recorder.seen)
        if (event.type != Type::PointerMove) {
            presses.emplace_back(event.type, frame);
            EXPECT_EQ(event.position, Vec2(100, 60)); // y counts up from the bottom
        }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, Type::PointerDown);
    EXPECT_EQ(presses[1].first, Type::PointerUp);
    EXPECT_EQ(presses[1].second - presses[0].second, 6);
}

TEST(DriverTest, AScriptStopsAtItsFirstFailureAndItsEndIsAnOrderlyQuit) {
    const bool hadContext = GlWindow::wasContextOpened();
    int quits = 0;
    {
        Driver driver({});
        Application::onQuit().Add(Signal<>::Listener::Unowned([&quits] { ++quits; }));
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
    std::istringstream script("wait 0.1\nerrors");
    std::ostringstream answers;
    EXPECT_EQ(driver.Play(script, answers), 0);
    EXPECT_EQ(std::ranges::count(answers.str(), '\n'), 2);
    if (!hadContext)
        EXPECT_FALSE(GlWindow::wasContextOpened()) << "a run that draws nothing keeps its leak detection";
}

// What a run leaves to read: its screen, its save record, its frame and its next random number.
std::string Outcome(bool isShot) {
    const TemporaryDirectory folder;
    Driver driver({.seed = 7});
    std::string outcome;
    for (const std::string& line :
         {std::string("until Home"), isShot ? "shot " + (folder.path() / "a.png").string() : std::string("wait 0"),
          std::string("tap Home/tab0"), std::string("wait 1"), std::string("screen"), std::string("progress")})
        outcome += Answer(driver, line) + "\n";
    return outcome + std::to_string(Time::frameCount()) + " " + std::to_string(Random::Range(0, 1 << 30));
}

TEST(DriverTest, AShotLeavesTheRunAsItWas) {
    const std::string shot = Outcome(true);
    EXPECT_THAT(shot, HasSubstr(R"("windows":["Home")"));
    EXPECT_THAT(shot, testing::Not(HasSubstr(R"("ok":false)")));
    EXPECT_EQ(shot, Outcome(false));
}

} // namespace
} // namespace ostrabay
