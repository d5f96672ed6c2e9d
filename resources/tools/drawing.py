"""Loads our SVG sources, with the shared definitions merged in, and renders them."""

import io
import os
import subprocess
import sys
import xml.etree.ElementTree as ET
from contextlib import contextmanager
from pathlib import Path

from PIL import Image

RESOURCES = Path(__file__).resolve().parent.parent
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)

# The renderer takes a fresh canvas for every filter step. Letting the allocator keep and reuse them
# renders a scene in 1.3 s instead of 11. The build runs many renderers, so each gets one thread.
RENDERER_ENVIRONMENT = {**os.environ, "MALLOC_MMAP_THRESHOLD_": "33000000",
                        "MALLOC_TRIM_THRESHOLD_": "2000000000", "RAYON_NUM_THREADS": "1"}


class SourceError(Exception):
    """Something is wrong with a source; the message says what."""


@contextmanager
def reporting(source):
    """Turns a SourceError into one line that names the file, and a failed exit."""
    try:
        yield
    except SourceError as error:
        sys.exit(f"{source}: {error}")


def tag(name):
    return f"{{{SVG}}}{name}"


def parse(path):
    try:
        return ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise SourceError(f"cannot read {Path(path).name}: {error}") from error


def load(path):
    """The drawing at `path`, ready to render.

    Its root names the files of resources/shared that it draws on: data-uses="style props".
    """
    root = parse(path)
    for index, name in enumerate(root.get("data-uses", "").split()):
        shared = ET.Element(tag("defs"))
        shared.extend(parse(RESOURCES / "shared" / f"{name}.svg"))
        root.insert(index, shared)
    _check_references(root)
    _finish_props(root)
    return root


def props_of(root):
    """Every child of a class="props" group, with that group."""
    return [(group, prop) for group in root.iter(tag("g"))
            if "props" in group.get("class", "").split() for prop in group]


def _finish_props(root):
    # The filter goes on a wrapper, so that light and shadow do not turn or flip with the prop.
    for group, prop in props_of(root):
        wrapper = ET.Element(tag("g"), filter="url(#finish)")
        group[list(group).index(prop)] = wrapper
        wrapper.append(prop)


def _check_references(root):
    # The renderer passes over both mistakes in silence.
    known = set()
    for name in (element.get("id") for element in root.iter() if "id" in element.attrib):
        if name in known:
            raise SourceError(f'the id "{name}" is defined twice')
        known.add(name)
    for element in root.iter():
        for attribute, value in element.attrib.items():
            if (attribute == "href" and value.startswith("#")) or value.startswith("url(#"):
                name = value.removeprefix("url(").strip("#)")
                if name not in known:
                    raise SourceError(f'"{name}" is used but not defined')


def render(root, zoom=1):
    result = subprocess.run(["rsvg-convert", "--zoom", str(zoom)], input=ET.tostring(root),
                            env=RENDERER_ENVIRONMENT, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def save(picture, path):
    """Writes a PNG, without an alpha channel if it has no use for one. Refuses a blank picture."""
    picture = picture.convert("RGBA")
    lowest_alpha, highest_alpha = picture.getchannel("A").getextrema()
    if highest_alpha == 0 or picture.getcolors(1):
        raise SourceError(f"{Path(path).name} comes out blank")
    (picture.convert("RGB") if lowest_alpha == 255 else picture).save(path)
