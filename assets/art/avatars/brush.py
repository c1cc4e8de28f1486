"""How the portraits are painted. A portrait is 200 units square about (0, 0), lit from the upper left."""

from marks import INK, flat
from vista import blend

OUTLINE = f'stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"'


def lighter(color, share=0.3):
    return blend(color, "#FFFFFF", share)


def darker(color, share=0.3):
    return blend(color, "#141428", share)


def oval(x, y, across, down=None):
    down = down or across
    return f"M{x - across} {y}a{across} {down} 0 1 0 {2 * across} 0a{across} {down} 0 1 0 {-2 * across} 0Z"


class Brush:
    """Keeps the gradients and clips of one picture."""

    def __init__(self):
        self.definitions = []

    def _define(self, element, body, attributes=""):
        name = f"d{len(self.definitions)}"
        self.definitions.append(f'<{element} id="{name}" {attributes}>{body}</{element}>')
        return f"url(#{name})"

    def gradient(self, *colors, slant=0.35):
        stops = "".join(f'<stop offset="{i / (len(colors) - 1):.2f}" stop-color="{color}"/>' for i, color in enumerate(colors))
        return self._define("linearGradient", stops, f'x2="{slant}" y2="1"')

    def solid(self, path, color, gloss=0.25):
        """An outlined, rounded thing."""
        fill = self.gradient(lighter(color, gloss), color, darker(color, 0.32))
        return f'<path d="{path}" fill="{fill}" {OUTLINE}/>'

    def within(self, path, body):
        clip = self._define("clipPath", f'<path d="{path}"/>')
        return f'<g clip-path="{clip}">{body}</g>'

    def glass(self, path, color, top, bottom):
        """A visor or lens between two heights, with the sky and two streaks of light in it."""
        fill = self.gradient(darker(color, 0.65), color, lighter(color, 0.45), slant=0)
        streaks = f"M-20 {top}h11L-24 {bottom}h-11ZM-5 {top}h4L-16 {bottom}h-4ZM26 {top}h7L20 {bottom}h-7Z"
        return f'<path d="{path}" fill="{fill}" {OUTLINE}/>' + self.within(path, flat(streaks, "#fff", 0.3))

    def defs(self):
        return f'<defs>{"".join(self.definitions)}</defs>'
