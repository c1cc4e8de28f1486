"""The invented signs of the two sides, as everything from a jet to a bunker bears them. They look the same with y up or down."""

INK = "#1c2535"
WHITE = "#f4efe6"
RED = "#d9382b"
BLUE = "#2470d0"


def _polygon(x, y, size, corners, style):
    points = " ".join(f"{x + size * dx:.2f},{y + size * dy:.2f}" for dx, dy in corners)
    return f'<polygon points="{points}" {style}/>'


def lozenge(x, y, size):
    """The enemy's: a black lozenge on a red one. `size` is half its height."""
    corners = ((-1.2, 0), (0, 1), (1.2, 0), (0, -1))
    return (_polygon(x, y, size, corners, f'fill="{RED}" stroke="{WHITE}" stroke-width="{size / 6:.2f}"')
            + _polygon(x, y, size * 0.42, corners, f'fill="{INK}" stroke="none"'))


def swift(x, y, size):
    """Ours: a white swift on a blue disc of that radius."""
    return (f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{size:.2f}" fill="{BLUE}" stroke="{WHITE}" stroke-width="{size / 4:.2f}"/>'
            + _polygon(x, y, size, ((-0.68, 0), (0.5, 0.58), (0.12, 0), (0.5, -0.58)), f'fill="{WHITE}" stroke="none"'))
