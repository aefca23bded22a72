/// Audio that makes no sound and remembers what was played, on the event loop's clock.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "platform/audio/audio.h"

namespace velmora::fakes {

// Stands in for a sound device with nothing but memory: a log of plays and a record for each
// channel. An empty name in that record means silence, so isPlaying is worked out from playingOn.
// A test sets otherAudioPlaying to choose what isOtherAudioPlaying reports, and reads
// mixesWithOtherAudio to see that mixing was asked for. The loop is held by reference and must
// outlive this object.
class FakeAudio final : public platform::Audio {
 public:
  struct Play {
    std::string name;  ///< The file's name without folder and extension: "coin3".
    int channel = 0;
    double volume = 1;
    int loops = 0;
    Millis fadeIn{0};
  };

  static constexpr Millis kEffectLength{300};
  static constexpr Millis kStreamLength{60'000};

  explicit FakeAudio(EventLoop& loop) : loop_(loop) {}

  std::vector<Play> plays;
  bool hasDevice = true;
  bool otherAudioPlaying = false;
  bool mixesWithOtherAudio = false;

  int timesPlayed(const std::string& name) const;
  /// The name of what the channel plays, or an empty text.
  std::string playingOn(int channel) const { return state(channel).playing; }
  double volume(int channel) const { return state(channel).volume; }

  std::optional<platform::SoundId> loadSound(const std::filesystem::path& file) override;
  std::optional<platform::SoundId> loadStream(const std::filesystem::path& file) override;
  void play(platform::SoundId id, int channel, platform::PlayOptions options) override;
  void stop(int channel) override;
  void fadeOut(int channel, Millis time) override;
  bool isPlaying(int channel) const override { return !playingOn(channel).empty(); }
  // A channel not used before gets its record here, with nothing playing on it.
  void setVolume(int channel, double volume) override { channels_[channel].volume = volume; }
  bool isOtherAudioPlaying() const override { return otherAudioPlaying; }
  void mixWithOtherAudio() override { mixesWithOtherAudio = true; }

 private:
  struct Sound {
    std::string name;
    Millis length;
  };
  struct Channel {
    std::string playing;
    double volume = 1;
  };

  std::optional<platform::SoundId> load(const std::filesystem::path& file, Millis length);
  Channel state(int channel) const;

  EventLoop& loop_;
  std::vector<Sound> sounds_;
  std::map<int, Channel> channels_;
  // Declared last and so destroyed first: the timers go while the channels and sounds still exist.
  std::map<int, Timer> endings_;
};

}  // namespace velmora::fakes
