"""Plain SVG marks, in any colour, that hand-drawn figures and icons are made of."""

INK = "#1C2535"


def flat(path, color, opacity=1):
    return f'<path d="{path}" fill="{color}" opacity="{opacity}"/>'


def line(path, color=INK, width=1.6, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def placed(body, x=0, y=0, angle=0, size=1):
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({size})">{body}</g>'


def both_sides(body):
    """`body` and its mirror image about x = 0."""
    return f'{body}<g transform="scale(-1 1)">{body}</g>'


def even_gradient(name, *colors, slant=0):
    """Downward through evenly spaced colours; `slant` leans it to the right."""
    stops = "".join(f'<stop offset="{i / (len(colors) - 1):.2f}" stop-color="{color}"/>' for i, color in enumerate(colors))
    return f'<linearGradient id="{name}" x2="{slant}" y2="1">{stops}</linearGradient>'
