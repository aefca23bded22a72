/*
 * Follows the music and effects that the core starts, through a fake audio device that records
 * each play in order. Time moves only with loop.advance(), so a track ends when the loop has
 * advanced by kStreamLength.
 */
#include "core_fixture.h"

namespace velmora::app {
namespace {

struct Sounds : CoreFixture {
  Sounds() { music.init(); }

  std::vector<std::string> played() const {
    std::vector<std::string> names;
    for (const auto& play : audio.plays) names.push_back(play.name);
    return names;
  }

  // Initialised after the base class and before the constructor body, so the core is running when
  // init() is called.
  Music& music = launch().music;
};

TEST_F(Sounds, TheMenuRepeatsOneTrackAndGamesRotateThroughAll) {
  music.playMenuBackground();
  music.playMenuBackground();
  loop.advance(fakes::FakeAudio::kStreamLength);
  music.playGameBackground();
  music.playGameBackground();
  loop.advance(fakes::FakeAudio::kStreamLength);
  music.stopGameBackground();
  // Resuming moves on to the next track instead of restarting the stopped one; the second call
  // finds music playing and adds nothing.
  music.resumeMusic();
  music.resumeMusic();
  loop.advance(2 * fakes::FakeAudio::kStreamLength);
  EXPECT_EQ(played(),
            (std::vector<std::string>{"BouncyCastle", "BouncyCastle", "BouncyCastle", "BouncyCastle2",
                                      "BouncyBouncy", "KiteChaser", "BouncyCastle"}));
}

TEST_F(Sounds, MusicGivesWayToSilenceAndToOtherAppsButEffectsPlay) {
  core->state.MusicVolume = 0;
  music.playMenuBackground();
  // Restored first, so that the silence that follows is due to the other app alone.
  core->state.MusicVolume = 1;
  audio.otherAudioPlaying = true;
  music.checkExtBGMusic();
  music.playGameBackground();
  music.playEventSound(Sound::coin);
  EXPECT_EQ(played(), std::vector<std::string>{"coin3"});
  EXPECT_TRUE(audio.mixesWithOtherAudio);
}

TEST_F(Sounds, AnEffectDoesNotOverlapItself) {
  EXPECT_EQ(music.playEventSound(Sound::buttonSelect), 9) << "the first eight channels are reserved";
  EXPECT_EQ(music.playEventSound(Sound::buttonSelect), std::nullopt);
  music.playEventSoundWithDelay(Sound::buttonSelect, 1s);
  loop.advance(2s);
  core->state.SFXVolume = 0;
  // Muted, the effect still gets a channel, unlike the overlapping request above, which gets none.
  EXPECT_EQ(music.playEventSound(Sound::buttonSelect), 9);
  EXPECT_EQ(audio.timesPlayed("buttonSelect"), 2);
}

}  // namespace
}  // namespace velmora::app
