#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

struct DeviceOptions {
  bool headless = true;        // addresses are recorded, not opened
  std::optional<bool> online;  // a fixed answer for the connectivity test, in place of asking the system
};

// The machine that the game runs on.
class Device {
 public:
  explicit Device(std::string data_directory, DeviceOptions device_options = {});

  // Made on the first start and kept in the data directory; it says nothing about the hardware.
  const std::string& id() const { return device_id; }
  const std::string& data_directory() const { return directory; }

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
  std::string directory;
  DeviceOptions options;
  std::string device_id;
  std::vector<std::string> opened;
  double tilt_reading = 0;
  bool reversed = false;
  bool quitting = false;
};

}  // namespace parvaz
