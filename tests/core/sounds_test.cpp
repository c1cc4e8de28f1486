/*
 * Checks sounds by the gain and playing state that the audio engine reports for their voices. The
 * volumes come from the Settings state, and the menu music is driven by a spawned sound_playe, so
 * its tests let frames pass before they look.
 */
#include "core/sounds.hpp"

#include <algorithm>

#include "core/menu_music.hpp"
#include "core/settings.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class Sounds : public GameTest {
 protected:
  // The gain that the menu music is given, seen through a voice of one of its tracks.
  std::vector<double> menu_gains(double music_volume, int frames) {
    open_empty_room();
    game.state<Settings>().music_vulom = music_volume;
    // Loops so that it lasts through all the frames that are measured.
    const Voice probe = game.audio.play(menu_tracks[0], {.loop = true});
    spawn(Kind::sound_playe);
    std::vector<double> gains;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      gains.push_back(game.audio.gain(probe));
    }
    return gains;
  }

  int menu_tracks_playing() const {
    return static_cast<int>(std::count_if(std::begin(menu_tracks), std::end(menu_tracks),
                                          [this](SoundName track) { return game.audio.is_playing(track); }));
  }
};

TEST_F(Sounds, EffectsAndMusicEachFollowTheirOwnVolume) {
  game.state<Settings>() = {.sound_vulom = 0.5, .music_vulom = 0.25};
  EXPECT_EQ(game.audio.gain(play_sfx(game, "scroll_sfx"_sound)), 0.5);
  const Voice first = play_music(game, menu_tracks[0]);
  const Voice second = play_music(game, menu_tracks[1]);
  // Starting music stops the music before it. Its gain is the volume times music_channel_level,
  // whereas an effect gets the bare volume.
  EXPECT_FALSE(game.audio.is_playing(first));
  EXPECT_DOUBLE_EQ(game.audio.gain(second), 0.25 * music_channel_level);
  game.state<Settings>().music_vulom = 0.75;
  apply_audio_settings(game);
  EXPECT_DOUBLE_EQ(game.audio.gain(second), 0.75 * music_channel_level);
}

// While 70 plays, 60 is refused and the result tests false, but an equal 70 takes its place. Once
// that has ended, 60 is played.
TEST_F(Sounds, AnAlertGivesWayOnlyToItsEqualsAndBetters) {
  const SoundName line = "no_coin_sfx"_sound;
  const Voice first = play_voice_alert(game, line, 70);
  EXPECT_FALSE(play_voice_alert(game, line, 60));
  EXPECT_TRUE(game.audio.is_playing(first));

  const Voice second = play_voice_alert(game, line, 70);
  EXPECT_FALSE(game.audio.is_playing(first));
  ASSERT_TRUE(driver.step_until([&] { return !game.audio.is_playing(second); }, 600));
  EXPECT_TRUE(play_voice_alert(game, line, 60));
}

TEST_F(Sounds, TheMenuMusicSettlesAtALevelSetByTheMusicVolume) {
  // At volume 0.3 the gain may move between 0.075 and 0.1. In the other cases lowest and highest
  // are equal, so it must stand still once the first 500 frames are over.
  constexpr struct {
    double volume, lowest, highest;
  } cases[]{{1, 0.2, 0.2}, {0.5, 0.125, 0.125}, {0.3, 0.075, 0.1}, {0.1, 0, 0}};
  for (const auto& expected : cases) {
    const auto gains = menu_gains(expected.volume, 1200);
    const auto [lowest, highest] = std::minmax_element(gains.begin() + 500, gains.end());
    EXPECT_DOUBLE_EQ(*lowest, expected.lowest * menu_music_level) << expected.volume;
    EXPECT_DOUBLE_EQ(*highest, expected.highest * menu_music_level) << expected.volume;
  }
}

TEST_F(Sounds, TheMenuMusicKeepsExactlyOneTrackGoing) {
  spawn(Kind::sound_playe);
  step(600);
  EXPECT_EQ(menu_tracks_playing(), 1);
  // Stopping silences the tracks at once but doesn't end the menu music for good: 270 frames later
  // one track is going again.
  stop_menu_music(game);
  EXPECT_EQ(menu_tracks_playing(), 0);
  step(270);
  EXPECT_EQ(menu_tracks_playing(), 1);
}

}  // namespace
}  // namespace parvaz
