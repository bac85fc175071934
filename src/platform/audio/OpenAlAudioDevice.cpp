/*
 * Plays voices through OpenAL, with one AL source per voice and one AL buffer per clip, shared by
 * the voices that play it. Open builds the device and context before any voice can exist, and the
 * destructor takes everything down in reverse. Setting a clip uploads its samples on first need;
 * buffers whose clip has died are swept when another clip is uploaded. OpenAL itself moves the
 * positions, so state and time are read back from the source instead of being tracked here.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/audio/QuietStderr.h"
#include "platform/core/Log.h"

namespace platform::audio {
namespace {

// Reading the AL error also resets it. Called before an operation it drops older errors, so that a
// call afterwards reports on that operation alone.
bool Clear() {
    return alGetError() == AL_NO_ERROR;
}

// Looking for an output, the library and the system sound layer under it print a dozen lines of
// their own when there is none; our one warning says it. Someone debugging sound sets the
// library's log level and sees them all.
ALCdevice* OpenDefaultDevice() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    // A named local, so it lives until the function returns and covers the whole open call.
    const QuietStderr quiet;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string& error) {
    ALCdevice* device = OpenDefaultDevice();
    if (!device) {
        error = "no sound output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // The context goes before its device, since a device cannot be closed while it still has
        // contexts.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the sound device refused a playback context";
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    alListenerf(AL_GAIN, 1.0f);
    Clear();
    return std::unique_ptr<OpenAlAudioDevice>(
        new OpenAlAudioDevice(device, context, name ? name : "OpenAL"));
}

OpenAlAudioDevice::OpenAlAudioDevice(void* device, void* context, std::string name)
    : device_(device), context_(context), name_(std::move(name)) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    // Sources go first: AL refuses to delete a buffer that is still attached to one. Both need the
    // context, which is therefore released last.
    voices_.ForEach([](Voice& v) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    });
    for (auto& [clip, upload] : uploads_) alDeleteBuffers(1, &upload.buffer);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice) {
    return voices_.Find(voice);
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice) const {
    return voices_.Find(voice);
}

VoiceId OpenAlAudioDevice::CreateVoice() {
    Clear();
    ALuint source = 0;
    alGenSources(1, &source);
    if (!Clear() || source == 0) {
        // Logged once per device, as each further Play of a source without a voice would come here
        // again.
        if (!loggedOutOfSources_) {
            Debug::LogError("The sound device has no more voices; further sounds stay silent");
            loggedOutOfSources_ = true;
        }
        return 0;
    }
    // Placed on the listener with no distance falloff, so a sound is heard at its plain gain
    // wherever it belongs in the game.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    return voices_.Add(Voice{source, nullptr, false});
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    alSourceStop(v->source);
    // Detached so that the clip's buffer can be deleted later, once no source uses it.
    alSourcei(v->source, AL_BUFFER, 0);
    alDeleteSources(1, &v->source);
    voices_.Remove(voice);
}

// Returns the clip's buffer, uploading it on first use. The result 0 means there is nothing
// playable, and setting that on a source leaves it without a buffer.
unsigned OpenAlAudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = uploads_.find(clip.get());
    if (it != uploads_.end()) {
        // The table is keyed by address, so a hit counts only if the entry's clip is still alive
        // and is this very one.
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // Another clip now lives at the address of one that died.
        alDeleteBuffers(1, &it->second.buffer);
        uploads_.erase(it);
    }
    // Swept only on a miss, so replaying clips already uploaded costs a single lookup.
    ReleaseUnusedBuffers();
    // Asking for the samples decodes a clip that is still encoded, so the cost falls on its first
    // upload. Only mono and stereo have a format below.
    if (clip->Samples().empty() || (clip->Channels() != 1 && clip->Channels() != 2)) return 0;
    Clear();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // AL copies the data and wants its size in bytes: 1000 stereo frames are 2000 samples, or 4000
    // bytes.
    alBufferData(buffer, format, clip->Samples().data(),
                 static_cast<ALsizei>(clip->Samples().size() * sizeof(std::int16_t)),
                 clip->Frequency());
    // One check covers both creating the buffer and filling it.
    if (!Clear()) {
        Debug::LogError("Sound '" + clip->Name() + "' could not be handed to the sound device");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The entry does not keep the clip alive; the voices and other owners do, and the sweep relies
    // on seeing it expire.
    uploads_[clip.get()] = Upload{clip, buffer};
    return buffer;
}

void OpenAlAudioDevice::ReleaseUnusedBuffers() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void OpenAlAudioDevice::SetClip(VoiceId voice, std::shared_ptr<AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v) return;
    // AL rejects a buffer change on a playing source, so stopping comes first. Detaching before
    // the old clip is let go also leaves its buffer free for the sweep inside BufferFor.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    v->clip = std::move(clip);
    if (v->clip) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(BufferFor(v->clip)));
    Clear();
}

void OpenAlAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) {
        // Remembered here as well, because Play and Seek need it to choose between wrapping and
        // ending.
        v->loop = loop;
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    // AL cannot hold a source still; the smallest step it takes stands in for 0.
    if (Voice* v = Find(voice))
        alSourcef(v->source, AL_PITCH, std::clamp(pitch, 0.001f, kMaxPitch));
}

void OpenAlAudioDevice::SetGain(VoiceId voice, float gain) {
    // Mixer groups can amplify, so the incoming gain may exceed 1: volume 0.5 through a +20 dB
    // group arrives as 5 and plays at 1.
    if (Voice* v = Find(voice)) alSourcef(v->source, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
}

void OpenAlAudioDevice::Play(VoiceId voice, float offsetSeconds) {
    Voice* v = Find(voice);
    if (!v) return;
    alSourceStop(v->source);
    const std::optional<float> at =
        PlaybackOffset(offsetSeconds, v->clip ? v->clip->Length() : 0.0f, v->loop);
    // The source was stopped above, so a one-shot started past its end simply stays silent.
    if (!at) return;
    alSourceRewind(v->source);
    alSourcePlay(v->source);
    // Set once the source is playing, which makes it jump there; at 0 the rewind has already put
    // it in place.
    if (*at > 0.0f) alSourcef(v->source, AL_SEC_OFFSET, *at);
    Clear();
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        alSourceStop(v->source);
        // Rewinding returns the position to 0, so a later Position does not report the old place.
        alSourceRewind(v->source);
    }
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // A one-shot that ran out is reported by AL as stopped, so its end needs no tracking here.
    return state == AL_PLAYING;
}

float OpenAlAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioDevice::Seek(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    const std::optional<float> at = PlaybackOffset(seconds, v->clip->Length(), v->loop);
    if (!at) {
        // Ends the sound like a normal stop when a one-shot is sought to or past its end.
        Stop(voice);
        return;
    }
    alSourcef(v->source, AL_SEC_OFFSET, *at);
    Clear();
}

// Nothing to do, as the sound card's own clock moves the sources.
void OpenAlAudioDevice::Advance(float) {}

void OpenAlAudioDevice::SetPaused(bool paused) {
    auto* device = static_cast<ALCdevice*>(device_);
    // Pausing the whole device keeps every source's state and position as they were.
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        // Extension functions are looked up at run time; if the lookup yields nothing, control
        // falls through to muting.
        if (auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, name))) {
            call(device);
            return;
        }
    }
    // Without it the output goes quiet instead; the sounds run on unheard.
    if (paused == mutedForPause_) return;
    mutedForPause_ = paused;
    // The listener's gain scales all sources together, so each voice keeps its own gain for when
    // the pause ends.
    alListenerf(AL_GAIN, paused ? 0.0f : 1.0f);
}

}  // namespace platform::audio
