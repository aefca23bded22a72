/// The background music and the sound effects.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "app/app_state.h"
#include "base/event_loop.h"
#include "base/lifetime.h"
#include "platform/audio/audio.h"

namespace velmora::app {

enum class Sound {
  treasure,
  buttonSelect,
  fireworks,
  draw,
  pop,
  popup,
  appear,
  hide,
  timer,
  partPick,
  partReturn,
  partSnap,
  waterBlup,
  shipLaunch,
  coin,
  prod,
};

class Music {
 public:
  /// File names without their extension. Track i plays on channel i + 1.
  static constexpr std::array kTracks{"BouncyCastle", "BouncyCastle2", "BouncyBouncy", "KiteChaser"};
  /// In the order of `Sound`.
  static constexpr std::array kEffectFiles{
      "treasure_found", "buttonSelect", "fireworks", "draw",     "pop",        "popup",
      "appear",         "hide",         "timer",     "partPick", "partReturn", "partSnap",
      "waterBlup",      "shipLaunch",   "coin3",     "blup1"};

  struct EffectOptions {
    /// With one, the effect may overlap itself, and prefers the four channels from there on.
    std::optional<int> startChannel;
    int loops = 0;
    Callback onComplete;
  };

  Music(EventLoop& loop, platform::Audio& audio, const AppState& state,
        const std::filesystem::path& resources);

  /// Loads the effects. The volumes must have been read by now.
  void init();

  /// One track, over and over.
  void playMenuBackground();
  /// All the tracks in turn. Every fresh start moves on by one.
  void playGameBackground();
  /// Stops the track of either mode, and remembers the mode.
  void stopGameBackground();
  void resumeMusic();
  /// Music stays silent while another app is playing.
  void checkExtBGMusic();
  void setVolumes(double volume);

  /// The channel chosen; nothing while the same effect is still playing.
  std::optional<int> playEventSound(Sound sound) { return playEventSound(sound, {}); }
  std::optional<int> playEventSound(Sound sound, EffectOptions options);
  void playEventSoundWithDelay(Sound sound, Millis delay);

 private:
  enum class Mode { None, Menu, Game };
  struct Effect {
    std::optional<platform::SoundId> sound;
    int channel = platform::Audio::kNoChannel;
  };

  void playBackground(Mode mode);
  void startNextTrack();
  std::size_t currentTrack() const { return mode_ == Mode::Game ? gameTrack_ : 0; }
  int currentChannel() const { return static_cast<int>(currentTrack()) + 1; }
  int chooseChannel(std::optional<int> startChannel) const;
  std::filesystem::path fileOf(const char* name) const;

  platform::Audio& audio_;
  const AppState& state_;
  std::filesystem::path folder_;
  Mode mode_ = Mode::None;
  std::size_t gameTrack_ = kTracks.size() - 1;
  bool otherAudioPlaying_ = false;
  std::array<std::optional<platform::SoundId>, kTracks.size()> streams_;
  std::array<Effect, kEffectFiles.size()> effects_;
  Timers delays_;
  Lifetime lifetime_;
};

}  // namespace velmora::app
