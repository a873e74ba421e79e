// The troops' clips: every animation kind has one, each carries the events that brains and skills wait for exactly
// once (a missing end event freezes a troop), and a figure's head stands high and lies low, as the rules that tell
// standing from lying expect.

#include "content_check/ContentRule.h"
#include "data/ids/AnimType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <map>
#include <vector>

namespace ostrabay {

namespace {

constexpr char ClipFolder[] = "animations";
constexpr float StandingHeadAbove = 1; // Metres.
constexpr float LyingHeadBelow = 0.66f;
constexpr int FootstepsPerRun = 2; // Each foot strikes once a cycle, and each strike is one RunMid.

// The events each kind must carry once; a kind left out carries none that anyone waits for.
const std::map<AnimType, std::vector<std::string_view>>& EventsOfKind() {
    static const std::map<AnimType, std::vector<std::string_view>> events{
        {AnimType::Attack_1, {"AttackMid", "AttackEnd"}},
        {AnimType::Attack_2, {"AttackMid", "AttackEnd"}},
        {AnimType::Throw, {"AttackMid", "AttackEnd"}},
        {AnimType::Skill_1, {"SkillMid", "SkillEnd"}},
        {AnimType::Skill_2, {"SkillMid", "SkillEnd"}},
        {AnimType::GetUp, {"GetUpEnd"}},
        {AnimType::DieStand, {"DieEnd"}},
        {AnimType::DieLie, {"DieEnd"}},
        {AnimType::HomeShowUp, {"ShowVFX", "ShowEnd"}},
        {AnimType::HomeLevelUp, {"UpgradeEnd"}},
        {AnimType::HomeGearEquip, {"UpgradeEnd"}}};
    return events;
}

// The height of the head bone above the ground, in the clip's pose at `time`.
float HeadHeight(const AnimationClip& clip, float time) {
    Pose pose{};
    clip.Sample(time, pose);
    const auto& bones = Rig::bones();
    std::array<Mat4, Rig::BoneCount> world{};
    for (int i = 0; i < Rig::BoneCount; ++i) {
        const Mat4 parent = bones[i].parent < 0 ? Mat4(1) : world[bones[i].parent];
        world[i] = parent * glm::translate(Mat4(1), bones[i].rest + pose[i].offset) * glm::mat4_cast(pose[i].rotation);
    }
    return world[*Rig::IndexOf("Head")][3].y;
}

void CheckClip(ContentReport& report, const std::string& file, AnimType kind) {
    AnimationClip clip;
    try {
        clip = AnimationClip::Load(file.substr(0, file.size() - 4));
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return;
    }
    const auto expected = EventsOfKind().find(kind);
    if (expected != EventsOfKind().end())
        for (std::string_view name : expected->second) {
            const auto count = std::ranges::count_if(clip.events, [&](const auto& e) { return e.name == name; });
            if (count != 1)
                report.Add(file, 0, Format("has the event {0} {1} times, where it needs it once", name, count));
        }
    if (kind == AnimType::Run) {
        const auto steps = std::ranges::count_if(clip.events, [](const auto& e) { return e.name == "RunMid"; });
        if (steps == 0)
            report.Add(file, 0, "has no RunMid event: the footsteps are silent");
        else if (steps != FootstepsPerRun)
            report.Add(file, 0,
                       Format("has RunMid {0} times, where a run cycle has {1} footsteps", steps, FootstepsPerRun));
    }
    if (kind == AnimType::Idle && HeadHeight(clip, 0) <= StandingHeadAbove)
        report.Add(file, 0,
                   Format("holds the head {0} m up, where standing needs more than {1}", HeadHeight(clip, 0),
                          StandingHeadAbove));
    if (kind == AnimType::DieLie && HeadHeight(clip, clip.length) >= LyingHeadBelow)
        report.Add(file, 0,
                   Format("ends with the head {0} m up, where lying needs less than {1}", HeadHeight(clip, clip.length),
                          LyingHeadBelow));
}

void CheckTroopClips(ContentReport& report) {
    for (AnimType kind : EnumValues<AnimType>()) {
        const std::string file = std::string(ClipFolder) + "/" + std::string(EnumName(kind)) + ".xml";
        if (!Content::Exists(file)) {
            report.Add(file, 0, "is missing: every animation kind needs its clip");
            continue;
        }
        CheckClip(report, file, kind);
    }
    // Clips that replace the shared ones in a folder of their own answer to the same rules.
    for (const std::string& file : Content::List(ClipFolder, ".xml")) {
        const std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
        const std::optional<AnimType> kind = ParseEnum<AnimType>(name);
        if (kind && file.rfind('/') != std::string(ClipFolder).size())
            CheckClip(report, file, *kind);
    }
}

} // namespace

REGISTER_CONTENT_RULE("troop clips", CheckTroopClips);

} // namespace ostrabay
