// The recipes by which gears of given grades merge into one of a higher grade, and by which one breaks down.
#pragma once

#include "data/gear/Rarity.h"

#include <vector>

namespace ostrabay {

struct GearsMergeUnitConfig {
    std::vector<RarityEditor> _inputs; // The grade of each gear taken.
    bool _inputNeedToSame = false;     // Every gear but materials must have the first gear's id.
    RarityEditor _output = RarityEditor::Common_0;

    const std::vector<RarityEditor>& Inputs() const { return _inputs; }
    bool InputNeedToSame() const { return _inputNeedToSame; }
    RarityEditor Output() const { return _output; }

    FIELDS(GearsMergeUnitConfig, _inputs, _inputNeedToSame, _output)
};

struct GearsMergeConfig {
    std::vector<GearsMergeUnitConfig> _units;

    const std::vector<GearsMergeUnitConfig>& Units() const { return _units; }
    // The first recipe that takes the grade; null when none does.
    const GearsMergeUnitConfig* GetConfig(RarityEditor input) const;
    const GearsMergeUnitConfig* GetConfig(Rarity input) const { return GetConfig(input.rarityEditor()); }

    FIELDS(GearsMergeConfig, _units)
};

struct GearsUnmergeUnitConfig {
    RarityEditor _input = RarityEditor::Common_0;
    RarityEditor _outputGear = RarityEditor::Common_0; // The grade at which the same gear comes back.
    RarityEditor _outputMaterial = RarityEditor::Common_0;
    int _outputMaterialQuantity = 0;

    RarityEditor Input() const { return _input; }
    RarityEditor OutputGear() const { return _outputGear; }
    RarityEditor OutputMaterial() const { return _outputMaterial; }
    int OutputMaterialQuantity() const { return _outputMaterialQuantity; }

    FIELDS(GearsUnmergeUnitConfig, _input, _outputGear, _outputMaterial, _outputMaterialQuantity)
};

struct GearsUnmergeConfig {
    std::vector<GearsUnmergeUnitConfig> _units;

    const std::vector<GearsUnmergeUnitConfig>& Units() const { return _units; }

    FIELDS(GearsUnmergeConfig, _units)
};

} // namespace ostrabay
