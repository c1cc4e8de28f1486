"""The ejection, the red veil of low health, the older video button, and the tutorial's guide."""

import ejection
import guide
from family import Family, svg
from icon_kit import disc, icon, solid


def red_veil():
    """Clear in the middle and red at the edges. It is stretched over the whole screen."""
    stops = [(0.5, "#C80A0A", 0), (0.68, "#C80A0A", 0.14), (0.85, "#A80404", 0.45), (1, "#5A0000", 0.85)]
    blend = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>' for at, color, opacity in stops)
    return svg(900, 506, f'<radialGradient id="veil" r="0.72">{blend}</radialGradient><rect width="900" height="506" fill="url(#veil)"/>')


def video_button():
    """A screen with a play triangle, on a gold-rimmed disc."""
    return icon(disc(48, 48, 45, "gold") + disc(48, 48, 38, "steel")
                + solid("M26 28 H70 Q75 28 75 33 V63 Q75 68 70 68 H26 Q21 68 21 63 V33 Q21 28 26 28Z", "blue")
                + solid("M40 35 L62 48 L40 61Z", "silver"))


with Family() as family:
    family.sprite("ejection", ejection.frames(), origin=[0, 0], density=2, mask="full")
    family.sprite("bould_efict_sp", red_veil(), density=0.5, mask="full")
    family.sprite("Promotional_Videos_sp1", video_button(), density=2, mask="full")
    family.sprite("tutorial_guide", guide.frames(), origin="bottom", density=1.25, group="tutorial", mask="full")
