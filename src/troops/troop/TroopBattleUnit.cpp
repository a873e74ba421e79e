// The troop as the battle's world sees it: projectiles, ramming boats and houses reach it through these.
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

namespace {

// Uses the model's bone when there is an animator and the rig has that bone, else the troop's own
// position, so callers get a usable point either way.
Vec3 BonePosition(const Troop& troop, std::string_view bone) {
    const TroopAnimator* animator = troop.Animator();
    const Node* hand = animator ? animator->GetBone(bone) : nullptr;
    return hand ? hand->position() : troop.Position();
}

} // namespace

// The team decides the side; a troop without one falls back on the side stored in its class data.
SideID Troop::unitSide() const {
    return _team ? _team->Side().sideID() : classify()._sideID;
}

Vec3 Troop::LeftHandPosition() const {
    return BonePosition(*this, "LeftHand");
}

Vec3 Troop::RightHandPosition() const {
    return BonePosition(*this, "RightHand");
}

float Troop::AttackHouseDamage() const {
    // Zero until the troop has stats.
    return _statV2 ? (*_statV2)[StatID::AttackHouse] : 0;
}

void Troop::TakeDamageFrom(const std::shared_ptr<const AttackInfo>& attack, float damageScale,
                           std::optional<Vec3> hitSource) {
    if (!attack)
        return;
    // The shared attack is const, so the scale and the custom source go onto a local copy.
    AttackInfo scaled = *attack * damageScale;
    if (hitSource)
        scaled.SetCustomHitSource(*hitSource);
    TakeDamageFrom(scaled);
}

void Troop::TakeObjectHit(Vec3 source, float damage, const AttackEffectUnit& effect) {
    TakeDamageFrom(AttackInfo(source, damage, effect));
}

} // namespace ostrabay
