/*
 * Checks the question window of the home screen: default texts, what each button answers, and how
 * it behaves when covered or given the wrong data. Tests build the data with Question, open the
 * window through the UI manager and read the counters in Answers, which the callbacks raise.
 */
#include "app/Game.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/flow/GameManager.h"
#include "support/EngineTest.h"
#include "ui/manager/NoticeYesWindowData.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/Window.h"

#include <string>

namespace ostrabay {
namespace {

// An Object because it serves as the owner of the callbacks, which also write to it.
struct Answers : Object {
    int yes = 0;
    int no = 0;
};

class NoticeYesWindowTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        log.TakeErrors();
    }

    // The window is looked up only after the step in which it opens. A function that returns a
    // value cannot use ASSERT_TRUE, so a failure here is reported and the code runs on.
    Window& Open(NoticeYesWindowData data) {
        game->UI()->Open<WindowID::NoticeYes>(std::move(data));
        Step();
        Window* window = game->UI()->GetWindow(WindowID::NoticeYes);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // A missing label yields a text that names it, so the comparison fails with a readable reason.
    std::string TextOf(const Window& window, const std::string& id) {
        const Node* found = window.node().FindDescendant(id);
        return found ? found->RequireComponent<Label>().text() : "(missing " + id + ")";
    }
    bool IsShown(const Window& window, const std::string& id) {
        const Node* found = window.node().FindDescendant(id);
        return found && found->activeInHierarchy();
    }
    // Closing counts as the answer no. The title and yes text default to empty, which the window
    // has to fill with its own words.
    NoticeYesWindowData Question(std::string title = {}, std::string yesText = {}) {
        return {.content = "Leave the island?",
                .title = std::move(title),
                .onClose = Callback<>(&answers, [this] { ++answers.no; }),
                .onYes = Callback<>(&answers, [this] { ++answers.yes; }),
                .yesText = std::move(yesText)};
    }

    GameManager* game = nullptr;
    Answers answers;
};

// The reference from the first opening is read after the second, so the window is expected to be
// reused and its old texts replaced.
TEST_F(NoticeYesWindowTest, EmptyTitleAndYesTextFallBackToTheirDefaults) {
    Window& window = Open(Question());
    EXPECT_EQ(TextOf(window, "title"), "Confirm");
    EXPECT_EQ(TextOf(window, "textYes"), "Yes");
    EXPECT_EQ(TextOf(window, "content"), "Leave the island?");
    window.OnClickButtonClose();
    Step();
    Open(Question("Harbour", "Sail"));
    EXPECT_EQ(TextOf(window, "title"), "Harbour");
    EXPECT_EQ(TextOf(window, "textYes"), "Sail");
}

// Yes also closes the window, yet the no counter stays 0: the close callback belongs to the other
// button only.
TEST_F(NoticeYesWindowTest, EachButtonClosesTheWindowAndThenRunsItsOwnAnswer) {
    Window& window = Open(Question());
    window.node().FindDescendant("buttonYes")->RequireComponent<UIBaseButton>().HandleOnClick();
    Step();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(answers.yes, 1);
    EXPECT_EQ(answers.no, 0);

    Open(Question());
    window.node().FindDescendant("buttonNo")->RequireComponent<Button>().onClick();
    Step();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(answers.yes, 1);
    EXPECT_EQ(answers.no, 1);
}

TEST_F(NoticeYesWindowTest, AMessageWithNothingToAgreeToHasNoYesButton) {
    game->UI()->ShowMessage("The tide is out.");
    Step();
    Window& window = *game->UI()->GetWindow(WindowID::NoticeYes);
    EXPECT_EQ(TextOf(window, "content"), "The tide is out.");
    EXPECT_FALSE(IsShown(window, "buttonYes"));
    EXPECT_TRUE(IsShown(window, "buttonNo"));
}

// Covering closes the window for a while. On its return it must have kept not only the texts but
// the callback too, so yes is pressed at the end.
TEST_F(NoticeYesWindowTest, UncoveredItKeepsItsMessage) {
    Window& window = Open(Question("Harbour"));
    game->UI()->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    ASSERT_FALSE(window.IsOpen());
    game->UI()->RequestHideWindow(WindowID::CampaignWindow);
    Step();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(TextOf(window, "title"), "Harbour");
    EXPECT_EQ(TextOf(window, "content"), "Leave the island?");
    window.node().FindDescendant("buttonYes")->RequireComponent<UIBaseButton>().HandleOnClick();
    EXPECT_EQ(answers.yes, 1);
}

// What is opened by id alone can carry anything: a parameter of another type is refused, naming the window.
TEST_F(NoticeYesWindowTest, AParameterOfAnotherTypeIsRefusedWithAnErrorThatNamesTheWindow) {
    game->UI()->RequestOpenWindow(WindowID::NoticeYes, std::string("Leave the island?"));
    Step();
    EXPECT_FALSE(game->UI()->GetWindow(WindowID::NoticeYes)->IsOpen());
    // The error has to name the window, the type it expects and the type it was given. Taking it
    // also empties the log.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("NoticeYes"),
                                                                      testing::HasSubstr("NoticeYesWindowData"),
                                                                      testing::HasSubstr("string"))));
}

} // namespace
} // namespace ostrabay
