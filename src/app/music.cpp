/*
 * Plays one background track at a time and any number of short effects through the audio device.
 * The mode decides which track is current, and the track decides the channel, so track, channel
 * and mode always move together. When a track ends its callback starts the next one, which keeps
 * the music going. `init` must come before any effect, since it loads their sounds.
 */
#include "app/music.h"

#include "app/theme.h"

namespace velmora::app {
namespace {

constexpr Millis kFadeIn = 500ms;
constexpr int kMusicChannels = Music::kTracks.size();
constexpr int kChannelsPerEffect = 4;
constexpr int kNoChannel = platform::Audio::kNoChannel;

// Effects are found by the enum's number, so the two lists must match in length: `prod` is 15 and
// there are 16 files. Their order is not checked.
static_assert(Music::kEffectFiles.size() == static_cast<std::size_t>(Sound::prod) + 1);

}  // namespace

Music::Music(EventLoop& loop, platform::Audio& audio, const AppState& state,
             const std::filesystem::path& resources)
    : audio_(audio), state_(state), folder_(resources / theme::soundDir), delays_(loop) {}

void Music::init() {
  checkExtBGMusic();
  setVolumes(state_.MusicVolume);
  // Reserves 4 + 4 = 8 channels: one for each track, and a group of four for effects.
  audio_.reserveChannels(kMusicChannels + kChannelsPerEffect);
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    effects_[i].sound = audio_.loadSound(fileOf(kEffectFiles[i]));
  }
}

void Music::playMenuBackground() {
  playBackground(Mode::Menu);
}

void Music::playGameBackground() {
  playBackground(Mode::Game);
}

void Music::stopGameBackground() {
  if (mode_ != Mode::None) audio_.stop(currentChannel());
}

void Music::resumeMusic() {
  playBackground(mode_ == Mode::Game ? Mode::Game : Mode::Menu);
}

void Music::checkExtBGMusic() {
  otherAudioPlaying_ = audio_.isOtherAudioPlaying();
  if (otherAudioPlaying_) audio_.mixWithOtherAudio();
}

void Music::setVolumes(double volume) {
  for (int channel = 1; channel <= kMusicChannels; ++channel) audio_.setVolume(channel, volume);
}

std::optional<int> Music::playEventSound(Sound sound, EffectOptions options) {
  Effect& effect = effects_[static_cast<std::size_t>(sound)];
  const bool stillPlaying = effect.channel != kNoChannel && audio_.isPlaying(effect.channel);
  // With a start channel this test is passed over, and a second copy of the effect may sound
  // beside the first.
  if (stillPlaying && !options.startChannel) return std::nullopt;

  const int channel = chooseChannel(options.startChannel);
  // A muted or unloaded effect still reports its channel, but nothing plays and `onComplete` is
  // not called.
  if (state_.SFXVolume <= 0 || channel == kNoChannel || !effect.sound) return channel;

  auto onEnd = [&effect, onComplete = std::move(options.onComplete)] {
    // Cleared before the caller's callback, so that the callback can play the same effect again.
    effect.channel = kNoChannel;
    if (onComplete) onComplete();
  };
  effect.channel = channel;
  audio_.setVolume(channel, state_.SFXVolume);
  audio_.play(*effect.sound, channel,
              {.loops = options.loops, .onComplete = lifetime_.guard(std::move(onEnd))});
  return channel;
}

void Music::playEventSoundWithDelay(Sound sound, Millis delay) {
  delays_.after(delay, [this, sound] { playEventSound(sound); });
}

void Music::playBackground(Mode mode) {
  if (state_.MusicVolume <= 0 || otherAudioPlaying_) return;
  if (mode_ == mode && audio_.isPlaying(currentChannel())) return;
  // Must come before the mode changes, because the channel to stop is worked out from the old
  // mode.
  stopGameBackground();
  mode_ = mode;
  // A scene may change while the app is out of sight. Its music then waits for `resumeMusic`.
  if (!state_.suspended) startNextTrack();
}

void Music::startNextTrack() {
  // `gameTrack_` begins at 3, so the first game start gives (3 + 1) % 4 = 0. In menu mode the
  // track stays 0 and repeats.
  if (mode_ == Mode::Game) gameTrack_ = (gameTrack_ + 1) % kTracks.size();
  auto& stream = streams_[currentTrack()];
  // Streams are loaded on first use and kept. A failed load leaves the slot empty, so the next
  // start tries again.
  if (!stream) stream = audio_.loadStream(fileOf(kTracks[currentTrack()]));
  if (!stream) return;

  audio_.setVolume(currentChannel(), state_.MusicVolume);
  audio_.play(*stream, currentChannel(),
              {.fadeIn = kFadeIn, .onComplete = lifetime_.guard([this] { startNextTrack(); })});
}

int Music::chooseChannel(std::optional<int> startChannel) const {
  if (startChannel) {
    // A start channel of 5 tries 5 to 8, then falls back on any free channel.
    for (int channel = *startChannel; channel < *startChannel + kChannelsPerEffect; ++channel) {
      if (!audio_.isPlaying(channel)) return channel;
    }
  }
  return audio_.findFreeChannel();
}

std::filesystem::path Music::fileOf(const char* name) const {
  return folder_ / (std::string(name) + theme::audioExt);
}

}  // namespace velmora::app
