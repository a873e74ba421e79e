/*
 * Runs the typewriter on a stepped canvas and compares what the label shows with the text it held
 * at the start. One label of ten digits serves the typing tests, and a counter raised by the
 * callback tells a natural finish from a forced one. The last test sets terms on nodes and
 * translates a key.
 */
#include "foundation/ui/TextHelpers.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"

namespace ostrabay {
namespace {

using namespace NovikExtensions;

class TypewriterTest : public CanvasFixture {
protected:
    Label& label = Find<Label>(BuildCanvas("<text id='t' text='0123456789'/>"), "t");
    int done = 0;
};

TEST_F(TypewriterTest, TypesInRealTimeAndCallsBackOnce) {
    // Scaled time stands still here, so the text can advance only on real time.
    Time::SetTimeScale(0);
    NVTypeWritter(label, [this] { ++done; }, 1);
    EXPECT_EQ(label.text(), "");
    RunFor(0.15);
    EXPECT_GT(label.text().size(), 2u);
    EXPECT_LT(label.text().size(), 8u);
    RunFor(0.2);
    EXPECT_EQ(label.text(), "0123456789");
    RunFor(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TypewriterTest, AForcedFinishShowsAllAndDoesNotCallBack) {
    NVTypeWritter(label, [this] { ++done; }, 3);
    Step(3);
    NVTypeWritterForceDone(label);
    EXPECT_EQ(label.text(), "0123456789");
    RunFor(1);
    EXPECT_EQ(done, 0);
    NVTypeWritterForceDone(label);
    EXPECT_EQ(label.text(), "0123456789");
}

TEST_F(TypewriterTest, TagsAndCharactersAreTypedOneAtATime) {
    // é takes two bytes in UTF-8, so a cut by bytes would show half a character after <b>.
    label.SetText("<b>é</b>");
    NVTypeWritter(label, nullptr, 1);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Frames that show the same text are recorded once.
        if (shown.empty() || shown.back() != label.text())
            shown.push_back(label.text());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"", "<", "<b", "<b>", "<b>é", "<b>é<", "<b>é</", "<b>é</b", "<b>é</b>"}));
}

TEST_F(TypewriterTest, TermsAndTranslations) {
    NVSetTerm(label.node(), "ui/yes");
    EXPECT_EQ(label.term(), "ui/yes");
    Node& plain = Node::Create("plain");
    NVSetTerm(plain, "ui/yes");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("NVSetTerm on plain fail!")));
    EXPECT_EQ(NVTranslate("No/Such_Term"), "no/such_term");
}

} // namespace
} // namespace ostrabay
