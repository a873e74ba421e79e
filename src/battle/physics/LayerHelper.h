// The physics layers of a battle and the masks that its casts, overlaps and triggers use.
#pragma once

#include "engine/physics/Layers.h"

namespace ostrabay {

struct LayerHelper {
    static constexpr const char* defaultName = "Default";
    static constexpr const char* defenderName = "Defender";
    static constexpr const char* attackerName = "Attacker";
    static constexpr const char* mapName = "Map";
    static constexpr const char* homeStageName = "HomeStage";
    static constexpr const char* uiName = "UI";

    // The numbers the game gives these layers.
    static constexpr int defaultLayer = 0;
    static constexpr int uiLayer = 5;
    static constexpr int defenderLayer = 8;
    static constexpr int attackerLayer = 9;
    static constexpr int mapLayer = 10;
    static constexpr int homeStageLayer = 11;

    static inline LayerMask defenderMask = 0, attackerMask = 0, mapMask = 0, mapDefaultMask = 0, defenderMapMask = 0,
                            defenderMapDefaultMask = 0, attackerMapMask = 0, defaultMask = 0;

    // Names the layers and computes the masks; once at start-up, before any battle.
    static void Setup();
    static LayerMask LayerToMask(int layer) { return Layers::ToMask(layer); }
};

} // namespace ostrabay
