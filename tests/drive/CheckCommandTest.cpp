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

} // namespace
} // namespace ostrabay
