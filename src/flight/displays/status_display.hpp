#pragma once

#include "engine/world/instance.hpp"
#include "flight/displays/status_picture.hpp"

namespace parvaz {

// `contrul_puy`: health, fuel, targets, altitude, the message banner and the pause button. It is in every
// battle room from its start to its end, so it also opens and closes the battle's books.
class StatusDisplay final : public Instance {
 public:
  explicit StatusDisplay(const Spawn& spawn);

  const StatusReadings& readings() const { return shown; }

  ModeReadings mode;

 private:
  void on_room_start() override;
  void on_step() override;
  void on_room_end() override;
  void on_game_end() override;
  void draw_gui(Canvas& canvas) const override;

  void take_readings();
  StatusMessage choose_message() const;
  void show_message(StatusMessage message);
  void answer_pause_button();

  StatusReadings shown;
  StatusPicture picture;
  bool prefetched = false;
};

}  // namespace parvaz
