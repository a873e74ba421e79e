#include "drive/Driver.h"
#include "engine/core/Content.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ostrabay {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Answer(Driver& driver, std::string_view line) {
    const std::optional<Json> answer = driver.Run(line);
    return answer ? answer->Dump() : "none";
}

// A canvas of texts: those that fit, one too long for its box, term keys shown raw and terms without text, on a shown
// label, on a hidden one, and on one whose text code has replaced since.
TEST(CheckCommandTest, ListsSpilledTextsRawKeysAndTermsWithoutText) {
    Driver driver{{}};
    Content::Put("ui/drive/Texts.xml", R"(
        <canvas>
          <text id="fits" size="400 80" text="Harbour" wrap="false"/>
          <text id="shrinks" size="200 60" text="A longer line" minSize="20" wrap="false"/>
          <text id="score" size="400 80" text="25/30 and/or 4/12"/>
          <text id="spills" size="120 60" text="Much too long for this" wrap="false"/>
          <text id="raw" size="600 80" text="Opens at ui/battle"/>
          <text id="missing" size="400 80" term="ui/no_such_term"/>
          <rect active="false"><text id="hidden" size="400 80" term="ui/removed_term"/></rect>
          <text id="replaced" size="400 80" term="ui/also_removed"/>
        </canvas>)");
    Instantiate("ui/drive/Texts").Find("replaced")->RequireComponent<Label>().SetText("");
    driver.StepFrames(1);
    const std::string answer = Answer(driver, "check");
    EXPECT_THAT(answer, HasSubstr(R"("overflows":[{"path":"Persistent/Texts/spills","text":"Much too long for this")"));
    EXPECT_THAT(
        answer,
        HasSubstr(R"("rawKeys":[{"path":"Persistent/Texts/raw","text":"Opens at ui/battle","key":"ui/battle"}])"));
    // In the order the texts were built, the last first.
    EXPECT_THAT(answer, HasSubstr(R"("missingTerms":[{"path":"Persistent/Texts/replaced","term":"ui/also_removed"},)"
                                  R"({"path":"Persistent/Texts/rect/hidden","term":"ui/removed_term"},)"
                                  R"({"path":"Persistent/Texts/missing","term":"ui/no_such_term"}])"));
    for (const char* fine : {"fits", "shrinks", "score"})
        EXPECT_THAT(answer, Not(HasSubstr(std::string("Texts/") + fine))) << fine;
}

// A row that fits its text but makes the content wider than its view: the view cuts the text off across the way it
// scrolls; along the way it scrolls, a text out of view is only scrolled away.
TEST(CheckCommandTest, ListsATextThatReachesPastItsScrollViewsEdge) {
    Driver driver{{}};
    Content::Put("ui/drive/Scrolled.xml", R"(
        <canvas>
          <image id="view" size="500 300" sprite="kit/white" component="ScrollView RectMask" content="viewContent">
            <rect id="viewContent" anchor="topStretch" pivot="0.5 1" size="400 1000">
              <text id="wide" anchor="top" pivot="0.5 1" size="900 80" text="Harbour, boats and the village green"
                    wrap="false"/>
              <text id="inside" anchor="top" pivot="0.5 1" position="0 -100" size="900 80" text="Harbour"
                    wrap="false"/>
              <text id="below" anchor="top" pivot="0.5 1" position="0 -900" size="400 80" text="Scrolled to"
                    wrap="false"/>
            </rect>
          </image>
        </canvas>)");
    Instantiate("ui/drive/Scrolled");
    driver.StepFrames(1);
    const std::string answer = Answer(driver, "check");
    EXPECT_THAT(answer, HasSubstr(R"("overflows":[])"));
    EXPECT_THAT(answer,
                HasSubstr(R"("pastViews":[{"path":"Persistent/Scrolled/view/viewContent/wide",)"
                          R"("text":"Harbour, boats and the village green","view":"Persistent/Scrolled/view"}])"));
}

} // namespace
} // namespace ostrabay
