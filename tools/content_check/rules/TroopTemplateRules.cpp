// The troops' templates and what the battle rules silently rely on: each kind's template carries its own component,
// a walking agent narrow enough for the paths, a body that does not spin, and a hit box on a direct child that
// reaches above the height of melee sight rays; the rig has the bones that projectiles and effects look for; the sword
// rain's shadow strikes twice; and the skill tables hold a row for every key a skill reads.

#include "content_check/ContentRule.h"
#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/troops/SkillKeysRead.h"
#include "data/troops/TroopsAssetConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <typeinfo>

namespace ostrabay {

namespace {

// Registers one content rule that checks the data battles lean on and writes each problem into a
// ContentReport instead of stopping at the first. The rig, the shadow clip and the skill tables
// are checked first, since they do not depend on the asset config. The config's three lists are
// then paired by position with the enum kinds, and each pair's template is instantiated, inspected
// and destroyed. Content errors are caught inside each check, so one bad file does not keep the
// later checks from running, except that without a readable asset config there are no templates to
// look at.
constexpr char AssetsFile[] = "config/TroopsAssetConfig.json";
constexpr char TroopsFile[] = "config/Troops.json";
constexpr char ShadowClip[] = "animations/skills/SwordBShadow.xml";
constexpr float HitBoxAbove = 2.1f; // Metres: melee sight rays run 2 m up.
constexpr float AgentRadiusMost = 0.45f;
constexpr int RaiderSkillLevel = 1; // Raiders always cast at level 1.
constexpr int CommanderSkillLevels = 5;

// One template to check, pairing the name listed in the asset config with what the code expects to
// find in it.
struct Kind {
    std::string key;
    std::string component; // The class the template must carry.
    // Picks which troop class is looked up on the root: Attacker when true, Defender when false.
    bool raider = false;
};

// Pairs names with enum values by index, so the config's order must follow the enum's. A name
// dropped from the middle shifts all that follow, and those templates are then likely to be
// reported for carrying the wrong component as well.
template <class Id>
void Expect(std::vector<Kind>& kinds, const std::vector<std::string>& list, std::string_view prefix, bool raider,
            ContentReport& report, std::string_view field) {
    const auto ids = EnumValues<Id>();
    if (list.size() != ids.size())
        report.Add(AssetsFile, 0,
                   Format("{0} names {1} templates, where there are {2} kinds", field, list.size(), ids.size()));
    // Stops at the shorter of the two: with 5 names for 6 kinds, the mismatch is reported once and
    // the 5 pairs are still checked.
    for (size_t i = 0; i < std::min(list.size(), ids.size()); ++i)
        kinds.push_back({list[i], std::string(prefix) + std::string(EnumName(ids[i])), raider});
}

// How far above its troop's feet a collider on a direct child reaches, as authored (the template is not live).
float TopOf(const Collider& collider) {
    const Node& node = collider.node();
    // Stays 0 for a collider that is neither capsule nor box, which then counts only up to its
    // centre.
    float half = 0;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        half = capsule->height() / 2;
    else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        half = box->size().y / 2;
    // The centre and half height are in the node's own space, so the scale applies to both, while
    // the node's position is already in the root's. A capsule 2 m high, centred at 1 on a node at
    // 0.2 with scale 1.1, reaches 0.2 + (1 + 1) * 1.1 = 2.4 m. Rotation is not taken into account.
    return node.localPosition().y + (collider.center().y + half) * node.localScale().y;
}

// Gathers all the faults of one template in a single pass: once it is instantiated, no check
// returns early, so the Destroy at the end is reached and a missing component does not hide the
// other faults.
void CheckTemplate(const Kind& kind, ContentReport& report) {
    const std::string file = kind.key + ".xml";
    if (!Content::Exists(file)) {
        report.Add(AssetsFile, 0, Format("names {0}, which does not exist", kind.key));
        return;
    }
    Node* root = nullptr;
    try {
        root = &Instantiate(kind.key);
    } catch (const ContentError& error) {
        // The error carries its own file and line, which may point deeper than the template named
        // in the config.
        report.Add(error.file, error.line, error.problem);
        return;
    }
    // The casts give both branches one type, as the conditional operator needs.
    const Troop* troop = kind.raider ? static_cast<const Troop*>(root->GetComponent<Attacker>())
                                     : static_cast<const Troop*>(root->GetComponent<Defender>());
    // The text of typeid's name is up to the compiler and may hold more than the class name, hence
    // a search within it rather than a comparison.
    if (!troop || std::string_view(typeid(*troop).name()).find(kind.component) == std::string_view::npos)
        report.Add(file, 0, Format("does not carry the component {0}", kind.component));
    if (const NavMeshAgent* agent = root->GetComponent<NavMeshAgent>(); !agent)
        report.Add(file, 0, "has no NavMeshAgent on its root");
    else if (agent->radius() > AgentRadiusMost)
        report.Add(file, 0, Format("has an agent radius of {0}, wider than {1}", agent->radius(), AgentRadiusMost));
    if (const Rigidbody* body = root->GetComponent<Rigidbody>(); !body || !body->freezeRotation())
        report.Add(file, 0, "needs a Rigidbody on its root with its rotation locked");
    if (troop && !troop->Animator())
        report.Add(file, 0, "names no TroopAnimator for its figure");
    // Below any real hit box, so that a value still negative after the loop means none was found.
    float top = -1;
    // Looks at direct children only: a collider on the root or on a grandchild does not count, nor
    // does a trigger.
    for (int i = 0; i < root->childCount(); ++i)
        for (const Collider* collider : root->child(i).GetComponents<Collider>())
            if (!collider->isTrigger())
                top = std::max(top, TopOf(*collider));
    if (top < HitBoxAbove)
        report.Add(file, 0,
                   top < 0 ? std::string("has no hit box on a direct child")
                           : Format("has a hit box reaching {0} m up, where it must pass {1} m", top, HitBoxAbove));
    root->Destroy();
}

void CheckRig(ContentReport& report) {
    for (const char* bone : {"Hips", "Chest", "Head", "LeftHand", "RightHand"})
        if (!Rig::IndexOf(bone))
            report.Add("animations", 0, Format("the rig lacks the bone {0}", bone));
}

void CheckShadowClip(ContentReport& report) {
    if (!Content::Exists(ShadowClip)) {
        report.Add(ShadowClip, 0, "is missing: the sword rain's shadow needs its clip");
        return;
    }
    try {
        // sizeof counts the closing null, so taking off 5 removes that and the four characters of
        // ".xml": 35 - 5 leaves the 30 characters of the path without its extension, as Load is
        // given it.
        const AnimationClip clip = AnimationClip::Load(std::string(ShadowClip).substr(0, sizeof(ShadowClip) - 5));
        const auto count = std::ranges::count_if(clip.events, [](const auto& e) { return e.name == "AttackMid"; });
        if (count != 2)
            report.Add(ShadowClip, 0, Format("raises AttackMid {0} times, where the shadow strikes twice", count));
        // Both a missing and a repeated AttackEnd are reported.
        if (std::ranges::count_if(clip.events, [](const auto& e) { return e.name == "AttackEnd"; }) != 1)
            report.Add(ShadowClip, 0, "needs its AttackEnd once");
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

void CheckSkillKeys(ContentReport& report) {
    // Each entry names either a raider or a commander; the code reads the commander whenever the
    // raider is unset, so one of the two must be there.
    const std::vector<SkillKeyRead>& keys = SkillKeysRead::All();
    if (keys.empty())
        return;
    // Only the two skill tables, read as the game does; a config or table that does not read is the configs' and
    // tables' rules to report.
    TroopsConfig troops;
    try {
        // The config has to be loaded first, since the two ApplyCSV calls take their source from
        // its fields.
        LoadJson(TroopsFile, TypedOf(troops));
        troops.CommanderSkillCSV().ApplyCSV(troops._commanderSkillTA);
        troops.BossSkillCSV().ApplyCSV(troops._bossSkillTA);
    } catch (const ContentError&) {
        return;
    }
    for (const SkillKeyRead& read : keys) {
        const bool raider = read.raider.has_value();
        // Both tables share one row type, so a single search serves raiders and commanders.
        const auto& rows = (raider ? troops.BossSkillCSV() : troops.CommanderSkillCSV()).rows();
        // A row must match owner, type and key. ThSkill is compared only for types other than
        // Active: an Active read with thSkill 2 is satisfied by a row with any ThSkill.
        const bool found = std::ranges::any_of(rows, [&](const TroopSkillRowCSV& row) {
            return (raider ? row.attackerID == *read.raider : row.commanderID == *read.commander) &&
                   row.type == read.type && (read.type == SkillType::Active || row.ThSkill == read.thSkill) &&
                   row.Key == read.key;
        });
        if (!found)
            report.Add(raider ? "tables: bosses' skills" : "tables: commanders' skills", 0,
                       Format("has no row for {0} {1} {2} key {3} (levels {4})",
                              raider ? EnumName(*read.raider) : EnumName(*read.commander), EnumName(read.type),
                              read.thSkill, read.key,
                              raider ? Format("{0}", RaiderSkillLevel) : Format("1 to {0}", CommanderSkillLevels)));
    }
}

void CheckTroopTemplates(ContentReport& report) {
    // These three come before the asset config is opened, because a missing or broken config
    // returns from here early.
    CheckRig(report);
    CheckShadowClip(report);
    CheckSkillKeys(report);
    if (!Content::Exists(AssetsFile)) {
        report.Add(AssetsFile, 0, "is missing: no troop could be spawned");
        return;
    }
    TroopsAssetConfig assets;
    try {
        LoadJson(AssetsFile, TypedOf(assets));
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return;
    }
    std::vector<Kind> kinds;
    Expect<AttackerID>(kinds, assets._attackersAR, "Attacker", true, report, "attackersAR");
    // Commanders and defenders are two lists over the same ids, and both must carry the Defender
    // class of their id.
    Expect<CommanderID>(kinds, assets._commandersAR, "Defender", false, report, "commandersAR");
    Expect<CommanderID>(kinds, assets._defendersAR, "Defender", false, report, "defendersAR");
    for (const Kind& kind : kinds)
        CheckTemplate(kind, report);
}

} // namespace

REGISTER_CONTENT_RULE("troop templates", CheckTroopTemplates);

} // namespace ostrabay
