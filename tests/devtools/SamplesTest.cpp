// The developers' samples, each dropped into a small scene of its own and driven as a developer would.
#include "commanders/gear/GearProgress.h"
#include "devtools/samples/DataSamples.h"
#include "devtools/samples/SceneSamples.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "fixtures/HomeGameTest.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "support/EngineTest.h"
#include "support/RampIsland.h"

#include <algorithm>
#include <string_view>

namespace ostrabay {
namespace {

// Builds each sample as a small scene from markup, lets it run for some frames, then drives it by
// key or by direct call and reads the result from its component, the nodes or the log. Hold plays
// the developer's key press, and Logged searches the captured lines for samples that report only
// in text. The gear and progress samples at the end run on the home game's fixture instead,
// because they work on the player's progress record.
class SamplesTest : public CanvasFixture {
protected:
    // Matches a part of a line, so a caller need not know what else the line holds; it tells
    // neither how often nor in what order the text was logged.
    bool Logged(std::string_view text) const {
        return std::ranges::any_of(log.lines,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The key is down for the given number of frames, and one more frame takes its release, so a
    // call always runs frames + 1 of them. Without that last step the release would still be
    // queued when the next key goes down.
    void Hold(KeyCode key, int frames) {
        Shared<Input>().Queue({.type = InputEvent::Type::KeyDown, .key = key});
        Step(frames);
        Shared<Input>().Queue({.type = InputEvent::Type::KeyUp, .key = key});
        Step();
    }
};

TEST_F(SamplesTest, TheTimeKeysSlowSpeedAndResetTheGame) {
    Build(R"(<node component="TimeController" difference="0.05"/>)");
    Step();
    Hold(KeyCode::A, 4);
    // Four held frames at 0.05 each take 1 down to 0.8; the tolerance allows one frame's step more
    // or less.
    EXPECT_NEAR(Time::timeScale(), 0.8f, 0.051f);
    Hold(KeyCode::A, 40);
    // Forty more steps would take off 2.0, far past zero, so this holds only if the scale is
    // clamped.
    EXPECT_EQ(Time::timeScale(), 0) << "a standstill, never backwards";
    Hold(KeyCode::S, 6);
    EXPECT_GT(Time::timeScale(), 0.2f);
    Hold(KeyCode::D, 1);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(SamplesTest, AnchorsAreWrittenAsCodeWithANewLineWhereZChanges) {
    Node& root = Build(R"(<node component="AnchorWritter">
  <node position="1 2 0"/><node position="3 4 0"/><node position="5 6 7"/>
</node>)");
    // The break comes before the anchor whose z differs from the last one's, here 0 to 7, and
    // after the separator, which also follows the final anchor.
    EXPECT_EQ(root.RequireComponent<AnchorWritter>().WriteAnchor(),
              "new Vector3(1f, 2f, 0f), new Vector3(3f, 4f, 0f), \nnew Vector3(5f, 6f, 7f), ");
}

TEST_F(SamplesTest, TheProjectileFliesOnF1AlongTheBallisticPathToItsTarget) {
    Node& root = Build(R"(<node>
  <node id="shot" component="NovikProjecttile" target="goal" initialAngle="45"/>
  <node id="goal" position="10 0 0"/>
</node>)");
    Node& shot = *root.Find("shot");
    Step();
    Hold(KeyCode::F1, 1);
    const std::optional<Vec3> launch = shot.RequireComponent<NovikProjecttile>().launch();
    ASSERT_TRUE(launch);
    RunFor(0.3);
    EXPECT_GT(shot.position().x, 0.5f);
    EXPECT_GT(shot.position().y, 0.5f) << "it rises first";
    // Time to come back to launch height, 2 * vy / g. For 10 units at 45 degrees vy is about 7, so
    // the flight lasts about 1.43 seconds.
    const float flight = 2 * launch->y / 9.81f;
    // Takes off the 0.3 seconds already run and the frame that Hold spent on the key's release,
    // when the shot was already flying. At about 7 units a second across, the 0.3 tolerance below
    // is only some 0.04 seconds of flight.
    RunFor(flight - 0.3 - Time::deltaTime());
    EXPECT_NEAR(shot.position().x, 10, 0.3f);
    EXPECT_NEAR(shot.position().y, 0, 0.3f);
}

TEST_F(SamplesTest, TheCsvSampleReadsBothTextsAndItsUsers) {
    Node& root =
        Build(R"(<node component="CSVExample" csvFile="samples/users" csvFileWithEmptyLines="samples/users_gaps"/>)");
    Step();
    const std::vector<User>& users = root.RequireComponent<CSVExample>().users();
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].Username, "grey07");
    EXPECT_EQ(users[1].Identifier, 2070);
    EXPECT_EQ(users[2].LastName, "Johnson");
    EXPECT_TRUE(Logged("Loaded 3 rows from file"));
    EXPECT_TRUE(Logged("Row: jenkins46, 9346, Mary, Jenkins"));
}

TEST_F(SamplesTest, TheListSampleShowsItsNumbersOnRowsTwoHundredTall) {
    Node& root = Instantiate(TemplateKey("ui/devtools/RecyclingListSample"), &BuildCanvas(""));
    Step(2);
    const RecyclingList& list = *root.FindDescendant("sampleList")->GetComponent<RecyclingList>();
    EXPECT_EQ(list.rowCount(), 100);
    // The distance between two row starts is a row's full pitch, taken at the far end of the list.
    EXPECT_DOUBLE_EQ(list.RowStart(99) - list.RowStart(98), 200);
    ASSERT_TRUE(list.NodeOf(3));
    EXPECT_EQ(list.NodeOf(3)->GetComponentInChildren<Label>(true)->text(), "3");
}

TEST_F(SamplesTest, TheSampleRecordKeepsANumberBelowAHundredThousandForEveryRaider) {
    const DataSample sample = DataSample::Make();
    // One entry for each raider kind, so a kind added to the enum must get its number too.
    EXPECT_EQ(sample.sub.numbers.size(), EnumValues<AttackerID>().size());
    for (const auto& [kind, number] : sample.sub.numbers)
        EXPECT_LT(number, 100000) << EnumName(kind);
    EXPECT_EQ(sample.sub.number, 30);
    // Compares the JSON of the record with that of its copy read back, so a field lost or changed
    // on reading shows up as different text.
    EXPECT_EQ(ToJson(FromJson<DataSample>(ToJson(sample))), ToJson(sample));
}

TEST_F(SamplesTest, F1SendsTheAgentToItsTargetWithTheOffset) {
    const RampIsland island = RampIsland::Build();
    Node& root = Build(R"(<node component="NavmeshAgentTest" agent="walker" target="goal" targetOffset="2 0 0">
  <node id="walker" position="-15 0 10" component="NavMeshAgent"/>
  <node id="goal" position="-9 0 10"/>
</node>)");
    NavMeshAgent& agent = root.Find("walker")->RequireComponent<NavMeshAgent>();
    Step();
    Hold(KeyCode::F1, 1);
    // The goal at -9 plus the offset of 2 gives x = -7. The destination is checked, not the
    // walker's place, so the test need not wait for the walk.
    EXPECT_NEAR(glm::distance(agent.destination(), Vec3(-7, 0, 10)), 0, 0.01f);
}

TEST_F(SamplesTest, ThePushGoesForwardAndTheBlastAwayFromItsRootFadingToItsRadius) {
    Node& root = Build(R"(<node>
  <node id="body" position="0 5 0" component="BoxCollider Rigidbody"/>
  <node id="aim"/>
  <node id="blast" position="-2 5 0"/>
  <node id="tester" component="TestPhysic" _rigidbody="body" _explosionRoot="blast" _explosionForce="10"
        _explosionRadius="4" _force="3" _velocityForward="aim"/>
</node>)");
    Rigidbody& body = root.Find("body")->RequireComponent<Rigidbody>();
    // Without gravity, the push and the blast alone account for the speeds measured below.
    body.SetUseGravity(false);
    TestPhysic& tester = root.Find("tester")->RequireComponent<TestPhysic>();
    Step();
    tester.Push();
    Step();
    // The aim node is not turned, so its forward is +z, and the force acts as an impulse: the
    // speed gained is 3 / mass.
    EXPECT_NEAR(body.velocity().z, 3 / body.mass(), 0.1f);
    // Clears the push's speed, so that the blast starts from a body at rest.
    body.SetVelocity(Vec3(0));
    tester.Explode();
    Step();
    // The blast lies 2 units to the body's left with a radius of 4, so 1 - 2/4 leaves half of the
    // force, directed along +x.
    EXPECT_NEAR(body.velocity().x, 10 * 0.5f / body.mass(), 0.1f) << "half the force at half the radius";
}

using GearSamplesTest = HomeGameTest;

TEST_F(GearSamplesTest, TheGearSampleGrantsEquipsAndTakesOffAndTheProgressSampleHoldsTheRecord) {
    Node& root = Build(R"(<node component="GearDevTest ProgressDataDevTest"/>)");
    Step();
    ProgressData& data = *Progress::data();
    // Compares addresses: the sample must hold the live record, not a copy of it.
    EXPECT_EQ(root.RequireComponent<ProgressDataDevTest>().data(), &data);
    GearDevTest& gear = root.RequireComponent<GearDevTest>();
    EXPECT_FALSE(gear.CreateGear("no-such-gear"));
    ASSERT_TRUE(gear.CreateGear("71001", RarityID::Rare));
    // Takes the gear just granted to be the last in the inventory.
    const int index = static_cast<int>(data.inventory().Gears().size()) - 1;
    const ProgressTeam& team = data.formation().teams().front();
    const int before =
        static_cast<int>(std::ranges::count_if(team.Slots(), [](const auto& slot) { return slot.Gear() != nullptr; }));
    EXPECT_TRUE(gear.Equip(index, 0));
    // One more filled slot means the gear went into an empty one; replacing a worn piece would
    // leave the count as it was.
    EXPECT_EQ(std::ranges::count_if(team.Slots(), [](const auto& slot) { return slot.Gear() != nullptr; }), before + 1);
    EXPECT_FALSE(gear.Equip(999, 0));
    EXPECT_FALSE(gear.Unequip(99, 0));
}

} // namespace
} // namespace ostrabay
