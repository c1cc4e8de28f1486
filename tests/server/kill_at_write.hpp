// Kills the process at its n-th write through SQLite, to every file of every connection: the point at which
// a crash, a flat battery or the system's out-of-memory killer could cut the server short.
#pragma once

namespace parvaz {

// Counts from the call; `writes` 0 counts without killing. Returns how many writes were made since the last
// call.
int kill_at_write(int writes);

}  // namespace parvaz
