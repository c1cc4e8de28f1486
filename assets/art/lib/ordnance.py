"""The outlined parts from which the bombs and missiles of both sides are drawn."""

from insignia import INK
from paints import OUTLINE, shaded

SEAM = f'fill="none" stroke="{INK}" stroke-width=".8" opacity=".4"'
DEFS = "".join(shaded(paint, paint, "tube") for paint in ("bone", "sand", "olive", "red", "steel", "white", "slate", "blue", "yellow"))


def part(path, paint):
    return f'<path d="{path}" fill="url(#{paint})" {OUTLINE}/>'


def block(x, y, width, height, paint, rounding=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{rounding}" fill="url(#{paint})" {OUTLINE}/>'


# ---- Outlines for a missile that lies along the x axis, nose to the right ----


def swept_fins(x, chord, span):
    """A pair whose trailing edge is at `x`."""
    shoulder = x + chord * 0.3
    return f"M{x + chord} 0L{shoulder:.1f} {-span}H{x - 1}L{x + 1} 0L{x - 1} {span}H{shoulder:.1f}Z"


def nose_cone(neck, tip, radius):
    return f"M{neck} {-radius}Q{tip - radius} {-radius * 0.8} {tip} 0Q{tip - radius} {radius * 0.8} {neck} {radius}Z"
