// A troop's look: the tint its models show (hit flash, selection, a skill's look), its weapon trail, and giant
// scaling. A troop keeps its team's colour whatever it shows: selection brightens it, a hit flashes it white.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <set>
#include <utility>
#include <vector>

namespace ostrabay {

class ModelRenderer;
class Node;
class Troop;

// The colour of a defender's team, its commander's; white for a raider.
Color TeamColor(const Troop& troop);

class TroopVisual {
public:
    enum class MaterialLayer { Base = 0, Skill = 1, Selected = 2, Damaged = 3 };
    enum class GiantReason { SkillGiant = 0, RoguelikeMaxRank = 1 };

    static constexpr float GiantTweenSeconds = 0.25f;

    // Renderers and materials are found once for the object; layers, trail and scale are reset for each life.
    void Setup(Troop& troop, Node* weaponTrail);

    // The hit flash: a new hit starts it again.
    void OnGotDamaged();
    void OnSelectedByTap(bool isSelected);
    void SetSkillMaterial(bool isOn, const Material& skillMaterial);
    void OnEnterAttackOrSkillState() { SetWeaponTrail(true); }
    void OnLeaveAttackOrSkillState() { SetWeaponTrail(false); }
    void SetWeaponTrail(bool isOn);
    void AddMaterialLayer(MaterialLayer layer);
    void RemoveMaterialLayer(MaterialLayer layer);
    // Scales multiply across reasons; a reason already present keeps its scale.
    void TransformToGiant(GiantReason reason, float scale);
    void TransformToNormal(GiantReason reason);

    // What the renderers show now.
    const Material& CurrentMaterial() const { return _current; }
    bool HasLayer(MaterialLayer layer) const { return _materialLayers.contains(layer); }

private:
    void RefreshMaterial();
    void RefreshScale();
    void SetFade(float fade);

    Owner<Troop> _troop = nullptr;
    Ref<Node> _weaponTrail;
    Tween _scaleTween;
    bool _setupOnce = false;
    std::vector<Ref<ModelRenderer>> _renderers;
    Material _baseMaterial;
    Material _colorSurfaceMaterial;
    Material _selectedMaterial;
    Material _skillMaterial;
    Material _current;
    std::set<MaterialLayer> _materialLayers;
    Color _hitColor;
    float _hitDuration = 0;
    float _colorSurfaceFade = 0;
    Tween _colorTween;
    std::vector<std::pair<GiantReason, float>> _giantInfos;
};

} // namespace ostrabay
