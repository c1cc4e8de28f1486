/*
 * Gathers the interface's colours and gradients as compile-time constants, so that drawing code
 * shares one set and needs no instance. Some gradients are built from single colours, which
 * therefore have to be declared before them. Each face runs from a lighter colour to a darker one.
 */
#pragma once

#include "engine/color.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {

// The colours of the interface: dark steel plates, gold for reward and action.
struct Palette {
  static constexpr Color text = rgb(0xECF0F5);
  static constexpr Color text_soft = rgb(0xCDD3E0);
  static constexpr Color text_dim = rgb(0x969EAF);
  static constexpr Color text_on_gold = rgb(0x322200);

  // Also the default of `ui_spinner` and the light end of `gold_face`, so a change here shows in
  // both.
  static constexpr Color gold = rgb(0xFFC95A);
  static constexpr Color gold_light = rgb(0xFFE28C);
  static constexpr Color gold_dark = rgb(0x96640A);
  static constexpr Color amber = rgb(0xECAA28);
  static constexpr Color orange = rgb(0xFFAA3C);
  static constexpr Color green = rgb(0x60C880);
  static constexpr Color red = rgb(0xE15050);
  static constexpr Color red_light = rgb(0xFF7878);
  static constexpr Color blue = rgb(0x56AAFF);
  static constexpr Color teal = rgb(0x40E0BE);

  static constexpr Color steel = rgb(0x6E7C8C);
  static constexpr Color border = rgb(0x3A4458);
  static constexpr Color unlit = rgb(0x3C4250);  // a star not earned, an empty segment
  // Symbols paint their holes in this colour, so it has to stay close to the dark plates for them
  // to pass as holes.
  static constexpr Color ink = rgb(0x0E121A);
  // Toasts mix their accent into this for the plate, and the loading sheet ends in it.
  static constexpr Color night = rgb(0x06080C);

  // Easy, hard, very hard.
  static constexpr Color difficulty[3] = {rgb(0x46C378), rgb(0xEBAF46), rgb(0xDC5050)};

  // Faces of plates and buttons.
  static constexpr Paint panel_face = Paint::vertical(rgb(0x222A3A), rgb(0x0E121A));
  static constexpr Paint block_face = Paint::vertical(rgb(0x121722), rgb(0x0A0D14));
  static constexpr Paint steel_face = Paint::vertical(rgb(0x414C60), rgb(0x202838));
  static constexpr Paint raised_face = Paint::vertical(rgb(0x364056), rgb(0x141A26));
  static constexpr Paint grey_face = Paint::vertical(rgb(0x2E3646), rgb(0x222836));
  static constexpr Paint gold_face = Paint::vertical(gold, rgb(0xC8942A));
  static constexpr Paint orange_face = Paint::vertical(orange, rgb(0xBE6E14));
  static constexpr Paint green_face = Paint::vertical(rgb(0x5ED68C), rgb(0x269854));
  static constexpr Paint blue_face = Paint::vertical(rgb(0x5AAAFF), rgb(0x1E64BE));
  static constexpr Paint red_face = Paint::vertical(rgb(0xE86060), rgb(0x962D2D));
};

}  // namespace parvaz
