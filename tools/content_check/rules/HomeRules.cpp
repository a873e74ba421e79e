// The home features' content: a rule for every feature, on Easy levels of the first two chapters and spread so that
// something opens every few levels, with no popup on the first two; the login week; the quests with their milestone
// points first and the tracks they feed; the idle tiers; the play-time chain; the rule pages and the choice boxes.

#include "content_check/ContentRule.h"
#include "data/campaign/FeatureConfig.h"
#include "data/home/ActiveRewardConfigAsset.h"
#include "data/home/IdleRewardConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "data/home/QuestsConfig.h"
#include "data/home/RuleConfigAsset.h"
#include "data/items/ItemSelectConfigAsset.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <set>

namespace ostrabay {
namespace {

// One rule runs five independent checks over the home screens' configs, each loading its own files
// and adding findings to the shared report. CheckHome wraps each check in Guard, which turns a
// ContentError into a finding, so a config that cannot be read ends only the check that asked for
// it. CheckLogin and CheckQuests meet in the daily and weekly tracks: the first checks the
// milestones, the second that the quests pay the points which fill them.
constexpr int LoginDays = 7;
constexpr int RarityCount = 6;
// Levels of the first two chapters, and the longest stretch of them that opens nothing.
constexpr int FirstChapterLevels = 12;
constexpr int SecondChapterLevels = 15;
constexpr int LongestQuietStretch = 3;

// Catches ContentError alone and keeps its file, line and problem as an ordinary finding; any
// other exception passes through. Findings added before the throw stay in the report, while the
// rest of that check is skipped.
template <class Each>
void Guard(ContentReport& report, Each each) {
    try {
        each();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

// Works in two passes: the first judges each feature's rule and notes the level it opens on, the
// second looks for long gaps between the noted levels.
void CheckFeatures(ContentReport& report) {
    const std::string file = "config/FeatureConfig.json";
    const auto config = LoadJson<FeatureConfig>(file);
    std::set<int> opening; // Levels of chapters 1 and 2, counted from 0 across both.
    // Walks the enum rather than the config, so a feature without a rule is found; a new
    // FeatureType needs a rule before this check passes.
    for (const FeatureType type : EnumValues<FeatureType>()) {
        const FeaturedUnlockConfig* rule = config.features.Find(type);
        if (!rule) {
            report.Add(file, 0, EnumName(type) + " has no unlock rule");
            continue;
        }
        const std::string name = EnumName(type);
        if (rule->featureType != type)
            report.Add(file, 0, name + " names another feature inside");
        if (rule->levelDifficulty != LevelDifficulty::Easy)
            report.Add(file, 0, name + " opens on a level that is not Easy");
        // Chapters and levels count from 0, so the last places allowed are level 11 of chapter 0
        // and level 14 of chapter 1.
        if (rule->chapter > 1 || (rule->chapter == 0 && rule->level >= FirstChapterLevels) ||
            (rule->chapter == 1 && rule->level >= SecondChapterLevels))
            report.Add(file, 0, name + " opens outside chapters 1 and 2");
        if (rule->showPopup && rule->chapter == 0 && rule->level < 2)
            report.Add(file, 0, name + " would greet the player with a popup after level 1-1 or 1-2");
        // Chapter 1's levels follow chapter 0's 0 to 11: its level 3 becomes 1 * 12 + 3 = 15.
        // Features that open on the same level fall together in the set.
        opening.insert(rule->chapter * FirstChapterLevels + rule->level);
    }
    int quiet = 0;
    // Runs over levels 2 to 25, so the first two levels never count as quiet. If features open on
    // 5 and 9, the three levels between them pass; if on 5 and 10, the count reaches 4 at level 9
    // and is reported.
    for (int level = 2; level < FirstChapterLevels + SecondChapterLevels - 1; ++level) {
        quiet = opening.contains(level) ? 0 : quiet + 1;
        if (quiet > LongestQuietStretch) {
            report.Add(
                file, 0,
                Format("nothing opens for more than {0} levels before level {1}", LongestQuietStretch, level + 1));
            // Counting starts over after a finding, so a long gap gives one finding for every four
            // quiet levels instead of one for each level past the third.
            quiet = 0;
        }
    }
}

// Shared by the daily and weekly tracks. A missing track and an empty one give the same finding
// and end the check, so the loop has at least one milestone to judge.
void CheckTrack(const LoginConfig& login, ProcessType type, const std::string& file, ContentReport& report) {
    const GroupProcessConfig* track = login.groupProcess.Find(type);
    if (!track || track->processes.empty()) {
        report.Add(file, 0, "the " + EnumName(type) + " track has no milestones");
        return;
    }
    int id = 0;
    int last = 0;
    for (const auto& [key, milestone] : track->processes) {
        // The map's key and the id stored in the milestone must both equal the running number.
        // That number grows by one whatever it meets, so a gap shows on every later milestone:
        // keys 0, 2, 3 are reported at 2 and at 3.
        if (key != id || milestone.id != id)
            report.Add(file, 0, Format("the {0} track's milestones are not numbered 0, 1, 2 ...", EnumName(type)));
        // As last starts at 0, the first milestone must ask for more than 0 points, and equal
        // points on two neighbours are reported.
        if (milestone.point <= last)
            report.Add(file, 0,
                       Format("the {0} track's milestone {1} does not ask for more points", EnumName(type), id));
        if (milestone.rewards.empty())
            report.Add(file, 0, Format("the {0} track's milestone {1} pays nothing", EnumName(type), id));
        last = milestone.point;
        ++id;
    }
}

void CheckLogin(ContentReport& report) {
    const std::string file = "config/LoginConfig.json";
    const auto login = LoadJson<LoginConfig>(file);
    if (static_cast<int>(login.dailyLogins.size()) != LoginDays)
        report.Add(file, 0, Format("the login week has {0} days, not {1}", login.dailyLogins.size(), LoginDays));
    // Days are indexed from 0 but reported from 1, so index 6 is login day 7.
    for (size_t day = 0; day < login.dailyLogins.size(); ++day)
        if (login.dailyLogins[day].rewards.empty())
            report.Add(file, 0, Format("login day {0} pays nothing", day + 1));
    CheckTrack(login, ProcessType::DailyQuest, file, report);
    CheckTrack(login, ProcessType::WeeklyQuest, file, report);
}

// When points holds a track, each quest's first reward must be a ProcessPoint whose Id is that
// track; std::nullopt skips this for tables that feed no milestone track.
void CheckQuestTable(const QuestsConfig::Table& table, const std::string& name, std::optional<ProcessType> points,
                     ContentReport& report) {
    const std::string file = "config/QuestsConfig.json";
    if (table.empty())
        report.Add(file, 0, "there are no " + name + " quests");
    for (const auto& [id, quest] : table) {
        const std::string where = Format("{0} quest {1}", name, id);
        if (quest.count <= 0)
            report.Add(file, 0, where + " has no target");
        // The order of the branches matters: front() is reached only once the rewards are known
        // not to be empty.
        if (quest.rewards.empty())
            report.Add(file, 0, where + " pays nothing");
        else if (points && (quest.rewards.front().Type != RewardID::ProcessPoint ||
                            quest.rewards.front().Id != static_cast<int>(*points)))
            report.Add(file, 0, where + " does not pay its milestone points first");
    }
}

void CheckQuests(ContentReport& report) {
    const auto quests = LoadJson<QuestsConfig>("config/QuestsConfig.json");
    CheckQuestTable(quests.dailys, "daily", ProcessType::DailyQuest, report);
    CheckQuestTable(quests.weeklys, "weekly", ProcessType::WeeklyQuest, report);
    CheckQuestTable(quests.achievements, "achievement", std::nullopt, report);
    CheckQuestTable(quests.eventNewbies, "newbie event", std::nullopt, report);
    CheckQuestTable(quests.eventHeroes, "hero event", std::nullopt, report);
    CheckQuestTable(quests.eventHeroes2, "second hero event", std::nullopt, report);
}

void CheckIdleAndActive(ContentReport& report) {
    const std::string idleFile = "config/IdleRewardConfigAsset.json";
    const auto idle = LoadJson<IdleRewardConfigAsset>(idleFile);
    if (idle.IdleReward.empty())
        report.Add(idleFile, 0, "there is no idle tier");
    // Starts below 0 so that a first tier at chapter 0, level 0 passes; starting from 0 would
    // report it.
    int last = -1;
    for (const IdleRewardConfig& tier : idle.IdleReward) {
        // Folds chapter and level into one number to compare: chapter 1, level 5 gives 105, which
        // comes after chapter 0, level 30 at 30. The order holds as long as levels stay below 100.
        const int at = tier.chapterId * 100 + tier.level;
        if (at <= last)
            report.Add(idleFile, 0, Format("idle tier {0} is not later in the campaign than the one before", tier.id));
        last = at;
        // One weight is expected for each rarity, so RarityCount has to change together with the
        // tiers' lists.
        if (static_cast<int>(tier.raritys.size()) != RarityCount)
            report.Add(idleFile, 0, Format("idle tier {0} does not weigh all six rarities", tier.id));
        for (const IdleRewardItemConfig& step : tier.rewards)
            if (step.time <= 0 || step.reward.Amount <= 0)
                report.Add(idleFile, 0, Format("idle tier {0} has a step without time or amount", tier.id));
    }
    const std::string activeFile = "config/ActiveRewardConfigAsset.json";
    const auto active = LoadJson<ActiveRewardConfigAsset>(activeFile);
    if (active.activeRewards.empty())
        report.Add(activeFile, 0, "the play-time chain is empty");
    // Steps are reported from 1, and each needs both a wait and an amount above 0.
    for (size_t step = 0; step < active.activeRewards.size(); ++step)
        if (active.activeRewards[step].time <= 0 || active.activeRewards[step].reward.Amount <= 0)
            report.Add(activeFile, 0, Format("play-time step {0} has no wait or no gift", step + 1));
}

void CheckRulesAndBoxes(ContentReport& report) {
    const std::string rulesFile = "config/RuleConfigAsset.json";
    const auto rules = LoadJson<RuleConfigAsset>(rulesFile);
    for (const RuleType type : EnumValues<RuleType>()) {
        // None stands for no rule page, so it is the one value that needs no entry.
        if (type == RuleType::None)
            continue;
        const RuleConfig* rule = rules.rulesItem.Find(type);
        // The null test comes first, so that a type without an entry is reported rather than read.
        if (!rule || rule->amount <= 0 || rule->ruleDescription.empty())
            report.Add(rulesFile, 0, EnumName(type) + " has no pages of rules");
    }
    const std::string boxesFile = "config/ItemSelectConfigAsset.json";
    const auto boxes = LoadJson<ItemSelectConfigAsset>(boxesFile);
    if (boxes.itemSelect.empty())
        report.Add(boxesFile, 0, "there is no choice box");
    // A box with one reward would leave nothing to choose, so two is the least.
    for (const auto& [id, box] : boxes.itemSelect)
        if (box.rewards.size() < 2)
            report.Add(boxesFile, 0, Format("choice box {0} offers no choice", id));
}

void CheckHome(ContentReport& report) {
    // A Guard around each call, rather than one around all five, lets the later checks run after
    // an earlier one has thrown.
    Guard(report, [&] { CheckFeatures(report); });
    Guard(report, [&] { CheckLogin(report); });
    Guard(report, [&] { CheckQuests(report); });
    Guard(report, [&] { CheckIdleAndActive(report); });
    Guard(report, [&] { CheckRulesAndBoxes(report); });
}

} // namespace

REGISTER_CONTENT_RULE("home", CheckHome);

} // namespace ostrabay
