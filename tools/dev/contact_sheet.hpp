#pragma once

#include <string>
#include <vector>

namespace parvaz {

// Draws every frame of every sprite of an art family, or of all families when `family` is empty, as the
// game would show it at 1080p, with its name, and its origin and mask marked on the first frame. Writes
// FAMILY-1.png, FAMILY-2.png... into `folder` and returns what went wrong.
std::vector<std::string> write_contact_sheets(const std::string& folder, const std::string& family);

}  // namespace parvaz
