#pragma once

namespace parvaz {

class Game;

// Shared state: the records of endless battle.
struct Records {
  int rec1 = 0;    // the best score
  int rec2 = -10;  // two more slots that are saved with it and never shown
  int rec3 = -100;
};

// The file that a battle writes carries one more filler entry than the one a restored account writes.
enum class RecordSource { battle, restore };
void save_records(Game& game, RecordSource source = RecordSource::battle);

}  // namespace parvaz
