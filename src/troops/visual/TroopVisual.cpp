/*
 * Decides which material a troop's renderers show and how large its node is. Looks are kept as a
 * set of layers; adding or removing one makes RefreshMaterial choose the strongest and hand it to
 * the renderers. A hit adds the Damaged layer and a tween that fades it and takes it off again.
 * Giant scales are kept by reason, and RefreshScale tweens the node to their product. Setup has to
 * come first, as it finds the renderers and stores the troop.
 */
#include "troops/visual/TroopVisual.h"

#include "data/Lookup.h"
#include "data/battle/CommonConfig.h"
#include "data/battle/MaterialsConfig.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

// A defender whose commander is not found in the config is white too.
Color TeamColor(const Troop& troop) {
    const TroopConfig* commander = troop.classify().IsDefense()
                                       ? Lookup::Find(troop.Config().Troops().commanders, troop.classify()._commanderID)
                                       : nullptr;
    return commander ? commander->Stat().CommanderExtraStat().color() : Color::White;
}

void TroopVisual::Setup(Troop& troop, Node* weaponTrail) {
    _troop = &troop;
    _weaponTrail = weaponTrail;
    // The exchange returns the old flag, so this block runs in the first Setup only.
    if (!std::exchange(_setupOnce, true)) {
        for (ModelRenderer* renderer : troop.node().GetComponentsInChildren<ModelRenderer>(true))
            _renderers.emplace_back(renderer);
        // The first renderer's material stands for the whole model, since RefreshMaterial gives
        // one material to all the renderers.
        if (_renderers.empty())
            Log::Error("Not found any renderer!");
        else
            _baseMaterial = _renderers.front()->material();
        const GameConfig& config = troop.Config();
        _colorSurfaceMaterial = config.Materials().TroopColorSurface();
        _colorSurfaceMaterial.color = _baseMaterial.color;
        _selectedMaterial = config.Materials().TroopSelected();
        _selectedMaterial.color = _baseMaterial.color;
        const CommonConfig& common = config.Common();
        _hitColor = common.HitColor();
        _hitDuration = common.HitColorDuration();
        _colorSurfaceFade = common.HitColorFade();
    }
    SetWeaponTrail(false);
    // The last life's flash is stopped before the layers are reset, so it cannot go on changing
    // the fade or remove a layer in the new life.
    _colorTween.Kill();
    _materialLayers.clear();
    // The set was just emptied, so this insert succeeds and puts the base material back on the
    // renderers.
    AddMaterialLayer(MaterialLayer::Base);
    _giantInfos.clear();
    RefreshScale();
}

void TroopVisual::SetWeaponTrail(bool isOn) {
    if (Node* trail = _weaponTrail.get())
        trail->SetActive(isOn);
}

void TroopVisual::AddMaterialLayer(MaterialLayer layer) {
    if (_materialLayers.insert(layer).second)
        RefreshMaterial();
}

void TroopVisual::RemoveMaterialLayer(MaterialLayer layer) {
    if (_materialLayers.erase(layer))
        RefreshMaterial();
}

// The strongest layer present wins: Damaged, then Selected, then Skill, then the base. A selected
// troop that is hit shows the flash, and its selection again once the Damaged layer goes.
void TroopVisual::RefreshMaterial() {
    if (HasLayer(MaterialLayer::Damaged)) {
        _current = _colorSurfaceMaterial;
    } else if (HasLayer(MaterialLayer::Selected)) {
        _current = _selectedMaterial;
    } else if (HasLayer(MaterialLayer::Skill)) {
        _current = _skillMaterial;
    } else {
        _current = _baseMaterial;
    }
    for (const Ref<ModelRenderer>& ref : _renderers)
        if (ModelRenderer* renderer = ref.get(); renderer && !(renderer->material() == _current))
            renderer->SetMaterial(_current);
}

void TroopVisual::SetFade(float fade) {
    _colorSurfaceMaterial.overlayFade = fade;
    // The fade is stored in any case, but reaches the renderers only while the flash is on.
    if (HasLayer(MaterialLayer::Damaged)) {
        _current = _colorSurfaceMaterial;
        for (const Ref<ModelRenderer>& ref : _renderers)
            if (ModelRenderer* renderer = ref.get())
                renderer->SetMaterial(_current);
    }
}

void TroopVisual::OnGotDamaged() {
    AddMaterialLayer(MaterialLayer::Damaged);
    // The old tween has to go before a new flash starts, or its completion would remove the
    // Damaged layer too early.
    _colorTween.Kill();
    _colorSurfaceMaterial.overlay = _hitColor;
    SetFade(_colorSurfaceFade);
    Troop* troop = _troop;
    // The fade runs down to 0 over the hit duration. InQuint starts slowly: halfway through, only
    // 1/32 of the way is done, so the flash stays strong and drops near the end. Completion
    // removes the layer and the next strongest look returns.
    _colorTween = Tween::To<float>(
                      troop, [this] { return _colorSurfaceMaterial.overlayFade; }, [this](float v) { SetFade(v); }, 0,
                      _hitDuration)
                      .SetEase(Ease::InQuint)
                      .OnComplete(Callback<>(troop, [this] { RemoveMaterialLayer(MaterialLayer::Damaged); }));
}

void TroopVisual::OnSelectedByTap(bool isSelected) {
    if (isSelected)
        AddMaterialLayer(MaterialLayer::Selected);
    else
        RemoveMaterialLayer(MaterialLayer::Selected);
}

void TroopVisual::SetSkillMaterial(bool isOn, const Material& skillMaterial) {
    _skillMaterial = skillMaterial;
    if (isOn)
        AddMaterialLayer(MaterialLayer::Skill);
    else
        RemoveMaterialLayer(MaterialLayer::Skill);
}

void TroopVisual::TransformToGiant(GiantReason reason, float scale) {
    if (std::ranges::any_of(_giantInfos, [&](const auto& info) { return info.first == reason; }))
        return;
    _giantInfos.emplace_back(reason, scale);
    RefreshScale();
}

void TroopVisual::TransformToNormal(GiantReason reason) {
    const auto found = std::ranges::find_if(_giantInfos, [&](const auto& info) { return info.first == reason; });
    if (found != _giantInfos.end())
        _giantInfos.erase(found);
    RefreshScale();
}

// The target is multiplied afresh from 1 each time, so removing a reason leaves no rounding
// behind. Scales of 1.5 and 1.2 give 1.8, and dropping the first gives 1.2. With no reasons left
// the troop goes back to 1.
void TroopVisual::RefreshScale() {
    _scaleTween.Kill();
    float target = 1;
    for (const auto& [reason, scale] : _giantInfos)
        target *= scale;
    Node& node = _troop->node();
    // Only x is compared, as the scale is the same on every axis here.
    if (target != node.localScale().x)
        _scaleTween = Tween::Scale(node, target, GiantTweenSeconds);
}

} // namespace ostrabay
