"""Book-keeping for generators: writes a family's SVG sources and the manifest that lists them."""

import json
import sys
from pathlib import Path


def svg(width, height, body, left=0, top=0):
    """A whole SVG document round `body`, which is text or a list of texts."""
    if not isinstance(body, str):
        body = "\n".join(body)
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left:g} {top:g} {width:g} {height:g}">\n{body}\n</svg>\n'


def _toml(value):
    if isinstance(value, dict):
        return "{ " + ", ".join(f"{key} = {_toml(item)}" for key, item in value.items()) + " }"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(_toml(item) for item in value) + "]"
    return json.dumps(value, ensure_ascii=False)


class Family:
    """Collects sprites into the folder named on the command line. Keywords are manifest keys."""

    def __init__(self, **defaults):
        self.folder = Path(sys.argv[1])
        self.folder.mkdir(parents=True, exist_ok=True)
        self.tables = [("defaults", defaults)]

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure is None:
            self._write_manifest()

    def write(self, file_name, text):
        """Writes a source without declaring a sprite, and returns its name."""
        (self.folder / file_name).write_text(text, encoding="utf-8")
        return file_name

    def declare(self, name, **keys):
        """Declares a sprite whose sources exist already."""
        self.tables.append((f'sprites."{name}"', keys))

    def sprite(self, name, frames, **keys):
        """Declares a sprite from one SVG document, or from a list of them with one for each frame."""
        if isinstance(frames, str):
            sources = self.write(f"{name}.svg", frames)
        else:
            sources = [self.write(f"{name}.{index}.svg", frame) for index, frame in enumerate(frames)]
        self.declare(name, svg=sources, **keys)

    def _write_manifest(self):
        lines = []
        for title, keys in self.tables:
            lines += [f"[{title}]", *(f"{key} = {_toml(value)}" for key, value in keys.items()), ""]
        self.write("manifest.toml", "\n".join(lines))
