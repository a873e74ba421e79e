/*
 * Checks the encryption helpers against known vectors, then the savers built on them, then a game
 * manager that keeps its volumes in such a store. Each layer rests on the one before: a key that
 * does not fit makes decryption throw, the encrypted saver passes that on, and the manager turns
 * it into a reset to defaults. The saver and manager tests go through real files, so a later load
 * sees what an earlier save left. Identity matters to the order of calls: the device is set before
 * the manager that should use it is created.
 */
#include "foundation/data/Cipher.h"
#include "foundation/data/GameManagerBase.h"

#include "engine/scene/Template.h"

#include "support/EngineTest.h"

#include <fstream>

namespace ostrabay {

struct Settings : GameDataStoreBase {
    std::string language = "English";
    FIELDS(Settings, language)
};

class Manager : public GameManagerBase<Manager, Settings> {};
REGISTER_COMPONENT(Manager);

namespace {

using Cipher::Bytes;

// Takes two digits per byte, so "603d" gives 0x60, 0x3d. Text that does not start with a hex digit
// makes std::stoi throw.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

Bytes Ascii(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(CipherTest, PassesPublishedVectors) {
    // AES-256-CBC, the first two blocks of the standard's example; padding adds a third block.
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes sealed = Cipher::EncryptAes256Cbc(key, iv, plain);
    // The 32 plain bytes fill two blocks exactly, yet padding still adds a whole block of 16,
    // hence 48. Only the first 32 bytes are compared with the vector.
    ASSERT_EQ(sealed.size(), 48u);
    EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 32),
              Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(Cipher::DecryptAes256Cbc(key, iv, sealed), plain);

    // PBKDF2-HMAC-SHA1 with the password "password" and the salt "salt".
    const struct {
        int iterations;
        const char* key;
    } pbkdf2[] = {{1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
                  {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
                  {4096, "4b007901b765489abead49d926f721d065a429c1"}};
    for (const auto& each : pbkdf2)
        EXPECT_EQ(Cipher::DeriveKey("password", Ascii("salt"), each.iterations, 20), Hex(each.key));

    // One flipped bit in the last cipher block garbles that whole block on decryption, which is
    // where the padding sits, so the call throws instead of returning altered text.
    Bytes damaged = sealed;
    damaged.back() ^= 1;
    EXPECT_THROW(Cipher::DecryptAes256Cbc(key, iv, damaged), std::runtime_error);
}

class DataSaverTest : public EngineTest {
protected:
    // Binary mode keeps encrypted bytes free of newline translation, so the comparisons see
    // exactly what is on disk.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(DataSaverTest, EncryptedSavesTakeAFreshVectorAndNeedTheirDevice) {
    EncryptedJsonSaver<Settings> saver("store", "device-1");
    std::unique_ptr<Settings> loaded;
    // Nothing saved yet is an ordinary false, unlike a file that cannot be decrypted, which
    // throws.
    EXPECT_FALSE(saver.Load(loaded));

    Settings settings;
    settings.language = "Vietnamese";
    saver.Save(settings);
    const std::string first = ReadFile(saver.path());
    saver.Save(settings);
    const std::string second = ReadFile(saver.path());
    // The same settings are saved twice, so the leading 16 bytes can differ only because each save
    // draws a new vector.
    EXPECT_NE(first.substr(0, 16), second.substr(0, 16));
    EXPECT_EQ(first.find("Vietnamese"), std::string::npos);
    ASSERT_TRUE(saver.Load(loaded));
    EXPECT_EQ(loaded->language, "Vietnamese");

    EXPECT_THROW(EncryptedJsonSaver<Settings>("store", "device-2").Load(loaded), std::runtime_error);
    JsonSaver<Settings> plain("plain.json");
    plain.Save(settings);
    // The base volumes come before the derived field, and whole floats are written without a
    // decimal.
    EXPECT_EQ(ReadFile(plain.path()), R"({"masterVolume":1,"sfxVolume":1,"musicVolume":1,"language":"Vietnamese"})");
    plain.Delete();
    EXPECT_FALSE(plain.Load(loaded));
    // A name that climbs up, is absolute, holds a separator or is empty is refused in the
    // constructor, before any path is used.
    for (const char* bad : {"../up", "/etc/x", "a/b", ""})
        EXPECT_THROW(JsonSaver<Settings>{bad}, std::invalid_argument) << bad;
}

class Mixer : public ExposedMixer {
public:
    // Keeps the last decibel value per parameter, so a parameter that was never set has no entry
    // at all.
    void SetFloat(const std::string& parameter, float decibels) override { values[parameter] = decibels; }
    std::map<std::string, float> values;
};

TEST_F(DataSaverTest, TheManagerAppliesClampedVolumesAndStoresThemAsGiven) {
    // Silence has no finite logarithm, so 0 maps to the floor of -80 dB; full volume maps to 0 dB.
    EXPECT_EQ(Manager::LogarithmicDbTransform(0), -80);
    EXPECT_EQ(Manager::LogarithmicDbTransform(1), 0);
    EXPECT_NEAR(Manager::LogarithmicDbTransform(0.5f), -12.1f, 0.1f);

    DeviceIdentity::Set("device-1");
    Manager& manager = Node::Create("game").AddComponent<Manager>();
    Mixer mixer;
    // With no mixer attached the call stores nothing: sfxVolume keeps its default 1 instead of
    // becoming 0.5.
    manager.SetVolumes(0.5f, 0.5f, 0.5f, true);
    EXPECT_EQ(manager.dataStore().sfxVolume, 1);

    manager.gameMixer = &mixer;
    manager.masterVolumeParameter = "master";
    manager.musicVolumeParameter = "music";
    manager.SetVolumes(1.5f, 0.3f, -0.2f, true);
    // 1.5 is clamped to 1 and gives 0 dB, -0.2 is clamped to 0 and gives -80 dB. The sfx parameter
    // has no name here, so the mixer gets no value for it.
    EXPECT_EQ(mixer.values, (std::map<std::string, float>{{"master", 0}, {"music", -80}}));
    float master, sfx, music;
    manager.GetVolumes(master, sfx, music);
    EXPECT_EQ(std::tuple(master, sfx, music), std::tuple(1.5f, 0.3f, -0.2f));

    manager.node().Destroy();
    Step();
    Manager& reloaded = Node::Create("game").AddComponent<Manager>();
    EXPECT_EQ(reloaded.dataStore().sfxVolume, 0.3f);
    reloaded.node().Destroy();
    Step();

    // The file on disk belongs to device-1, so this manager cannot read it; it logs the failure
    // and starts from the default 1 rather than 0.3.
    DeviceIdentity::Set("device-2");
    Manager& elsewhere = Node::Create("game").AddComponent<Manager>();
    EXPECT_EQ(elsewhere.dataStore().sfxVolume, 1);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Failed to load data, resetting")));
}

} // namespace
} // namespace ostrabay
