"""The paints and outlined parts from which the bombs and missiles of both sides are drawn."""

OUTLINE = 'stroke="#1c2535" stroke-width="1.1" stroke-linejoin="round"'
SEAM = 'fill="none" stroke="#1c2535" stroke-width=".8" opacity=".4"'
# Top to bottom: edge light, highlight, body, shadow, light bounced from below.
PAINTS = {
    "bone": ("#d9d6c8", "#fbf9f0", "#d5d0bd", "#8f8b7c", "#aca794"),
    "sand": ("#cdb783", "#ead9a8", "#bfa46c", "#7f6a41", "#9a8354"),
    "olive": ("#77804f", "#9ba46c", "#687143", "#3d4428", "#515a35"),
    "red": ("#d4483a", "#f2806c", "#c8362e", "#7f1e1b", "#9c2b25"),
    "steel": ("#636b75", "#8b949e", "#4f565f", "#2b3037", "#3c424a"),
    "white": ("#dbe3ec", "#ffffff", "#dde4ec", "#8f9cad", "#b0bccb"),
    "slate": ("#56677e", "#8b9db4", "#4a5a70", "#273243", "#384559"),
    "blue": ("#3c86d8", "#80bcf8", "#2e74c8", "#1a4279", "#22559a"),
    "yellow": ("#f0c23c", "#ffe88c", "#ebb62a", "#a07414", "#c0901e"),
}
DEFS = "".join(
    f'<linearGradient id="{name}" x2="0" y2="1">'
    + "".join(f'<stop offset="{at}" stop-color="{color}"/>' for at, color in zip((0, 0.2, 0.5, 0.85, 1), colors))
    + "</linearGradient>" for name, colors in PAINTS.items())


def part(path, paint):
    return f'<path d="{path}" fill="url(#{paint})" {OUTLINE}/>'


def block(x, y, width, height, paint, rounding=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{rounding}" fill="url(#{paint})" {OUTLINE}/>'
