/*
 * Plays clips through OpenAL Soft, either on the default device or on a loopback that mixes on
 * request. The device's Prepare decodes a short clip whole into a buffer it keeps and shares, and
 * gives a longer one a stream with a small ring of buffers that Feed must refill. A new voice
 * counts as paused: SetPaused(false) puts its id in a list that the device and its voices share,
 * and Commit starts that list with one call. Voices hold a reference to the list and need the
 * context, so they must be destroyed before the device.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_event.h"
#include "engine/scene/log.h"

namespace audio {
namespace {

constexpr double kLongestKeptClip = 3.5;  // seconds; longer ones are streamed
// Together the buffers hold 8 * 4096 = 32768 frames, about 0.68 seconds at 48000 Hz. That is how
// late Feed may come before a stream runs dry.
constexpr size_t kStreamBuffers = 8;
constexpr size_t kStreamBufferFrames = 4096;
constexpr ALint kCubicResampler = 2;

void Upload(ALuint buffer, const OggReader& reader, std::span<const int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.Rate());
}

// A voice on one OpenAL source, which it owns and deletes. It is used as it is for a kept clip,
// whose buffer belongs to the device and may be shared by several sources.
class Source : public Voice {
public:
    Source(ALuint id, std::vector<ALuint>& starting) : _id(id), _starting(starting) {
        // Sends the channels of a stereo clip straight to the matching outputs, which is why
        // panning does not move it.
        alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(_id, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    }

    ~Source() override {
        // The id may still be waiting for Commit, and one deleted id in the list would make
        // alSourcePlayv fail for the whole group.
        std::erase(_starting, _id);
        alDeleteSources(1, &_id);
    }

    void Steer(float gain, float pitch, float pan) override {
        // Places the source on a half circle of radius 1 in front of the listener. A pan of -1
        // gives the angle -pi/2 and the position (-1, 0, 0), hard left; 0 gives (0, 0, -1),
        // straight ahead.
        const float angle = pan * kPi / 2;
        alSourcef(_id, AL_GAIN, gain);
        alSourcef(_id, AL_PITCH, pitch);
        alSource3f(_id, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }

    void SetPaused(bool paused) override {
        if (paused == _paused) return;
        _paused = paused;
        if (paused) {
            alSourcePause(_id);
        } else if (Read(AL_SOURCE_STATE) != AL_STOPPED) {
            _starting.push_back(_id);
        }
    }

    // A kept clip lies whole in its buffer, so it needs no supply and cannot run dry.
    bool Feed() override { return true; }

protected:
    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_id, property, &value);
        return value;
    }

    const ALuint _id;

private:
    std::vector<ALuint>& _starting;
    // Starts as true to match a source that has not been played, so the first SetPaused(false)
    // gets past the early return and queues the start.
    bool _paused = true;
};

// Decodes a long clip piece by piece. The buffers go round: filled, queued, played, unqueued by
// Feed and filled again.
class StreamingSource : public Source {
public:
    StreamingSource(ALuint id, std::vector<ALuint>& starting, std::unique_ptr<OggReader> reader, bool loops)
        : Source(id, starting), _reader(std::move(reader)), _loops(loops) {
        alGenBuffers(kStreamBuffers, _buffers.data());
        // Fills the whole queue before the source can start. The reader must already stand at the
        // starting position.
        for (ALuint buffer : _buffers) Queue(buffer);
    }

    ~StreamingSource() override {
        // OpenAL refuses to delete a buffer that is still attached to a source. Stopping and then
        // clearing AL_BUFFER empties the queue; the base destructor deletes the source afterwards.
        alSourceStop(_id);
        alSourcei(_id, AL_BUFFER, AL_NONE);
        alDeleteBuffers(kStreamBuffers, _buffers.data());
    }

    bool Feed() override {
        // Once the last samples are queued, stopping is the natural end of the clip and not a
        // shortage.
        if (_ended) return true;
        // A source stops by itself when its queue runs out. One that has not started yet is in the
        // initial state instead, so it does not count as dry.
        if (Read(AL_SOURCE_STATE) == AL_STOPPED) return false;
        for (ALint played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_id, 1, &buffer);
            Queue(buffer);
        }
        return true;
    }

private:
    // Fills one buffer with the next samples and queues it. At the end of a clip that does not
    // loop, the last buffer is shorter, and later ones stay out of the queue.
    void Queue(ALuint buffer) {
        // Room for two channels; a mono clip uses the first half.
        std::array<int16_t, 2 * kStreamBufferFrames> storage;
        const std::span samples(storage.data(), kStreamBufferFrames * _reader->Channels());
        size_t count = _reader->Read(samples);
        // Fills the rest from the start of the clip so that the loop has no gap. If a stereo read
        // gives 3000 of 8192 samples, the second read asks for the other 5192.
        if (_loops && count < samples.size()) {
            _reader->Seek(0);
            count += _reader->Read(samples.subspan(count));
        }
        _ended = count < samples.size();
        if (count == 0) return;
        Upload(buffer, *_reader, samples.first(count));
        alSourceQueueBuffers(_id, 1, &buffer);
    }

    std::unique_ptr<OggReader> _reader;
    std::array<ALuint, kStreamBuffers> _buffers = {};
    bool _loops;
    bool _ended = false;
};

// Owns the OpenAL device, its context and the buffers of kept clips.
class Device : public SoundOutput {
public:
    // Takes over the device, which may be null, and closes it if no context can be made.
    static std::unique_ptr<SoundOutput> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Device>(context);
        alcCloseDevice(device);
        return nullptr;
    }

    explicit Device(ALCcontext* context) : _device(alcGetContextsDevice(context)), _context(context) {
        // The al calls act on the current context, so this must come before any of them.
        alcMakeContextCurrent(_context);
        // Positions serve for panning alone; distance has no effect on loudness.
        alDistanceModel(AL_NONE);
    }

    ~Device() override {
        // The buffers must go while the context is still current, and the context before its
        // device, because a device that still has either cannot be closed.
        for (const auto& [file, buffer] : _keptClips) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Voice> Prepare(const SoundClip& clip, bool loops, double seconds) override {
        return clip.seconds > kLongestKeptClip ? PrepareStream(clip.file, loops, seconds)
                                               : PrepareKept(clip.file, loops, seconds);
    }

    void Commit() override {
        if (!_starting.empty()) alSourcePlayv(static_cast<ALsizei>(_starting.size()), _starting.data());
        _starting.clear();
    }

    void Render(std::span<float> samples) override {
        // The count is in frames of two floats: 1024 samples are 512 frames.
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    /// 0 when the device has no source left.
    static ALuint NewSource() {
        ALuint id = 0;
        alGenSources(1, &id);
        return id;
    }

    // Remembers a file that failed, so later requests return empty without opening it or logging
    // it again.
    std::unique_ptr<OggReader> OpenClip(const std::string& file) {
        if (_damaged.contains(file)) return nullptr;
        std::unique_ptr<OggReader> reader = OggReader::Open(file);
        if (!reader) {
            Log::Error("{}: the sound is missing or damaged", file);
            _damaged.insert(file);
        }
        return reader;
    }

    // The buffer of a short clip, decoded on first use and kept until the device closes. It is 0
    // if the file cannot be opened.
    ALuint KeptBuffer(const std::string& file) {
        if (const auto found = _keptClips.find(file); found != _keptClips.end()) return found->second;
        const std::unique_ptr<OggReader> reader = OpenClip(file);
        if (!reader) return 0;
        // Bounds the memory even if the file is longer than its clip claims: at 44100 Hz, no more
        // than 3.5 * 44100 + 1 = 154351 frames are decoded.
        const auto mostFrames = static_cast<size_t>(kLongestKeptClip * reader->Rate()) + 1;
        std::vector<int16_t> samples(std::min(reader->Frames(), mostFrames) * reader->Channels());
        samples.resize(reader->Read(samples));
        // The entry is made after the file has opened, so a failure leaves no 0 behind in the map.
        ALuint& buffer = _keptClips[file];
        alGenBuffers(1, &buffer);
        Upload(buffer, *reader, samples);
        return buffer;
    }

    std::unique_ptr<Voice> PrepareKept(const std::string& file, bool loops, double seconds) {
        const ALuint buffer = KeptBuffer(file);
        // The buffer comes first, so that a damaged file does not use up a source.
        const ALuint id = buffer ? NewSource() : 0;
        if (!id) return nullptr;
        alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(id, AL_LOOPING, loops);
        alSourcef(id, AL_SEC_OFFSET, static_cast<float>(seconds));
        return std::make_unique<Source>(id, _starting);
    }

    std::unique_ptr<Voice> PrepareStream(const std::string& file, bool loops, double seconds) {
        std::unique_ptr<OggReader> reader = OpenClip(file);
        const ALuint id = reader ? NewSource() : 0;
        if (!id) return nullptr;
        // This must precede the StreamingSource, whose constructor reads at once. A loop later
        // wraps to the start of the clip, not to this point.
        if (seconds > 0) reader->Seek(seconds);
        return std::make_unique<StreamingSource>(id, _starting, std::move(reader), loops);
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _keptClips;
    std::set<std::string> _damaged;
    // The sources to start at the next Commit. Voices add and remove their own ids.
    std::vector<ALuint> _starting;
};

// The library prints its own errors, such as a failed probe of each sound system on a machine without a sound card,
// unless told otherwise before its first call. What matters of them the engine logs itself. A level set by hand wins.
void QuietenLibrary() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers() {
    // The list is pairs of a key and a value, closed by a 0. HRTF is turned off so that panning is
    // not filtered for headphones.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    QuietenLibrary();
    return Device::Open(alcOpenDevice(nullptr), kAttributes);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int rate) {
    QuietenLibrary();
    // Stereo floats are the layout that Render's interleaved span expects.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    return Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

}  // namespace audio
