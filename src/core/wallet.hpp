#pragma once

namespace parvaz {

class Game;

// Shared state: what the player can spend. Earn and spend through the coin ledger, which tells the server.
struct Wallet {
  int coin1 = 3000;  // the balance
  int coin2 = -10;   // a second counter, saved beside it; no rule depends on it
  int fuel = 100;    // spent on online battles; not the fuel in the jet's tank
  int fuel_max = 100;
};

// `withheld` is a part of the balance that is not to be kept yet.
void save_coins(Game& game, int withheld = 0);
void save_fuel(Game& game);

// Re-reads the balance and the best score from their files. What cannot be read stays as it is.
void load_coin(Game& game);

}  // namespace parvaz
