// A stand-in troop for battle-world tests: it records what reaches it.
#pragma once

#include "battle/BattleUnit.h"
#include "battle/BattleWorldHooks.h"
#include "battle/physics/LayerHelper.h"
#include "data/audio/BattleSoundConfig.h"
#include "engine/core/Shared.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace ostrabay {

class FakeUnit : public Component, public BattleUnit {
public:
    // The first three fields are set by a test to choose how the unit answers; the next three fill
    // up as the world acts on it.
    SideID side = SideID::Defense;
    bool damageable = true;
    float houseDamage = 50;
    std::vector<float> damageScales;
    std::vector<Vec3> objectHits;
    int blockedShots = 0;

    Node& unitNode() const override { return node(); }
    SideID unitSide() const override { return side; }
    bool IsDamageable() const override { return damageable; }
    // Both hands are at one point 1.2 m above the node, whichever way the unit faces.
    Vec3 LeftHandPosition() const override { return node().position() + Vec3(0, 1.2f, 0); }
    Vec3 RightHandPosition() const override { return node().position() + Vec3(0, 1.2f, 0); }
    float AttackHouseDamage() const override { return houseDamage; }
    // No health is kept: a blow leaves its scale in the list and the unit stays as damageable as
    // before.
    void TakeDamageFrom(const std::shared_ptr<const AttackInfo>&, float damageScale, std::optional<Vec3>) override {
        damageScales.push_back(damageScale);
    }
    void TakeObjectHit(Vec3 source, float, const AttackEffectUnit&) override { objectHits.push_back(source); }
    // The offset is in world axes and ignores the unit's rotation: a projectile at (2, 1, 3) on a
    // unit at (2, 0, 3) gives (0, 1, 0).
    ProjectileStick GetProjectileStickInfo(Vec3 projectilePosition) override {
        return {&node(), projectilePosition - node().position(), false};
    }
    void OnForceProjectileHitMap() override { ++blockedShots; }

    // With a body collider on a child, on its side's layer, as troops have.
    static FakeUnit& Create(Vec3 at, SideID side) {
        Node& node = Node::Create("Troop");
        node.SetPosition(at);
        FakeUnit& unit = node.AddComponent<FakeUnit>();
        unit.side = side;
        // Must stay the first child, since body() looks for the collider at child 0.
        Node& body = Node::Create("Body", &node);
        body.SetLayer(side == SideID::Defense ? LayerHelper::defenderLayer : LayerHelper::attackerLayer);
        body.AddComponent<CapsuleCollider>();
        return unit;
    }

    // Valid for units made with Create; one added to a bare node has no child to look in.
    Collider& body() const { return *node().child(0).GetComponent<Collider>(); }
};

// Makes the hooks list these units as the two sides.
inline void UseSides(std::vector<FakeUnit*>& units) {
    // The vector is captured by reference, so units added later are listed too, and it has to
    // outlive the use of the hook. Sides are read anew at each call.
    Shared<BattleWorldHooks>().sideTroops = [&units](SideID side) {
        std::vector<BattleUnit*> list;
        for (FakeUnit* unit : units)
            if (unit->side == side)
                list.push_back(unit);
        return list;
    };
}

// The battle's sounds, each named after its event, and what the world has played of them.
struct HeardSounds {
    HeardSounds() {
        config._boatGore = "gore";
        config._recoverDone = "recovered";
        config._houseRevive = "revive";
        config._endGameCamZoom = "zoom";
        config._endGameHouseCoinShow = {"coin"};
        BattleWorldHooks& hooks = Shared<BattleWorldHooks>();
        hooks.sounds = &config;
        // Keeps the clip names in the order played and drops the position. The hook holds this
        // object's address, as sounds holds that of its config.
        hooks.playSound = [this](const std::string& clip, std::optional<Vec3>) { played.push_back(clip); };
    }
    // Takes both hooks back before the config and the list they point to are gone.
    ~HeardSounds() {
        Shared<BattleWorldHooks>().sounds = nullptr;
        Shared<BattleWorldHooks>().playSound = nullptr;
    }
    // A copy would clear the shared hooks when it ended, while the first object was still
    // listening.
    HeardSounds(const HeardSounds&) = delete;
    HeardSounds& operator=(const HeardSounds&) = delete;

    BattleSoundConfig config;
    std::vector<std::string> played;
};

} // namespace ostrabay
