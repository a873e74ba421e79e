/*
 * Checks that the player's save is written, read, repaired and replaced without loss. A filled
 * record is sent through JSON and back, while damaged or old saves are stored as text with their
 * hash and loaded by Progress::Setup. Other tests cover the first run, with its start teams and
 * the detected graphics level and language, and the path of a change to one delayed save and its
 * event. Progress is global, so the fixture clears it after each test.
 */
#include "state/progress/ProgressData.h"

#include "commanders/gear/GearProgress.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/save/VeskSave.h"
#include "state/progress/Progress.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives every field of the value, at every depth, a value of its own: one entry in each list and map, a number that
// counts up, true, a text.
void Populate(Typed value, int& counter) {
    using Kind = TypeInfo::Kind;
    const TypeInfo& type = *value.type;
    switch (type.kind) {
    case Kind::Boolean: *static_cast<bool*>(value.address) = true; break;
    case Kind::Number:
    // The number runs through 2, 3, 4, 5, 1 and starts over. It is never 0, so a field that is
    // lost on the way does not pass as a fresh one with a value of 0.
    case Kind::Enumeration: type.Parse(std::to_string(++counter % 5 + 1), value.address); break;
    case Kind::Text: type.Parse("text" + std::to_string(++counter), value.address); break;
    case Kind::Record:
        for (const Field& field : type.As<RecordType>().FieldsOf(value.address)) {
            Populate(field.value, counter);
            // A number outside its range would be set back on reading and the two texts would
            // differ, so it is moved to the nearest bound here.
            if (field.range)
                field.value.type->SetNumber(
                    field.value.address,
                    std::clamp(field.value.type->NumberOf(field.value.address), field.range->low, field.range->high));
        }
        break;
    case Kind::List: type.As<ListType>().Append(value.address, [&](Typed item) { Populate(item, counter); }); break;
    case Kind::Map:
        // Emptied first, so that the map holds just the one entry under key 3, even if a fresh
        // record already brings entries. The check for "m_keys":[3] depends on this.
        type.As<MapType>().Clear(value.address);
        type.As<MapType>().Insert(value.address, [&](Typed key, Typed item) {
            key.type->Parse("3", key.address);
            Populate(item, counter);
        });
        break;
    // An empty nullable would be saved without its content, so a value is created first and then
    // filled like the rest.
    case Kind::Nullable: Populate(type.As<NullableType>().Emplace(value.address, nullptr), counter); break;
    case Kind::Reference: break;
    }
}

class ProgressDataTest : public EngineTest {
protected:
    ~ProgressDataTest() override { Progress::Clear(); }
};

TEST_F(ProgressDataTest, EveryRecordSavesAndReadsBackExactly) {
    ProgressData data;
    int counter = 0;
    Populate(TypedOf(data), counter);
    const std::string text = ToJson(data);
    // Text is compared with text: a field that is written but not read back returns with its fresh
    // value and changes the second text.
    EXPECT_EQ(ToJson(FromJson<ProgressData>(text)), text);

    const Json json = Json::Parse(text, "save");
    // Fixes the names and the order of the top level. Stored saves are read by these names, so
    // renaming a field would make its old value disappear.
    EXPECT_THAT(json.keys,
                ElementsAre("_formation", "_inventory", "_map", "_shop", "_setting", "quest", "gacha", "dailyLogin",
                            "timeRefreshNewDay", "timeRefreshNewWeekly", "process", "account", "battlePass", "ads",
                            "_tutorial", "_roguelike", "eventNewbie", "eventHero", "idleReward", "timeChestNextDay",
                            "analytic", "skillTree", "dungeon", "tower", "itemSelect", "timeRefreshNewMonth",
                            "activeReward", "bossRaid", "halloween", "rolling", "loopOffer", "autoShowPopupNew",
                            "eventStamina", "mail", "iapPass", "eventHero2", "christmas", "_totalPlayTime"));
    EXPECT_THAT(text, HasSubstr(R"("_gears":[{"_gearID":"text)"));
    EXPECT_THAT(text, HasSubstr(R"("_rarity":{"_rarityID":)"));
    // A map is stored as two lists of equal length, one of keys and one of values. The damaged
    // save further down breaks exactly this rule.
    EXPECT_THAT(text, HasSubstr(R"("_commanderCards":{"m_keys":[3],"m_values":[)"));
    EXPECT_THAT(text, HasSubstr(R"("StarterPacks":[{"dayCanClaim":)")) << "a derived record writes its base first";
}

// The hash is computed from the very text that is stored, so the two files belong together. Each
// stream is a temporary and closes at the end of its line, so both files are complete before a
// test loads them.
void StoreText(const std::string& text) {
    std::ofstream(VeskSave::saveFilePath()) << text;
    std::ofstream(VeskSave::hashCodePath()) << VeskSave::GetHashCodeString(text);
}

TEST_F(ProgressDataTest, AnOlderOrDamagedSaveLoadsWithFreshRecordsWhereItsOwnAreMissingOrOutOfRange) {
    // The damage is of several kinds: an index of 7 where there are three play teams, a floor of 0
    // where the first is 1, two keys with one value, and numbers outside a range or an
    // enumeration. Sections such as the map are absent, and "retired" is a name the record does
    // not know.
    StoreText(R"({"account":{"userName":"Ana"},"_formation":{"playTeamsSelect":7},"_roguelike":{"_thFloor":0},)"
              R"("autoShowPopupNew":{"m_keys":[1,2],"m_values":[{"id":1,"value":4}]},"_setting":{"_graphicLevel":9,)"
              R"("_language":40},"dailyLogin":{"dayCanClaim":12},"retired":{"x":1}})");
    Progress::Setup({});

    ProgressData& data = *Progress::data();
    EXPECT_EQ(data.account.UserName(), "Ana") << "the rest of the save is kept";
    EXPECT_EQ(data.formation().PlayTeams().size(), 3u);
    EXPECT_EQ(data.formation().PlayTeamsSelect(), 0);
    EXPECT_EQ(data.Roguelike().ThFloor(), 1);
    EXPECT_TRUE(data.autoShowPopupNew.empty()) << "keys and values that differ in number keep the new record's map";
    EXPECT_EQ(data.setting().graphicLevel(), GraphicLevel::High);
    EXPECT_EQ(data.setting().Language(), LanguageID::English);
    EXPECT_EQ(data.dailyLogin.dayCanClaim, 0);
    // The text has no "_map", so this comes from a fresh record that was set up as for a new
    // player.
    EXPECT_EQ(data.map().GetCampaignProgress(3).Id(), 3);
    EXPECT_EQ(log.TakeErrors().size(), 5u) << "each value set back is logged";
    EXPECT_TRUE(data.christmas.bundles.empty());
}

TEST_F(ProgressDataTest, ASaveWithValuesSetBackIsKeptAsItWasAndTeamsOfUnknownCommandersOrLevelsAreMended) {
    // Team 1 has a commander that does not exist and team 2 a level below 1. Both play teams refer
    // to team 1, so removing it has to reach them as well.
    const std::string text = R"({"account":{"userName":"Ana"},"_formation":{"_teams":[{"_id":0,"_commanderID":1000},)"
                             R"({"_id":1,"_commanderID":123456},{"_id":2,"_commanderID":4000,"_commanderLevel":-3}],)"
                             R"("playTeams":[{"id":0,"teams":[1,0,2]},{"id":1,"teams":[1]}]}})";
    StoreText(text);
    Progress::Setup({});

    const Formation& formation = Progress::data()->formation();
    // Team 1 is dropped and team 2 moves up to index 1 with its level raised to 1. Play teams
    // refer to ids and not to positions, so [1, 0, 2] becomes [0, 2] and [1] becomes empty.
    ASSERT_EQ(formation.teams().size(), 2u);
    EXPECT_EQ(formation.teams()[1].commanderID(), CommanderID::BowA);
    EXPECT_EQ(formation.teams()[1].commanderLevel(), 1);
    EXPECT_THAT(formation.PlayTeams()[0].teams, ElementsAre(0, 2));
    EXPECT_TRUE(formation.PlayTeams()[1].teams.empty());
    // The order is part of the check: the level is reported before the unknown commander.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("_commanderLevel: -3 is not within [1, "), HasSubstr("123456")));
    std::ifstream kept(VeskSave::rejectedPath(1));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text) << "the text as it was stored";
}

TEST_F(ProgressDataTest, ASaveThatLoadsAsItStandsIsNotSetAside) {
    // Most sections are absent here, but that alone is no damage: they are filled with fresh
    // records and no copy is put aside.
    StoreText(R"({"account":{"userName":"Ana"}})");
    Progress::Setup({});
    EXPECT_EQ(Progress::data()->account.UserName(), "Ana");
    EXPECT_FALSE(std::filesystem::exists(VeskSave::rejectedPath(1)));
}

TEST_F(ProgressDataTest, ANewPlayerGetsATeamForEachStartCommanderAndTheFirstRunSettings) {
    const CommanderID start[] = {CommanderID::SwordA, CommanderID::BowA};
    // The two commanders become teams 0 and 1, in the order given, and both are in the lineup at
    // once.
    Progress::Setup(start);
    ProgressData& data = *Progress::data();
    EXPECT_THAT(data.formation().RecentPlayTeams(), ElementsAre(0, 1));
    EXPECT_TRUE(data.formation().GetTeam(1)->IsNewHero());
    EXPECT_EQ(data.formation().GetTeam(1)->Slots().size(), 4u);
    EXPECT_EQ(data.inventory().IdGear(), 1);
    EXPECT_EQ(data.inventory().GetGearSlotBlueprint(GearClassID::Boots), 0);
    EXPECT_EQ(data.formation().GetGearSlotLevel(DefenderClassID::Mage, 3), 1);
    // After a first run neither the language nor the graphics level may be left at -1; both must
    // have been detected.
    EXPECT_NE(static_cast<int>(data.setting().Language()), -1);
    EXPECT_NE(static_cast<int>(data.setting().graphicLevel()), -1);

    Progress::Clear();
    // Without start commanders the setup still completes, but with no teams and one logged error.
    Progress::Setup({});
    EXPECT_TRUE(Progress::data()->formation().teams().empty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Progress | startCommanders is empty!"));
}

TEST_F(ProgressDataTest, TheFirstRunPicksTheGraphicsLevelFromWholeGigabytesRoundedToEven) {
    // 2560 MB are 2.5 GB and round to the even 2, which gives Low; 3072 are exactly 3 and give
    // Medium; 3584 are 3.5 and round to 4, which gives High. Rounding halves up would turn the
    // first into 3 and so into Medium.
    for (const auto& [memoryMB, level] : {std::pair{2560, GraphicLevel::Low}, std::pair{3072, GraphicLevel::Medium},
                                          std::pair{3584, GraphicLevel::High}}) {
        SettingProgress setting;
        setting.RuntimeSetup(DeviceInfo{.systemMemoryMB = memoryMB});
        EXPECT_EQ(setting.graphicLevel(), level) << memoryMB;
    }
    // The stored values are Low and French, and the device suggests the opposite on purpose with
    // much memory and German. Nothing of the stored choice may change.
    SettingProgress stored = FromJson<SettingProgress>(R"({"_graphicLevel":0,"_language":2})");
    stored.RuntimeSetup(DeviceInfo{.systemMemoryMB = 8192, .languageName = "German"});
    EXPECT_EQ(stored.graphicLevel(), GraphicLevel::Low) << "a stored choice is never detected again";
    EXPECT_EQ(stored.Language(), LanguageID::French);
}

// The desktop's locale as POSIX reads it: LC_ALL over LC_MESSAGES over LANG; a language the game lacks keeps English.
TEST_F(ProgressDataTest, TheFirstRunTakesTheDesktopsLanguage) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        LanguageID expected;
    };
    // Two rows are easy to misread. "C" in LC_ALL hides the French LANG and names no language, so
    // English stays. An empty LC_ALL counts as not set, so LANG decides.
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", LanguageID::Japanese},
        {"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", LanguageID::German},
        {nullptr, "ko_KR.UTF-8", "fr_FR", LanguageID::Korean},
        {nullptr, nullptr, "zh_TW.UTF-8", LanguageID::Chinese},
        {nullptr, nullptr, "hi_IN", LanguageID::Hindi},
        {nullptr, nullptr, "th_TH.UTF-8", LanguageID::Thai},
        {nullptr, nullptr, "sv_SE.UTF-8", LanguageID::English},
        {"C", nullptr, "fr_FR.UTF-8", LanguageID::English},
        {"", nullptr, "pt_BR.UTF-8", LanguageID::Portuguese},
        {nullptr, nullptr, nullptr, LanguageID::English},
    };
    // Lets the setup ask the real list of languages, which is how Swedish is found to be absent.
    Shared<SettingProgress::Appliers>().hasLanguage = [](const std::string& language) {
        return Shared<Localization>().HasLanguage(language);
    };
    const auto put = [](const char* variable, const char* value) {
        // A null entry removes the variable, which is not the same as setting it to an empty text.
        // The 1 lets setenv overwrite the value of the case before.
        value ? setenv(variable, value, 1) : unsetenv(variable);
    };
    for (const Case& each : cases) {
        put("LC_ALL", each.all);
        put("LC_MESSAGES", each.messages);
        put("LANG", each.lang);
        SettingProgress setting;
        // The device is read again for each case, after the variables are set.
        setting.RuntimeSetup(DeviceInfo::Current());
        EXPECT_EQ(setting.Language(), each.expected) << (each.lang ? each.lang : "no LANG");
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
    // The appliers are shared by the process, so the function is removed for the tests that
    // follow.
    Shared<SettingProgress::Appliers>().hasLanguage = nullptr;
}

class Listener : public Object {
public:
    // The cast throws if the event carries anything but an int, so the type of the parameter is
    // checked along with its value.
    void OnEvent(const std::any& param) { params.push_back(std::any_cast<int>(param)); }
    std::vector<int> params;
};

TEST_F(ProgressDataTest, AChangeAsksForOneSaveAndPostsItsEventAfterwards) {
    Listener listener;
    EventDispatcher::RegisterListener(EventID::TeamStatChange, &listener, &Listener::OnEvent);
    // The save starts with 100 seconds played and the game then runs for 30, so 130 must be stored
    // at the end.
    StoreText(R"({"_totalPlayTime":100})");
    Progress::Setup({});
    RunFor(30);

    // A change without an event still asks for a save, but its 9 must not reach the listener; only
    // the 3 of the second change does.
    Progress::OnDataChanged(EventID::None, 9);
    Progress::OnDataChanged(EventID::TeamStatChange, 3);
    EXPECT_THAT(listener.params, ElementsAre(3));
    // The save asked for is still pending, so it is written now and then read back from the file.
    VeskSave::Flush();
    const auto saved = VeskSave::Load<ProgressData>();
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->totalPlayTime(), 130);
    // The listener is a local variable, so its registration is removed while it still exists.
    EventDispatcher::ClearAllListener();
}

TEST_F(ProgressDataTest, ReplacingTheProgressKeepsTheOldRecordForWhoeverHoldsIt) {
    Progress::Setup({});
    log.TakeErrors();
    const std::shared_ptr<ProgressData> old = Progress::shared();
    auto copy = std::make_shared<ProgressData>();
    copy->account.userName = "Cloud";
    Progress::LoadData(copy);
    // The pointers are equal: the given record itself becomes the live one, not a copy of it.
    EXPECT_EQ(Progress::data(), copy.get());
    EXPECT_EQ(Progress::data()->formation().PlayTeams().size(), 3u) << "the new record is set up";
    // A count of 1 means that Progress has let go of the old record and only this test keeps it
    // alive. Whoever holds it can go on reading it after the change.
    EXPECT_EQ(old.use_count(), 1);
    // The replacement has asked for a save by itself, so writing what is pending must put the new
    // record into the file.
    VeskSave::Flush();
    EXPECT_EQ(VeskSave::Load<ProgressData>()->account.UserName(), "Cloud");
}

} // namespace
} // namespace ostrabay
