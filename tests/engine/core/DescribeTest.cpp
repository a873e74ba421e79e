/*
 * Checks how described types turn into text and back: enums, records with fields, formatted
 * strings, log lines, random streams and colours. The sample types at the top declare their fields
 * through macros, and the serializer works from those declarations. Three ways of reading are
 * compared. Authored text is strict and reports file, line and key, the stored form ignores
 * unknown keys, and the mending reader repairs bad values and returns a list of what it changed.
 */
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Serialize.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Pear has no number of its own and follows Apple as 11, and Flag is 256. The stored form and the
// number parsing below depend on these values.
ENUM(Fruit, None = -1, Apple = 10, Pear, Flag = 1 << 8);
ENUM(Tide, Low = 1, High);

struct Offer {
    virtual ~Offer() = default;
    int price = 1;
    FIELDS(Offer, price)
};

struct TimedOffer : Offer {
    float hours = 0;
    FIELDS(TimedOffer, hours)
};
// Registration lets "$type" in the text name this type where an Offer is expected. A type that
// does not derive from Offer is refused there.
REGISTER_TYPE(TimedOffer);

// The trailing underscore of class_ is dropped in both forms. The leading one of _place is dropped
// in authored text but kept in the stored form.
struct Stall {
    std::optional<std::string> name;
    Fruit class_ = Fruit::Apple;
    std::vector<bool> open;
    OrderedMap<Fruit, int64_t> stock;
    std::vector<std::shared_ptr<Offer>> offers;
    Vec2 _place;
    FIELDS(Stall, name, class_, open, stock, offers, _place)
};

// WITHIN gives a field an inclusive range, so 0 and 1000 are both valid coins. The default values
// matter as well, because mending falls back on them.
struct Purse {
    int coins = 5;
    float hours = 2;
    int64_t opened = 0;
    Offer offer;
    std::vector<int> slots;
    FIELDS(Purse, WITHIN(coins, 0, 1000), WITHIN(hours, 0, NoLimit), opened, offer, slots)
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so the stock comes through intact only
// if whole numbers are never read as doubles.
constexpr std::string_view Authored = R"({ // a comment
    "open": [true, false], "stock": {"Pear": 9007199254740993, "Apple": 2}, "place": [1, 2.5],
    "offers": [{"price": 3}, {"$type": "TimedOffer", "hours": 0.1}]})";

TEST(Enum, NamesNumbersAndOrder) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    // A value without a name is written as its number, and parsing accepts such numbers in return,
    // so unknown values survive a round trip. Names must match in case.
    EXPECT_EQ(EnumName(Fruit{0}), "0");
    EXPECT_EQ(EnumName(Tide{-1}), "-1");
    EXPECT_EQ(Format("{0} {1}", Tide{0}, Tide::High), "0 High");
    EXPECT_EQ(ParseEnum<Tide>("-1"), Tide{-1});
    EXPECT_EQ(ParseEnum<Fruit>("256"), Fruit::Flag);
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::None, Fruit::Apple, Fruit::Pear, Fruit::Flag));
}

TEST(Serialize, AuthoredTextSurvivesTheStoredFormAndADeepCopy) {
    const Stall stall = FromJson<Stall>(Authored, JsonStyle::Authored);
    const std::string stored = ToJson(stall);
    // The stored form writes enums as numbers and a map as two parallel lists in insertion order,
    // Pear before Apple. A missing name becomes null and a missing price keeps its default of 1.
    // Only the derived offer carries "$type", after the fields of its base and its own.
    EXPECT_EQ(stored, R"({"name":null,"class":10,"open":[true,false],)"
                      R"("stock":{"m_keys":[11,10],"m_values":[9007199254740993,2]},)"
                      R"("offers":[{"price":3},{"price":1,"hours":0.1,"$type":"TimedOffer"}],"_place":"1 2.5"})");
    EXPECT_EQ(ToJson(FromJson<Stall>(stored)), stored);

    const Stall copy = DeepCopy(stall);
    // The offers are held by shared pointers, so a copy that merely shared them would show 99
    // here.
    stall.offers[1]->price = 99;
    EXPECT_EQ(ToJson(copy), stored);
}

TEST(Serialize, FaultsNameTheFileTheLineAndTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"class\": \"Plum\"}", "stall.json:2: class: \"Plum\" is not a valid Fruit"},
        {"{\"offers\": [{},\n\n{\"cost\": 1\n}]}", "stall.json:3: offers[1]: Offer has no field \"cost\""},
        {"{\"offers\": [{\"price\": 1e99}]}", "stall.json:1: offers[0].price"},
        {"{\"offers\": [{\"$type\": \"Stall\"}]}", "must name a kind of Offer"},
        {"{\"open\": 3}", "is not a valid list"},
        {"{\n\"open\": [", "stall.json:2: syntax error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { FromJson<Stall>(text, JsonStyle::Authored, "stall.json"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    // The same kind of unknown key that is a fault in authored text is passed over in the stored
    // form, which is the default style.
    EXPECT_NO_THROW(FromJson<Stall>(R"({"fromALaterVersion": 1})"));
}

TEST(Serialize, ARangedFieldIsNamedAsItselfAndAValueOutsideItsRangeIsAFault) {
    Purse purse;
    // The name must be the plain field name without the WITHIN wrapper, since it serves as the key
    // in the text.
    const std::vector<Field> fields = TypeOf<Purse>().As<RecordType>().FieldsOf(&purse);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0].name, "coins");
    EXPECT_EQ(fields[1].name, "hours");
    EXPECT_EQ(fields[2].name, "opened");
    EXPECT_FALSE(fields[2].range);
    EXPECT_EQ(fields[0].range->high, 1000);
    EXPECT_EQ(FromJson<Purse>(R"({"coins": 1000, "hours": 0})", JsonStyle::Authored).coins, 1000);
    EXPECT_THAT(
        [] { FromJson<Purse>("{\n\"coins\": -1}", JsonStyle::Authored, "purse.json"); },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("purse.json:2: coins: -1 is not within [0, 1000]")));
}

TEST(Serialize, AStoredValueThatIsNotSoundIsMendedToTheNearestSoundOneAndReported) {
    const struct {
        std::string json;
        std::string problem; // empty for none
        int coins;
        float hours;
    } cases[] = {
        {R"({"coins": 7, "hours": 3.5})", "", 7, 3.5f},
        {R"({"coins": -40})", "coins: -40 is not within [0, 1000]: set to 0", 0, 2},
        {R"({"coins": 1000000})", "set to 1000", 1000, 2},
        {R"({"coins": 2147483647})", "set to 1000", 1000, 2},
        {R"({"coins": 1e30})", "coins: 1e30 is not a valid int: set to", 1000, 2},
        {R"({"coins": 2.6})", "coins: 2.6 is not a valid int: set to 3", 3, 2},
        {R"({"coins": null})", "coins: null is not a valid int", 5, 2},
        {R"({"coins": "many"})", "coins: \"many\" is not a valid int: kept as 5", 5, 2},
        {R"({"hours": "nan"})", "hours: nan is not within [0, 1e+300]: set to 2", 5, 2},
        {R"({"hours": "inf"})", "hours: inf is not within", 5, 3.4028235e38f},
        {R"({"offer": null})", "offer: null is not a valid", 5, 2},
        {R"({"offer": 4, "coins": 9})", "offer: 4 is not a valid", 9, 2},
        {R"({"slots": {"a": 1}})", "slots: {\"a\":1} is not a valid list: kept as it was", 5, 2},
    };
    for (const auto& each : cases) {
        Purse purse;
        // Numbers go to the nearest valid value: 2.6 becomes 3, and 1e30 is brought into range as
        // 1000. Where no nearest value exists, as for null, text or nan, the field keeps its
        // default. An infinite hours ends at the largest float, because NoLimit lies beyond what a
        // float can hold.
        const std::vector<ContentError> mended =
            ReadJsonMending(Json::Parse(each.json, "data.sav"), TypedOf(purse), "data.sav");
        EXPECT_EQ(purse.coins, each.coins) << each.json;
        EXPECT_EQ(purse.hours, each.hours) << each.json;
        if (each.problem.empty()) {
            EXPECT_TRUE(mended.empty()) << each.json;
            continue;
        }
        // One bad value gives one report, even 1e30, which is both no int and out of range. The
        // other fields are still read, as with the 9 coins beside a faulty offer.
        ASSERT_EQ(mended.size(), 1u) << each.json;
        EXPECT_THAT(mended[0].what(), testing::HasSubstr(each.problem)) << each.json;
        EXPECT_THAT(mended[0].what(), testing::StartsWith("data.sav:1:")) << each.json;
    }
    Purse purse;
    purse.hours = std::nanf("");
    EXPECT_THROW(ReadJson(Json::Parse(ToJson(purse), "x"), TypedOf(purse), JsonStyle::Stored, "x"), ContentError)
        << "outside a save, a value out of range is a fault";
}

// Halves round away from zero, so 0.25 gives 0.3 and 0.125 gives 13%. A # drops trailing zeros,
// turning 9.999 into 10, and a result that rounds to zero loses its minus sign.
TEST(Format, Numbers) {
    const std::tuple<const char*, FormatArg, const char*> cases[] = {
        {"{0:00}", 5, "05"},          {"{0:D2}", -5, "-05"},
        {"{0:0.0}", 0.25f, "0.3"},    {"{0:0.0}", 0.15f, "0.2"},
        {"{0:0.##}", 9.999, "10"},    {"{0:0.#}", -0.001, "0"},
        {"{0:F1}", 2, "2.0"},         {"{0:N0}", 1234567, "1,234,567"},
        {"{0:0%}", 0.125f, "13%"},    {"{0:X2}", 10, "0A"},
        {"{0}", 0.1f * 3, "0.3"},     {"{{{0,3}}}", 1, "{  1}"},
        {"{0}", Fruit::Pear, "Pear"}, {"{0}", true, "True"},
        {"{0:0.000}", 1e-9, "0.000"},
    };
    for (const auto& [format, arg, expected] : cases)
        EXPECT_EQ(TryFormat(format, {&arg, 1}), expected) << format;
}

TEST(Format, ABadFormatIsAFailure) {
    // The argument is 1.5, so {1} asks for one that is not there and D2 fails because it takes
    // whole numbers only.
    for (const char* format : {"{1}", "{0", "}", "{}", "{x}", "{0:D2}", "{0:Q}"})
        EXPECT_THROW(Format(format, 1.5), FormatError) << format;
}

TEST(Log, LevelsFilterTheLinesAndABadFormatKeepsItsArguments) {
    Log::SetMinimumLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    const int errors = Log::errorCount();
    Log::Info("hidden {0}", 1);
    Log::Warning("kept {0:00}", 7);
    // Logging does not throw on a bad format. It writes the raw format followed by the arguments
    // in brackets, and the line still counts as an error.
    Log::Error("broken {1}", "lost");
    // The level is shared by the whole process, so it is put back for later tests.
    Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] kept 07\n[error] broken {1} [lost]\n");
    EXPECT_EQ(Log::errorCount(), errors + 1);
}

TEST(Random, TheSameSeedGivesTheSameStreamAndRangesKeepToTheirBounds) {
    RandomSource one(42), same(42), other(43);
    std::vector<uint64_t> first, second, third;
    for (int draw = 0; draw < 8; ++draw) {
        first.push_back(one());
        second.push_back(same());
        third.push_back(other());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // Eight draws came before, so this is the ninth for seed 42. Any change to the generator's
    // arithmetic shows up here.
    EXPECT_EQ(one(), 0x5705b8770b3d7dd5ull) << "SplitMix64, the same on every machine";

    EXPECT_EQ(one.Range(5, 5), 5);
    for (int draw = 0; draw < 1000; ++draw) {
        // The first bound is included and the second is not, also when counting down: (2, -2)
        // gives 2 to -1.
        const int up = one.Range(-3, 4), down = one.Range(2, -2);
        EXPECT_TRUE(up >= -3 && up < 4) << up;
        EXPECT_TRUE(down <= 2 && down > -2) << down;
        const float value = one.Value();
        EXPECT_TRUE(value >= 0 && value < 1) << value;
    }
    // This seed's first draw is the largest value below 1, which a float range must not round up to its end.
    constexpr uint64_t Largest = 0x1161223a27132434;
    EXPECT_EQ(RandomSource(Largest).Value(), 1 - 0x1p-24f);
    // The draw is 1 - 2^-24, and 1 plus that lies halfway between two floats and would round to 2.
    // Going down, 2 minus it would round to 1 in the same way.
    EXPECT_LT(RandomSource(Largest).Range(1.f, 2.f), 2.f);
    EXPECT_GT(RandomSource(Largest).Range(2.f, 1.f), 1.f);
}

// Three digits are doubled, so f00 means ff0000, and eight digits carry alpha in the last two. A
// character that is not hexadecimal gives no colour.
TEST(Color, TextForms) {
    EXPECT_EQ(Color::FromText("#f00"), Color::Rgb(0xff0000));
    EXPECT_EQ(Color::FromText("#1d243880")->ToText(), "#1d243880");
    EXPECT_EQ(Color::FromText("#12345g"), std::nullopt);
}

} // namespace
} // namespace ostrabay
