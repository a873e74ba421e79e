/*
 * Pins the exact text behind the analytics names and constants, and the rule that decides whether
 * a parameter has a value. A changed string here changes what is sent.
 */
#include "services/analytics/AnalyticName.h"
#include "services/analytics/AnalyticsParameter.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

TEST(AnalyticNameTest, NamesAreSentAsTheDashboardsSpellThem) {
    // An identifier need not match its text: purchase_price is sent as "price".
    EXPECT_EQ(AnalyticName::purchase_price, "price");
    EXPECT_EQ(AnalyticName::GachaHero, "gacha_hero");
    EXPECT_EQ(AnalyticName::event_hero2, AnalyticCategory::event_hero2);
    EXPECT_EQ(AnalyticConstant::str_null, "null");
    EXPECT_EQ(AnalyticConstant::USD, "USD");
    EXPECT_EQ(AnalyticConstant::RougelikeBattle, "rougelike_battle");
    EXPECT_EQ(AnalyticConstant::EventStaminaGachaLucky, "event_stamina_gacha_lucky");
    EXPECT_EQ(AnalyticConstant::campaing_star, "campaing_star");
    // The tail is spelled like the enumerator, capital included, after a fixed prefix.
    EXPECT_EQ(AnalyticConstant::PlayGameMode(ModeID::Tower), "play_mode_Tower");
    EXPECT_EQ(AnalyticConstant::PlayGameModeDungeon(DungeonType::Sigil), "play_mode_dungeon_Sigil");
    EXPECT_EQ(AnalyticConstant::CompleteDungeon(DungeonType::Coin), "complete_dungeon_Coin");
}

TEST(AnalyticNameTest, AnEmptyTextIsLeftOutAndZeroIsSent) {
    // Only the empty text counts as no value; the number 0 is a real one.
    EXPECT_FALSE(AnalyticsParameter(AnalyticName::source, "").HasValue());
    EXPECT_TRUE(AnalyticsParameter(AnalyticName::id, 0).HasValue());
    // A string literal is held as std::string in the variant, so it is read back under that type.
    EXPECT_EQ(std::get<std::string>(AnalyticsParameter(AnalyticName::name, "map").paramValue), "map");
}

} // namespace
} // namespace ostrabay
