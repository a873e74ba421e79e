#include "drive/Driver.h"
#include "drive/DriveCommand.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace ostrabay
