/*
 * Plays music and one-shot voices through SDL_mixer, reading each clip from content as an Ogg
 * file. OpenSdlAudioDevice starts SDL's audio and the mixer before it makes the device, whose
 * destructor shuts both down again. Voices use decoded chunks that are cached until the device
 * goes, while a single piece of music is held with its encoded bytes. The finished mix passes
 * through the limiter in a callback on SDL's audio thread.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/Limiter.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

namespace ostrabay {
namespace {

constexpr int SampleRate = 44100;
// At 44100 frames a second a chunk lasts about 23 ms.
constexpr int ChunkFrames = 1024;
// Twenty-four voices at full level would overflow at once; the limiter catches what still goes over.
constexpr float MixGain = 0.7f;

std::string FileOf(const std::string& clip) {
    return clip + ".ogg";
}

// Mix_Chunk and Mix_Music keep pointers into the bytes they were read from, so those stay with them.
struct Music {
    std::string bytes;
    Mix_Music* music = nullptr;
    // The body runs before the members are destroyed, so the music is freed while its bytes still
    // exist.
    ~Music() {
        if (music)
            Mix_FreeMusic(music);
    }
};

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() : _limiter(SampleRate, MixGain) {
        // Channels are numbered from 0, so a voice's number serves as its channel as it stands.
        Mix_AllocateChannels(voiceCount);
        // The callback keeps this object's address until the destructor clears it, so the object
        // must not move.
        Mix_SetPostMix(&SdlAudioDevice::Limit, this);
    }

    ~SdlAudioDevice() override {
        // The audio thread uses the chunks, the music and the limiter, so playback is halted and
        // the callback removed before any of them goes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
        // Reset by hand, because a member would otherwise be freed only after this body, when the
        // mixer has already closed.
        _music.reset();
        for (auto& [clip, chunk] : _chunks)
            if (chunk)
                Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayMusic(const std::string& clip, bool loop) override {
        // The old piece stops first, so a clip that cannot be read or decoded leaves silence.
        Mix_HaltMusic();
        auto music = std::make_unique<Music>();
        if (!Read(clip, music->bytes))
            return;
        music->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(music->bytes.data(), int(music->bytes.size())), 1);
        if (!music->music) {
            Log::Warning("Audio | cannot play {0}: {1}", clip, std::string(Mix_GetError()));
            return;
        }
        // Only the pointer moves, so the bytes keep the address that the music reads from.
        _music = std::move(music);
        // For music this counts plays, with -1 for endless; in PlayVoice the last argument counts
        // repeats, so 0 there plays once.
        Mix_PlayMusic(_music->music, loop ? -1 : 1);
    }

    void SetMusicGain(float gain) override { Mix_VolumeMusic(ToVolume(gain)); }

    void PlayVoice(int voice, const std::string& clip) override {
        if (Mix_Chunk* chunk = ChunkOf(clip))
            Mix_PlayChannel(voice, chunk, 0);
    }

    void SetVoiceGain(int voice, float gain) override { Mix_Volume(voice, ToVolume(gain)); }

    // Both ears at full is no panning at all, which SDL_mixer then drops from the voice's effects.
    void SetVoicePan(int voice, float left, float right) override { Mix_SetPanning(voice, ToPan(left), ToPan(right)); }

    bool IsVoicePlaying(int voice) const override { return Mix_Playing(voice) != 0; }

private:
    // SDL_mixer takes a negative volume as a question and changes nothing, hence the clamp. Adding
    // 0.5 rounds: a gain of 0.7 gives 89.6, then 90 of 128.
    static int ToVolume(float gain) { return static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
    static Uint8 ToPan(float share) { return static_cast<Uint8>(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); }

    static void Limit(void* self, Uint8* stream, int length) {
        auto* samples = reinterpret_cast<float*>(stream);
        // The length is in bytes, so 8192 of them make 2048 float samples.
        static_cast<SdlAudioDevice*>(self)->_limiter.Process({samples, length / sizeof(float)});
    }

    static bool Read(const std::string& clip, std::string& bytes) {
        try {
            bytes = Content::Read(FileOf(clip));
            return true;
        } catch (const ContentError& error) {
            Log::Warning("Audio | {0}", std::string(error.what()));
            return false;
        }
    }

    // Clips are decoded once; one that cannot be read stays silent and is not tried again.
    Mix_Chunk* ChunkOf(const std::string& clip) {
        if (const auto found = _chunks.find(clip); found != _chunks.end())
            return found->second;
        Mix_Chunk* chunk = nullptr;
        if (std::string bytes; Read(clip, bytes)) {
            // Mix_LoadWAV_RW decodes the whole clip into memory of its own, so these bytes may go
            // at the end of the block. The final 1 has SDL_mixer close the reader.
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
            if (!chunk)
                Log::Warning("Audio | cannot play {0}: {1}", clip, std::string(Mix_GetError()));
        }
        // A failure is stored as null, which PlayVoice and the destructor test for.
        return _chunks[clip] = chunk;
    }

    Limiter _limiter;
    std::map<std::string, Mix_Chunk*, std::less<>> _chunks;
    std::unique_ptr<Music> _music;
};

} // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio | no sound: {0}", std::string(SDL_GetError()));
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SampleRate, AUDIO_F32SYS, 2, ChunkFrames) != 0) {
        Log::Warning("Audio | no sound device: {0}", std::string(Mix_GetError()));
        // No device exists yet to clean up in its destructor, so what was started above is shut
        // down here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>();
}

} // namespace ostrabay
