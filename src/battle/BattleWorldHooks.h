// The battle's world calls upwards through these: the battlefield and sides fill them when a battle is prepared.
// An empty hook does nothing (or finds nothing). The run's hooks are `Shared<BattleWorldHooks>()`.
#pragma once

#include "data/ids/SideID.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class BattleUnit;
struct BattleSoundConfig;
class DefenseTeamLink;
struct EffectsConfig;
class House;
struct MaterialsConfig;

struct BattleWorldHooks {
    // The troops of a side as the list stands now; callers walk this copy.
    std::function<std::vector<BattleUnit*>(SideID)> sideTroops;
    // The team that the player has selected, or null.
    std::function<DefenseTeamLink*()> selectedTeam;
    // A house has fallen (after the island has taken it out of its alive list).
    std::function<void(House&, bool isMainHouse)> houseDestroyed;

    // The battle's looks and effects; null until the start-up sets them.
    const MaterialsConfig* materials = nullptr;
    const EffectsConfig* effects = nullptr;
    const BattleSoundConfig* sounds = nullptr;
    // Plays a clip of the battle's sounds, heard from the camera when it has a place; the audio service fills it.
    std::function<void(const std::string& clip, std::optional<Vec3> where)> playSound;

    // Where projectiles splash: the island's sea level.
    float seaLevel = -0.5f;
    std::vector<BattleUnit*> Troops(SideID side) const;
    // One of the battle's sounds, picked from `sounds` (`PlaySound(&BattleSoundConfig::RecoverDone, house.center())`);
    // silent until both are set.
    template <class Pick>
    void PlaySound(Pick pick, std::optional<Vec3> where = std::nullopt) const {
        if (sounds && playSound)
            if (const std::string clip = std::invoke(pick, *sounds); !clip.empty())
                playSound(clip, where);
    }
};

} // namespace ostrabay
