/*
 * Plays no sound: a loaded file is just a name and a fixed length, and a timer on the loop marks
 * when it would end. Each play is also logged, so that it can be counted later.
 */
#include "fakes/fake_audio.h"

#include <algorithm>
#include <utility>

namespace velmora::fakes {

using platform::SoundId;

int FakeAudio::timesPlayed(const std::string& name) const {
  return static_cast<int>(std::ranges::count(plays, name, &Play::name));
}

std::optional<SoundId> FakeAudio::loadSound(const std::filesystem::path& file) {
  return load(file, kEffectLength);
}

std::optional<SoundId> FakeAudio::loadStream(const std::filesystem::path& file) {
  return load(file, kStreamLength);
}

void FakeAudio::play(SoundId id, int channel, platform::PlayOptions options) {
  // Drops the channel's old ending first, or it would later clear the name of the new sound.
  stop(channel);
  const Sound& sound = sounds_.at(static_cast<std::size_t>(id));
  channels_[channel].playing = sound.name;
  plays.push_back({sound.name, channel, volume(channel), options.loops, options.fadeIn});
  // A negative count loops without end, so the name stays until a stop, a fade or another play.
  if (options.loops < 0) return;
  // `loops` counts the repeats after the first pass: 2 means three lengths.
  endings_[channel] = loop_.after(sound.length * (options.loops + 1),
                                  [this, channel, onComplete = std::move(options.onComplete)] {
                                    channels_[channel].playing.clear();
                                    if (onComplete) onComplete();
                                  });
}

void FakeAudio::stop(int channel) {
  channels_[channel].playing.clear();
  endings_.erase(channel);
}

void FakeAudio::fadeOut(int channel, Millis time) {
  // Takes the place of the natural ending, so `onComplete` is not called for a sound that is faded
  // out.
  endings_[channel] = loop_.after(time, [this, channel] { stop(channel); });
}

std::optional<SoundId> FakeAudio::load(const std::filesystem::path& file, Millis length) {
  if (!hasDevice) return std::nullopt;
  sounds_.push_back({file.stem().string(), length});
  // The id is the index in `sounds_`, which `play` looks up with a bounds check.
  return static_cast<SoundId>(sounds_.size() - 1);
}

FakeAudio::Channel FakeAudio::state(int channel) const {
  // A lookup that adds nothing; a channel never used reads as a default one.
  const auto found = channels_.find(channel);
  return found != channels_.end() ? found->second : Channel{};
}

}  // namespace velmora::fakes
