// A persistent game manager that loads its stored object at creation, applies the stored volumes to an audio mixer
// on its first frame, and saves on request. The file is encrypted with a key bound to the device.
#pragma once

#include "engine/core/Log.h"
#include "foundation/data/DataSavers.h"
#include "foundation/data/GameDataStoreBase.h"
#include "foundation/pools/PersistentSingleton.h"

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace ostrabay {

// A mixer whose volume parameters can be set by name, in decibels.
class ExposedMixer : public Object {
public:
    virtual void SetFloat(const std::string& parameter, float decibels) = 0;
};

// The device's identifier, which binds an encrypted file to its device; the platform sets it.
namespace DeviceIdentity {
void Set(std::string identifier);
const std::string& Get();
} // namespace DeviceIdentity

template <class TGameManager, std::derived_from<GameDataStoreBase> TDataStore>
class GameManagerBase : public PersistentSingleton<TGameManager> {
public:
    static constexpr const char* k_SavedGameFile = "save";

    void GetVolumes(float& master, float& sfx, float& music) const {
        master = m_DataStore->masterVolume;
        sfx = m_DataStore->sfxVolume;
        music = m_DataStore->musicVolume;
    }

    // Without a mixer nothing happens at all. The mixer gets the volumes clamped; `save` stores them as given.
    void SetVolumes(float master, float sfx, float music, bool save) {
        ExposedMixer* mixer = gameMixer.get();
        if (!mixer)
            return;
        const auto apply = [&](const std::optional<std::string>& parameter, float volume) {
            if (parameter)
                mixer->SetFloat(*parameter, LogarithmicDbTransform(Math::Clamp01(volume)));
        };
        apply(masterVolumeParameter, master);
        apply(sfxVolumeParameter, sfx);
        apply(musicVolumeParameter, music);
        if (save) {
            m_DataStore->masterVolume = master;
            m_DataStore->sfxVolume = sfx;
            m_DataStore->musicVolume = music;
            SaveData();
        }
    }

    virtual void SaveData() { m_DataSaver->Save(*m_DataStore); }

    // A volume from 0 to 1 in decibels, from -80 to 0.
    static float LogarithmicDbTransform(float volume) { return std::log(1 + 89 * volume) / std::log(90.f) * 80 - 80; }

    const TDataStore& dataStore() const { return *m_DataStore; }

    Ref<ExposedMixer> gameMixer;
    // A parameter left out is not applied.
    std::optional<std::string> masterVolumeParameter, sfxVolumeParameter, musicVolumeParameter;

protected:
    void OnCreate() override {
        PersistentSingleton<TGameManager>::OnCreate();
        if (!this->node().isBeingDestroyed())
            LoadData();
    }

    void OnStart() override {
        SetVolumes(m_DataStore->masterVolume, m_DataStore->sfxVolume, m_DataStore->musicVolume, false);
    }

    void LoadData() {
        m_DataSaver = std::make_unique<EncryptedJsonSaver<TDataStore>>(k_SavedGameFile, DeviceIdentity::Get());
        try {
            std::unique_ptr<TDataStore> loaded;
            if (m_DataSaver->Load(loaded) && loaded) {
                m_DataStore = std::move(loaded);
                return;
            }
        } catch (const std::exception&) {
            Log::Info("Failed to load data, resetting");
        }
        m_DataStore = std::make_unique<TDataStore>();
        SaveData();
    }

    std::unique_ptr<EncryptedJsonSaver<TDataStore>> m_DataSaver;
    std::unique_ptr<TDataStore> m_DataStore = std::make_unique<TDataStore>();
};

} // namespace ostrabay
