"""Sets a finished picture back from the battle, as if more air lay before it. Its outline, and so its mask, stays as it was."""

from vista import channels

PALE_AIR = "#DCD8D4"  # for what all landscapes share; the game tints it with the hour's light


def veiled(body, color, share):
    """`body` with `share` of `color` mixed into all its colours."""
    funcs = "".join(f'<feFunc{name} type="linear" slope="{1 - share:.3f}" intercept="{share * level / 255:.3f}"/>'
                    for name, level in zip("RGB", channels(color)))
    return (f'<filter id="veil" color-interpolation-filters="sRGB"><feComponentTransfer>{funcs}</feComponentTransfer></filter>'
            f'<g filter="url(#veil)">{body}</g>')


def decoration(document):
    """A whole SVG document of something that is only there for its looks."""
    opening, rest = document.split(">", 1)
    return f"{opening}>{veiled(rest.rsplit('</svg>', 1)[0], PALE_AIR, 0.24)}</svg>\n"
