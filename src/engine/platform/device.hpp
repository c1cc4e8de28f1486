#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

class SaveStore;

struct DeviceOptions {
  bool headless = true;        // addresses are recorded, not opened
  std::optional<bool> online;  // a fixed answer for the connectivity test, in place of asking the system
};

// The save file that holds the id.
inline constexpr std::string_view device_id_file = "device_id";

// The machine that the game runs on.
class Device {
 public:
  explicit Device(SaveStore& saves, DeviceOptions device_options = {});

  // Made on the first start and kept sealed among the saves; it says nothing about the hardware. It names
  // the player's account, so it is never replaced unasked: one that cannot be read comes back from its last
  // good version, and one that cannot be written stays in memory, and the saves' news tell the player.
  const std::string& id() const { return device_id; }

  // Hands an http or https address to the browser, with no shell involved. False for anything else.
  bool open_address(std::string_view address);
  const std::vector<std::string>& opened_addresses() const { return opened; }

  // Whether a network is up; it sends nothing and does not wait.
  bool online() const;
  void set_online(std::optional<bool> fixed_answer) { options.online = fixed_answer; }

  // The accelerometer's reading along the device's y axis, in units of gravity; 0 where there is none.
  double tilt() const { return tilt_reading; }
  // Whether the display shows its landscape the other way round.
  bool display_reversed() const { return reversed; }
  // The window's reading, once a frame.
  void set_bearing(double tilt, bool display_is_reversed) {
    tilt_reading = tilt;
    reversed = display_is_reversed;
  }

  // The loop ends the game after the present step.
  void request_quit() { quitting = true; }
  bool quit_requested() const { return quitting; }

 private:
  DeviceOptions options;
  std::string device_id;
  std::vector<std::string> opened;
  double tilt_reading = 0;
  bool reversed = false;
  bool quitting = false;
};

}  // namespace parvaz
