/*
 * Plays a tenth of a second of generated sound through SDL's dummy driver, so the tests need
 * neither hardware nor a sound file. They run on the real clock and follow which channels are busy
 * and which sounds report their completion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "base/crypto.h"
#include "base/files.h"
#include "platform/audio/mixer_audio.h"

namespace velmora::platform {
namespace {

struct AudioTest : testing::Test {
  AudioTest() {
    // The header of a mono WAV file of 8000 one-byte samples a second, for 800 samples.
    const auto header = base64Decode("UklGRkQDAABXQVZFZm10IBAAAAABAAEAQB8AAEAfAAABAAgAZGF0YSADAAA=");
    // In unsigned one-byte samples 0x80 is the midpoint, which is silence.
    writeFile(file, header.value() + std::string(800, '\x80'));
    // The audio member already exists when this body runs. The driver still takes effect because
    // the device is opened only when something is loaded.
    useDriver("dummy");
  }

  static void useDriver(const char* name) {
    setenv("SDL_AUDIODRIVER", name, 1);  // NOLINT(concurrency-mt-unsafe)
  }

  TemporaryFolder folder;
  Path file = folder.path() / "beep.wav";
  EventLoop loop{EventLoop::Clock::Real};
  std::unique_ptr<Audio> audio = makeMixerAudio(loop);
};

TEST_F(AudioTest, OnlySoundsThatPlayToTheirEndComplete) {
  const SoundId effect = audio->loadSound(file).value();
  const SoundId stream = audio->loadStream(file).value();
  std::vector<int> completed;
  const auto play = [&](SoundId sound, int channel, int loops = 0) {
    audio->play(sound, channel,
                {.loops = loops, .onComplete = [&completed, channel] { completed.push_back(channel); }});
  };
  audio->reserveChannels(8);
  play(effect, 9, -1);
  EXPECT_EQ(audio->findFreeChannel(), 10);
  play(effect, 10);
  audio->stop(9);
  // Streams share one place: the next one displaces this, which therefore never completes, just
  // like the stopped channel 9.
  play(stream, 1, -1);
  play(stream, 2);
  EXPECT_FALSE(audio->isPlaying(1));

  EXPECT_TRUE(loop.runUntil([&] { return !loop.timeToNextTimer(); }, 10s));
  // The two completions may come in either order.
  std::ranges::sort(completed);
  EXPECT_EQ(completed, (std::vector{2, 10}));
  EXPECT_EQ(audio->findFreeChannel(), 9);
  EXPECT_FALSE(audio->loadSound(folder.path() / "missing.mp3"));
}

TEST_F(AudioTest, WithoutADeviceNothingLoadsAndNothingBreaks) {
  useDriver("none-such");
  EXPECT_FALSE(audio->loadSound(file));
  EXPECT_FALSE(audio->loadStream(file));
  audio->setVolume(1, 0.5);
  audio->fadeOut(1, 100ms);
  audio->stop(1);
  EXPECT_FALSE(audio->isPlaying(1));
}

}  // namespace
}  // namespace velmora::platform
