#pragma once

#include <array>
#include <optional>

#include "engine/audio/audio.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

class Registry;

// The twelve sectors of the wheel, by the angle at which the disk stops on them: their coins, or none for a
// second spin.
struct WheelSector {
  int angle;
  std::optional<int> coins;
};
inline constexpr int wheel_step_degrees = 30;
inline constexpr std::array<WheelSector, 12> wheel_sectors{{{0, 0},
                                                            {30, 9000},
                                                            {60, 700},
                                                            {90, 500},
                                                            {120, 6000},
                                                            {150, 20},
                                                            {180, 1000},
                                                            {210, 4000},
                                                            {240, std::nullopt},
                                                            {270, 10},
                                                            {300, 200},
                                                            {330, 50}}};
// One is drawn at random: the big prizes come once in it, the others three times.
inline constexpr std::array<int, 28> wheel_draw_list{330, 150, 270, 240, 0,   330, 150, 270, 240, 0,
                                                     300, 90,  60,  300, 90,  60,  30,  0,   300, 210,
                                                     180, 150, 120, 90,  270, 240, 60,  330};

const WheelSector& wheel_sector_at(int angle);

// `charkh_gardon`: the disk, which turns in steps of a sector.
class WheelDisk final : public Instance {
 public:
  explicit WheelDisk(const Spawn& spawn);

  int angle() const { return degrees; }
  void turn() { degrees = (degrees + wheel_step_degrees) % 360; }

 private:
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  int degrees = 0;
};

// `but_charkh`: spins the disk and pays what it stops on. After the first payout of a visit a video may buy
// one more spin (`shans_object`).
class WheelButton final : public Instance {
 public:
  explicit WheelButton(const Spawn& spawn);

  enum class Phase { idle, free_spin, slowing, stopped, paid };
  Phase phase() const { return state; }
  int spins() const { return num; }
  int last_prize() const { return co; }
  int stop_angle() const { return a; }

 private:
  void on_step() override;
  void on_room_end() override;
  void on_tap();
  void end_free_spin();
  void slow_down();
  void take_prize();
  void pay_out();
  void click_disk(double loudness);
  WheelDisk* disk() const;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  Phase state = Phase::idle;
  int num = 0;        // spins started in this visit
  int rt = 1;         // frames between two steps of the slow-down; it grows to 4 and stays
  int a = 0;          // where the disk will stop
  int co = 0;         // the last prize
  bool pres = false;  // from a payout until the next tap
  double blink = 1;
  double blink_rate = -0.01;
  int age = 0;
  Voice rotation;
  bool free_turning = false;

  Timer free_spin_begins{*this, [this] { free_turning = true; }};
  Timer free_spin_ends{*this, [this] { end_free_spin(); }};
  Timer next_step{*this, [this] { slow_down(); }};
  Timer prize_shown{*this, [this] { take_prize(); }};
  Timer payout{*this, [this] { pay_out(); }};
};

void register_lucky_wheel(Registry& registry);

}  // namespace parvaz
