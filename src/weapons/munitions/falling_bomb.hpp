#pragma once

#include <optional>

#include "weapons/effects/blast.hpp"
#include "weapons/munitions/fall_whistle.hpp"
#include "weapons/munitions/munition.hpp"

namespace parvaz {

// What sets one bomb apart from another. Speeds are pixels a frame, times are frames.
struct BombRow {
  // A slow bend of its path, applied every `period` frames.
  struct Drift {
    int period = 1;
    double toward = 0;  // a heading
    double turn = 0;    // degrees
    double push = 0;    // to the right, whichever way it flies
  };

  Kind kind;
  SpriteName sprite;
  std::optional<double> speed_loss;  // against the jet's cruise speed; without one it is not thrown forward
  double gravity = 0;
  int life = longest_flight;
  std::optional<int> unfolds_after;  // its sprite then plays once
  std::optional<Drift> drift;
  std::span<const Kind> hits;
  void (*blast)(Game&, Vec2) = nullptr;
};

// A bomb that is made for one drop. It leaves the jet whistling, and however it is destroyed, its blast
// follows. A freeze does not stop it.
class FallingBomb : public Munition {
 public:
  FallingBomb(const Spawn& spawn, const BombRow& bomb_row);

 protected:
  // It touches one of the kinds that it `hits`.
  virtual void on_hit(Instance& other) { end_on(other); }
  virtual void on_unfold() {}

  void on_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  FallWhistle whistle{*this};

 private:
  const BombRow& row;
  int age = 0;
  Timer life{*this, [this] { destroy(); }};
};

// The part of a light bomb's blast that is left to chance.
void maybe_flash_and_ring(Game& game, Vec2 at);
// The damage, sight and sound of the timed and the glide bomb.
void wide_bomb_blast(Game& game, const Blast& blast, Vec2 at);

}  // namespace parvaz
