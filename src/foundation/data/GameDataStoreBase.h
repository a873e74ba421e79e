// The base of a stored settings-and-progress object: the three audio volumes, each from 0 to 1.
#pragma once

#include "engine/core/Fields.h"

namespace ostrabay {

// Hooks around saving and loading, for the stored object to tidy itself.
class IDataStore {
public:
    virtual ~IDataStore() = default;
    virtual void PreSave() = 0;
    virtual void PostLoad() = 0;
};

class GameDataStoreBase : public IDataStore {
public:
    void PreSave() override {}
    void PostLoad() override {}

    float masterVolume = 1;
    float sfxVolume = 1;
    float musicVolume = 1;

    FIELDS(GameDataStoreBase, masterVolume, sfxVolume, musicVolume)
};

} // namespace ostrabay
