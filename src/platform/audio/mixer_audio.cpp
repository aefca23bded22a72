/*
 * Plays effects and one music stream through SDL_mixer, behind numbered channels. A sound's id is
 * its index in a list that only grows; play() looks it up and hands it to the mixer's music or to
 * a mixer channel. The channel that stands for the music is remembered, so that stopping, fading,
 * volume and the playing test address the right one of the two. Completion callbacks wait in the
 * channel's state until a timer on the event loop finds the sound ended.
 */
#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

/// The mixer reports an ended sound on its own thread, so the event loop asks it instead.
constexpr Millis kEndPollInterval{50};

/// The output device, open for as long as this lives.
class Output {
 public:
  Output() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    constexpr int kSampleRate = 44100;
    constexpr int kStereo = 2;
    constexpr int kBufferSamples = 1024;
    // Each step is tried only if the one before it worked, and the destructor undoes just those
    // that did, in reverse.
    open_ = started_ && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    // One more than needed: the mixer counts from 0, and our numbers are used as they are.
    if (open_) Mix_AllocateChannels(Audio::kChannelCount + 1);
  }
  ~Output() {
    if (open_) Mix_CloseAudio();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  bool isOpen() const { return open_; }

 private:
  bool started_;
  bool open_ = false;
};

/// Holds one of the two.
struct Sound {
  Owned<Mix_Chunk, Mix_FreeChunk> effect;
  Owned<Mix_Music, Mix_FreeMusic> stream;
};

// The volume is kept here too, so a level set before the device is open still applies to the
// channel's first sound, be it music or an effect.
struct Channel {
  int volume = MIX_MAX_VOLUME;
  std::function<void()> onComplete;
};

class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(EventLoop& loop) : loop_(loop) {}

  std::optional<SoundId> loadSound(const std::filesystem::path& file) override {
    Sound sound;
    // Without a device the sound stays empty, and keep() answers with nothing, just as for a file
    // that does not load.
    if (openOutput()) sound.effect.reset(Mix_LoadWAV(file.c_str()));
    return keep(std::move(sound));
  }

  std::optional<SoundId> loadStream(const std::filesystem::path& file) override {
    Sound sound;
    if (openOutput()) sound.stream.reset(Mix_LoadMUS(file.c_str()));
    return keep(std::move(sound));
  }

  void play(SoundId id, int channel, PlayOptions options) override {
    if (!isUsable(channel)) return;
    // This also drops the old sound's callback, so a sound that is replaced does not report an
    // end.
    stop(channel);
    const Sound& sound = sounds_.at(static_cast<std::size_t>(id));
    const bool started = sound.stream ? startStream(*sound.stream, channel, options)
                                      : startEffect(*sound.effect, channel, options);
    if (!started || !options.onComplete) return;
    // Stored only after a successful start: for a sound that never began, the next poll would see
    // an idle channel and run the callback.
    state(channel).onComplete = std::move(options.onComplete);
    endPoll_ = loop_.every(kEndPollInterval, [this] { reportEndedSounds(); });
  }

  void stop(int channel) override {
    if (!isUsable(channel)) return;
    state(channel).onComplete = nullptr;
    if (channel == streamChannel_) {
      Mix_HaltMusic();
      streamChannel_ = kNoChannel;
    }
    Mix_HaltChannel(channel);
  }

  void fadeOut(int channel, Millis time) override {
    if (!isUsable(channel)) return;
    // A fade counts as a stop, so the callback goes now, before the poll can take the silence for
    // a natural end.
    state(channel).onComplete = nullptr;
    if (channel == streamChannel_) {
      Mix_FadeOutMusic(static_cast<int>(time.count()));
    } else {
      Mix_FadeOutChannel(channel, static_cast<int>(time.count()));
    }
  }

  bool isPlaying(int channel) const override {
    if (!isUsable(channel)) return false;
    return (channel == streamChannel_ ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
  }

  void setVolume(int channel, double volume) override {
    if (!exists(channel)) return;
    // The mixer's full volume is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    state(channel).volume = level;
    if (channel == streamChannel_) {
      Mix_VolumeMusic(level);
    } else if (isUsable(channel)) {
      Mix_Volume(channel, level);
    }
  }

  // A desktop mixes every program's sound, and does not say who else is playing.
  bool isOtherAudioPlaying() const override { return false; }
  void mixWithOtherAudio() override {}

 private:
  static bool exists(int channel) { return channel >= 1 && channel <= kChannelCount; }
  // A sound is kept only if the mixer loaded it, so a list that is not empty also shows that the
  // device was opened.
  bool isUsable(int channel) const { return exists(channel) && !sounds_.empty(); }
  Channel& state(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }

  bool openOutput() {
    if (!output_) output_.emplace();
    return output_->isOpen();
  }

  std::optional<SoundId> keep(Sound sound) {
    if (!sound.effect && !sound.stream) return std::nullopt;
    sounds_.push_back(std::move(sound));
    return static_cast<SoundId>(sounds_.size() - 1);
  }

  bool startStream(Mix_Music& stream, int channel, const PlayOptions& options) {
    // The mixer has a single music player, so a stream on another channel ends here, callback
    // included. With no stream the channel is 0, which stop() ignores.
    stop(streamChannel_);
    streamChannel_ = channel;
    Mix_VolumeMusic(state(channel).volume);
    // The mixer counts plays for music but repeats for effects: 2 loops become 3 plays here and
    // stay 2 in startEffect().
    const int plays = options.loops < 0 ? -1 : options.loops + 1;
    return Mix_FadeInMusic(&stream, plays, static_cast<int>(options.fadeIn.count())) == 0;
  }

  bool startEffect(Mix_Chunk& effect, int channel, const PlayOptions& options) {
    Mix_Volume(channel, state(channel).volume);
    const int fadeIn = static_cast<int>(options.fadeIn.count());
    // The mixer returns the channel it used, or -1 on failure.
    return channel == (fadeIn > 0 ? Mix_FadeInChannel(channel, &effect, options.loops, fadeIn)
                                  : Mix_PlayChannel(channel, &effect, options.loops));
  }

  void reportEndedSounds() {
    const auto awaited = [](const Channel& channel) { return channel.onComplete != nullptr; };
    for (int channel = 1; channel <= kChannelCount; ++channel) {
      if (awaited(state(channel)) && !isPlaying(channel)) {
        // The callback is taken out before it runs, so it may itself start a sound with a new
        // callback on this channel.
        std::exchange(state(channel).onComplete, nullptr)();
      }
    }
    // Checked after the callbacks, as one of them may have left another to wait for.
    if (std::ranges::none_of(channels_, awaited)) endPoll_.cancel();
  }

  EventLoop& loop_;
  std::optional<Output> output_;
  std::vector<Sound> sounds_;  // After the output: they are freed before it closes.
  std::array<Channel, kChannelCount> channels_;
  int streamChannel_ = kNoChannel;
  Timer endPoll_;
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(EventLoop& loop) {
  return std::make_unique<MixerAudio>(loop);
}

}  // namespace velmora::platform
