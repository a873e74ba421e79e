/*
 * Keeps one template key for each kind of thrown object and lends them out by const reference.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/TemplateKey.h"

namespace ostrabay {

// The templates of the objects that battles throw, which attackers and skills take from the pools.
struct TemplateHolder {
    // Each key starts at the default TemplateKey, the same value that FogsConfig::GetFogTemplate
    // returns for no template.
    TemplateKey arrowTemplate;
    TemplateKey torchTemplate; // Thrown at a house.
    TemplateKey axeS1HuscarlTemplate;
    TemplateKey axeB1HuscarlGoblinTemplate;
    TemplateKey rockTemplate;
    TemplateKey s1BruteArcherSpearTemplate;
    TemplateKey s2ArcherSpearTemplate;
    TemplateKey bombTemplate;
    TemplateKey mineTemplate;
    TemplateKey houseCoinHeadTemplate;

    // The getters return references into this struct, so a caller that may outlive the holder must
    // copy the key.
    const TemplateKey& ArrowTemplate() const { return arrowTemplate; }
    const TemplateKey& TorchTemplate() const { return torchTemplate; }
    const TemplateKey& AxeS1HuscarlTemplate() const { return axeS1HuscarlTemplate; }
    const TemplateKey& AxeB1HuscarlGoblinTemplate() const { return axeB1HuscarlGoblinTemplate; }
    const TemplateKey& RockTemplate() const { return rockTemplate; }
    const TemplateKey& S1BruteArcherSpearTemplate() const { return s1BruteArcherSpearTemplate; }
    const TemplateKey& S2ArcherSpearTemplate() const { return s2ArcherSpearTemplate; }
    const TemplateKey& BombTemplate() const { return bombTemplate; }
    const TemplateKey& MineTemplate() const { return mineTemplate; }
    const TemplateKey& HouseCoinHeadTemplate() const { return houseCoinHeadTemplate; }

    // A new template needs its member, its getter and an entry in this list, which names the
    // members one by one and does not pick up new ones by itself.
    FIELDS(TemplateHolder, arrowTemplate, torchTemplate, axeS1HuscarlTemplate, axeB1HuscarlGoblinTemplate, rockTemplate,
           s1BruteArcherSpearTemplate, s2ArcherSpearTemplate, bombTemplate, mineTemplate, houseCoinHeadTemplate)
};

} // namespace ostrabay
