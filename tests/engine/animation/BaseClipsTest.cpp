/*
 * Checks the shared animation clips as content: which exist, whether they loop, which events they
 * carry and how the figure moves in them. A table of expected clips drives the tests. Some read
 * the clip data through the asset cache, while others play a clip on a real figure and measure
 * where bones stand in the world. Such measurements start the clip again for each moment, so their
 * order does not matter. Heights and distances are in metres, times in seconds.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAreArray;

// The events are listed in the order they come and with repeats, so Run has to name RunMid twice.
struct ClipSpec {
    const char* name;
    bool loops;
    std::vector<std::string> events;
};

// Every clip that every figure shares, with what listeners wait for in it.
const std::vector<ClipSpec> BaseClips = {
    {"Idle", true, {}},
    {"Run", true, {"RunMid", "RunMid"}},
    {"Attack_1", false, {"AttackMid", "AttackEnd"}},
    {"Attack_2", false, {"AttackMid", "AttackEnd"}},
    {"Skill_1", false, {"SkillMid", "SkillEnd"}},
    {"Skill_2", false, {"SkillMid", "SkillEnd"}},
    {"PushBack", false, {}},
    {"Stun", true, {}},
    {"Fly", false, {}},
    {"GetUp", false, {"GetUpEnd"}},
    {"DieStand", false, {"DieEnd"}},
    {"DieLie", false, {"DieEnd"}},
    {"ReadyFight", true, {}},
    {"Throw", false, {"AttackMid", "AttackEnd"}},
    {"Walk", true, {}},
    {"Backward", true, {}},
    {"Jump", false, {}},
    {"HomeIdle", true, {}},
    {"HomeShowUp", false, {"ShowVFX", "ShowEnd"}},
    {"HomeLevelUp", false, {"UpgradeEnd"}},
    {"HomeGearEquip", false, {"UpgradeEnd"}},
};

struct BaseClipsTest : EngineTest {
    static std::shared_ptr<const AnimationClip> Clip(std::string_view name) {
        return Assets::Load<AnimationClip>("animations/" + std::string(name));
    }

    // Where a bone stands in the world at `time` seconds into the clip.
    Vec3 BoneAt(std::string_view clip, float time, std::string_view bone) {
        // Play puts the clip back to 0, so Advance lands on the given time whatever was measured
        // before. For a looping clip the full length may wrap to the start, which is the same pose
        // as the end.
        figure.Play(clip);
        figure.Advance(time);
        return figure.bone(bone)->position();
    }

    // Visits the clip twice per engine frame, every 1/120 s. Adding up floats can overshoot the
    // length slightly, so the loop allows 1e-4 s more and clamps the visited time. Without that
    // allowance the final pose could be missed.
    template <class Visit>
    void ForEachFrame(std::string_view clip, Visit visit) {
        const float length = Clip(clip)->length;
        for (float time = 0; time <= length + 1e-4f; time += Time::Step / 2)
            visit(std::min(time, length));
    }

    Animator& figure = Node::Create("figure").AddComponent<Animator>();
};

TEST_F(BaseClipsTest, EachClipLoopsAsItShouldAndCarriesItsEventsOnce) {
    std::vector<std::string> names;
    // The prefix "animations/" has 11 characters and ".xml" has 4, hence 15: "animations/Run.xml"
    // has 18 characters and yields the 3 of "Run". A slash left in the name means a subfolder.
    for (const std::string& path : Content::List("animations", ".xml"))
        if (const std::string name = path.substr(11, path.size() - 15); name.find('/') == std::string::npos)
            names.push_back(name); // Folders hold kinds' and skills' own clips.
    // Names in the table are unique and each is loaded below, so equal counts also show that no
    // clip file lacks an entry in the table. A new shared clip needs a new entry.
    EXPECT_EQ(names.size(), BaseClips.size());
    for (const ClipSpec& spec : BaseClips) {
        const auto clip = Clip(spec.name);
        EXPECT_EQ(clip->loops, spec.loops) << spec.name;
        std::vector<std::string> events;
        for (const AnimationClip::Event& event : clip->events)
            events.push_back(event.name);
        EXPECT_THAT(events, ElementsAreArray(spec.events)) << spec.name;
    }
}

TEST_F(BaseClipsTest, LoopingClipsEndInThePoseTheyBeginWith) {
    for (const ClipSpec& spec : BaseClips) {
        if (!spec.loops)
            continue;
        Pose first, last;
        Clip(spec.name)->Sample(0, first);
        // Sampled straight from the clip, since an animator would wrap the full length round to 0
        // and compare the first pose with itself.
        Clip(spec.name)->Sample(Clip(spec.name)->length, last);
        for (size_t bone = 0; bone < Rig::BoneCount; ++bone) {
            EXPECT_NEAR(Math::Angle(first[bone].rotation, last[bone].rotation), 0, 0.1f) << spec.name;
            EXPECT_NEAR(glm::distance(first[bone].offset, last[bone].offset), 0, 1e-4f) << spec.name;
        }
    }
}

// Troops choose how to die by the height of the head: above 1 m they fall from standing, below 0.66 m they lie.
TEST_F(BaseClipsTest, HeadsStandHighOnTheFeetAndLowOnTheGroundAndNothingSinks) {
    // Returns the lowest height over the whole clip together with the bone and time where it
    // occurs, which only serve the failure message. An empty name considers every bone of the rig,
    // and the start value of 1e9 gives way to the first bone measured.
    const auto lowest = [&](std::string_view clip, std::string_view only = {}) {
        std::pair<float, std::string> low{1e9f, ""};
        ForEachFrame(clip, [&](float time) {
            figure.Play(clip);
            figure.Advance(time);
            for (const Rig::Bone& bone : Rig::bones())
                if (const float y = figure.bone(bone.name)->position().y;
                    (only.empty() || only == bone.name) && y < low.first)
                    low = {y, std::string(bone.name) + " at " + std::to_string(time)};
        });
        return low;
    };
    for (const char* standing : {"Idle", "Run", "Walk", "Backward", "ReadyFight", "Attack_1", "Attack_2", "Throw",
                                 "Skill_2", "PushBack", "Stun", "HomeIdle", "HomeGearEquip"})
        EXPECT_GT(lowest(standing, "Head").first, 1) << standing << " " << lowest(standing, "Head").second;
    float highest = 0;
    // A troop may die lying down at any moment of this clip, so the highest point of the head has
    // to stay under the limit. The checks after it look at single moments, such as GetUp lying at
    // 0 s and upright at 1 s.
    ForEachFrame("DieLie", [&](float time) { highest = std::max(highest, BoneAt("DieLie", time, "Head").y); });
    EXPECT_LT(highest, 0.66f);
    EXPECT_LT(BoneAt("Fly", 0.8f, "Head").y, 0.66f);
    EXPECT_LT(BoneAt("GetUp", 0, "Head").y, 0.66f);
    EXPECT_LT(BoneAt("DieStand", 1.2f, "Head").y, 0.66f);
    EXPECT_GT(BoneAt("GetUp", 1, "Head").y, 1.3f);

    for (const ClipSpec& spec : BaseClips) {
        const auto [y, where] = lowest(spec.name);
        EXPECT_GT(y, -0.06f) << spec.name << " " << where;
    }
}

// A blow reads when the hand draws well away first and then comes fast, hardest just as it lands.
TEST_F(BaseClipsTest, EverySwingWindsUpAndLandsOnItsEvent) {
    for (const char* name : {"Attack_1", "Attack_2", "Throw", "Skill_1"}) {
        const auto clip = Clip(name);
        // The first event is the moment of impact, AttackMid or SkillMid, so a clip added to this
        // list must have at least one event.
        const float strike = clip->events.front().time;
        const Vec3 landed = BoneAt(name, strike, "RightHand");
        float reach = 0, travelled = 0;
        Vec3 last = BoneAt(name, 0, "RightHand");
        ForEachFrame(name, [&](float time) {
            const Vec3 hand = BoneAt(name, time, "RightHand");
            travelled += glm::distance(hand, last);
            last = hand;
            // Only the time before the blow counts, so a wide follow-through cannot pass for a
            // wind-up.
            if (time < strike)
                reach = std::max(reach, glm::distance(hand, landed));
        });
        const float meanSpeed = travelled / clip->length;
        // The average speed over the last 0.05 s before impact. If the hand travels 2 m in a clip
        // of 1 s, the mean is 2 m/s and the strike must exceed 3 m/s, which is more than 0.15 m in
        // that short span.
        const float strikeSpeed = glm::distance(BoneAt(name, strike - 0.05f, "RightHand"), landed) / 0.05f;
        EXPECT_GT(reach, 0.5f) << name;
        EXPECT_GT(strikeSpeed, 1.5f * meanSpeed) << name;
    }
}

TEST_F(BaseClipsTest, ACrowdOnEveryClipMovesItsHandsFromFrameToFrame) {
    // What a crowd costs a frame is the benchmark's figure; here each figure's hand must follow its clip.
    std::vector<Animator*> crowd;
    for (const ClipSpec& clip : BaseClips) {
        Animator& animator = Node::Create("troop").AddComponent<Animator>();
        animator.Play(clip.name);
        crowd.push_back(&animator);
    }
    std::vector<int> moved(crowd.size());
    std::vector<Mat4> before(crowd.size());
    for (int frame = 0; frame < 30; ++frame) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            const Mat4 hand = crowd[i]->bone("RightHand")->worldMatrix();
            // The first frame has nothing to compare with, so 30 frames give 29 comparisons. The
            // hand is read before the advance, so the poses run from 0 to 29/60 s and each clip
            // must move the hand within that time.
            moved[i] += frame > 0 && hand != before[i];
            before[i] = hand;
            crowd[i]->Advance(Time::Step);
        }
    }
    for (size_t i = 0; i < crowd.size(); ++i)
        EXPECT_GT(moved[i], 0) << BaseClips[i].name;
}

} // namespace
} // namespace ostrabay
