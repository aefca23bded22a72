/// Streamed music and loaded sound effects, played on numbered channels.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/event_loop.h"

namespace velmora::platform {

/// A loaded effect or an opened stream.
enum class SoundId : int {};

struct PlayOptions {
  int loops = 0;  ///< Repeats after the first play; -1 for ever.
  Millis fadeIn{0};
  /// Runs on the event loop when the sound has played to its end, and not when it was stopped.
  /// Whoever passes one stops the channel before going away.
  std::function<void()> onComplete;
};

class Audio {
 public:
  static constexpr int kChannelCount = 32;  ///< Channels count from 1.
  static constexpr int kNoChannel = 0;

  virtual ~Audio() = default;

  /// Decodes a short file whole. Nothing when the file is bad or there is no audio device.
  virtual std::optional<SoundId> loadSound(const std::filesystem::path& file) = 0;
  /// Opens a long file, to be decoded as it plays. One stream sounds at a time.
  virtual std::optional<SoundId> loadStream(const std::filesystem::path& file) = 0;

  /// Plays from the beginning, in place of whatever the channel was playing.
  virtual void play(SoundId sound, int channel, PlayOptions options) = 0;
  virtual void stop(int channel) = 0;
  /// Fades to silence and stops. The channel keeps its volume for the next sound.
  virtual void fadeOut(int channel, Millis time) = 0;
  virtual bool isPlaying(int channel) const = 0;
  /// From 0 to 1. It holds for what the channel plays now and later.
  virtual void setVolume(int channel, double volume) = 0;

  /// Whether another app is playing audio that music should not be laid over.
  virtual bool isOtherAudioPlaying() const = 0;
  /// Lets our sounds play along with that audio in place of silencing it.
  virtual void mixWithOtherAudio() = 0;

  /// Keeps channels 1 to `count` from `findFreeChannel`.
  void reserveChannels(int count) { reserved_ = count; }
  /// The lowest idle channel that is not reserved, or `kNoChannel`.
  int findFreeChannel() const {
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
      if (!isPlaying(channel)) return channel;
    }
    return kNoChannel;
  }

 private:
  int reserved_ = 0;
};

}  // namespace velmora::platform
