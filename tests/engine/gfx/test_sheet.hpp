/*
 * Writes a small sprite folder to disk for tests: two indexes and two PNG pages. The constructor
 * does all of it, so a TestSheet must exist before a catalog reads the folder, and must outlive
 * the use of its files.
 */
#pragma once

#include "engine/gfx/image.hpp"
#include "engine/storage/files.hpp"

namespace parvaz {

inline constexpr Color pure_red = rgb(0xFF0000);
inline constexpr Color pure_green = rgb(0x00FF00);
inline constexpr Color pure_blue = rgb(0x0000FF);

// Baked sprites for tests. The page of the group "left_right" is red in its left half and green in its
// right; that of the group "sky" is blue.
class TestSheet {
 public:
  TestSheet() {
    // The third page, lost.png, is named here but never written, so the sprite "lost" refers to a
    // picture that is absent.
    replace_file(folder.file("sprites/test.json"), R"({
      "pages": [{"file": "0.png", "group": "left_right"}, {"file": "1.png", "group": "sky"}, {"file": "lost.png"}],
      "sprites": [
        {"name": "halves", "size": [32, 16], "origin": [16, 8], "frames": [[0, 16, 8, 32, 16, 0, 0]]},
        {"name": "blinker", "size": [20, 20], "origin": [4, 6], "density": 2, "mask": [[0, -3], [5, 4], [-2, 4]],
         "frames": [[0, 8, 8, 16, 16, 8, 12], [0, 40, 8, 16, 16, 8, 12], [0, 0, 0, 0, 0, 0, 0]]},
        {"name": "blue", "size": [16, 16], "origin": [0, 0], "frames": [[1, 8, 8, 16, 16, 0, 0]]},
        {"name": "lost", "size": [16, 16], "origin": [0, 0], "frames": [[2, 8, 8, 16, 16, 0, 0]]}]})");
    // This index breaks off in mid-list, to show that one unreadable file does not spoil its
    // neighbour.
    replace_file(folder.file("sprites/broken.json"), R"({"pages": [)");
    write_page("sprites/0.png", 0, 1);
    write_page("sprites/1.png", 2, 2);
  }

  TemporaryDirectory folder;

 private:
  void write_page(std::string_view file, int left_channel, int right_channel) const {
    Image page({64, 32});
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        // The page is 64 wide, so x = 31 is the last column of the left half. Passing the same
        // channel twice gives a page of one colour.
        page.pixel(x, y)[x < 32 ? left_channel : right_channel] = 255;
        page.pixel(x, y)[3] = 255;
      }
    }
    page.save_png(folder.file(file));
  }
};

}  // namespace parvaz
