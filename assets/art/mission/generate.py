"""The ejection, the red veil of low health, and the tutorial's guide."""

import ejection
import guide
from family import Family, svg


def red_veil():
    """Clear in the middle and red at the edges. It is stretched over the whole screen."""
    stops = [(0.5, "#C80A0A", 0), (0.68, "#C80A0A", 0.14), (0.85, "#A80404", 0.45), (1, "#5A0000", 0.85)]
    blend = "".join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity}"/>' for at, color, opacity in stops)
    return svg(900, 506, f'<radialGradient id="veil" r="0.72">{blend}</radialGradient><rect width="900" height="506" fill="url(#veil)"/>')


with Family() as family:
    family.sprite("ejection", ejection.frames(), origin=[0, 0], density=2, mask="full")
    family.sprite("bould_efict_sp", red_veil(), density=0.5, mask="full")
    family.sprite("tutorial_guide", guide.frames(), origin="bottom", density=1.25, group="tutorial", mask="full")
