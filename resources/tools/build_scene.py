"""Cuts a level's pictures from its scene: build_scene.py LEVEL OUTPUT_FOLDER

The scene is rendered without its objects, which gives the background, and with them. An object's
picture is whatever turns the first into the second, so it has the scene's own light and shadow.
"""

import base64
import copy
import io
import math
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

import drawing
import layout
from drawing import SourceError, tag

BLEED = 16  # Rendered beyond the screen, or a prop that crosses its edge would be shaded along the cut.
SHADOW_MARGIN = 4  # Room in an object's picture around the drawing.
SHEET_CELL, SHEET_COLUMNS = 200, 5  # Objects are rendered side by side, one in each cell.
ICON_ZOOM = 2
ICON_DRAWING = 84  # The longer side of the drawing in an icon.


def source_of(level):
    return drawing.RESOURCES / "scenes" / f"scene_{level}.svg"


def find(root, name):
    element = root.find(f".//*[@id='{name}']")
    if element is None:
        raise SourceError(f'there is no element with the id "{name}"')
    return element


def find_object(scene, number):
    return find(scene, f"object-{number}")


def render_with(scene, numbers):
    """The lit scene with only those objects in it."""
    scene = copy.deepcopy(scene)
    for number in set(layout.OBJECTS) - set(numbers):
        find_object(scene, number).set("display", "none")
    width, height = layout.WIDTH + 2 * BLEED, layout.HEIGHT + 2 * BLEED
    scene.attrib.update(width=str(width), height=str(height),
                        viewBox=f"{-BLEED} {-BLEED} {width} {height}")
    return drawing.render(scene).convert("RGB").crop((BLEED, BLEED, width - BLEED, height - BLEED))


def render_sheet(scene, contents, zoom=1):
    """Renders each of `contents` alone and unlit, with its origin in the middle of a square."""
    rows = math.ceil(len(contents) / SHEET_COLUMNS)
    sheet = ET.Element(tag("svg"), width=str(SHEET_COLUMNS * SHEET_CELL),
                       height=str(rows * SHEET_CELL))
    sheet.extend(scene.findall(tag("defs")))
    corners = [(index % SHEET_COLUMNS * SHEET_CELL, index // SHEET_COLUMNS * SHEET_CELL)
               for index in range(len(contents))]
    for (x, y), content in zip(corners, contents):
        middle = f"translate({x + SHEET_CELL // 2} {y + SHEET_CELL // 2})"
        cell = ET.SubElement(sheet, tag("g"), {"class": "ink", "transform": middle})
        ET.SubElement(cell, tag("g"), filter="url(#finish)").append(content)
    picture = drawing.render(sheet, zoom)
    return [picture.crop([zoom * edge for edge in (x, y, x + SHEET_CELL, y + SHEET_CELL)])
            for x, y in corners]


def render_masks(scene, points):
    """Each object's alpha, shadow included, in a square around its point."""
    contents = []
    for number, (x, y) in points.items():
        centred = ET.Element(tag("g"), transform=f"translate({-round(x)} {-round(y)})")
        centred.append(find_object(scene, number))
        contents.append(centred)
    return {number: cell.getchannel("A")
            for number, cell in zip(points, render_sheet(scene, contents))}


def half_extents(number, mask):
    """Half the width and height of the smallest box, centred on the point, that holds the object."""
    bounds = layout.solid(mask).getbbox()
    if bounds is None:
        raise SourceError(f"object-{number} is blank, or is not at its point")
    left, top, right, bottom = (edge - SHEET_CELL // 2 for edge in bounds)
    return [max(max(-low, high) + SHADOW_MARGIN, layout.MIN_BOX // 2)
            for low, high in ((left, right), (top, bottom))]


def fade_edges(mask):
    """Lets a shadow die away where the box cuts it."""
    fade = Image.new("L", mask.size, 255)
    for inset, value in enumerate((50, 140, 210)):
        ImageDraw.Draw(fade).rectangle(
            (inset, inset, mask.width - 1 - inset, mask.height - 1 - inset), outline=value)
    return ImageChops.multiply(mask, fade)


def unblend(lit, background, mask, opacity):
    """The colours that give `lit` when drawn over `background` through `mask` at `opacity`."""
    def colour(wanted, behind, alpha):
        cover = alpha / 255 * opacity
        if alpha < 4:
            return (0, 0, 0)
        return tuple(min(255, max(0, round((w - (1 - cover) * b) / cover)))
                     for w, b in zip(wanted, behind))

    picture = Image.new("RGB", mask.size)
    picture.putdata(list(map(colour, lit.getdata(), background.getdata(), mask.getdata())))
    return picture


def cut_object(number, point, lit, background, mask):
    half_width, half_height = half_extents(number, mask)

    def crop(picture, x, y):
        return picture.crop((x - half_width, y - half_height, x + half_width, y + half_height))

    x, y = (round(coordinate) for coordinate in point)
    mask = crop(mask, SHEET_CELL // 2, SHEET_CELL // 2)
    picture = unblend(crop(lit, x, y), crop(background, x, y), mask, layout.opacity_of(number))
    picture.putalpha(fade_edges(mask))
    # An object that the game shrinks is stored that much larger, so that it lands as it was drawn.
    stored_size = [round(side / layout.scale_of(number)) for side in picture.size]
    return picture.resize(stored_size, Image.LANCZOS)


def cut_objects(scene, points, background):
    masks = render_masks(scene, points)
    # An object that lies over another is rendered apart from it: either may be found first.
    lower = [n for n in points if points[n] not in [points[earlier] for earlier in range(1, n)]]
    upper = [n for n in points if n not in lower]
    pictures = {}
    for numbers in filter(None, (lower, upper)):
        lit = render_with(scene, numbers)
        for number in numbers:
            pictures[number] = cut_object(number, points[number], lit, background, masks[number])
    return pictures


def cut_icons(scene):
    upright = [copy.copy(find_object(scene, number)) for number in layout.OBJECTS]
    for use in upright:
        use.attrib = {name: value for name, value in use.attrib.items()
                      if name not in ("transform", "x", "y")}
    icons = {}
    for number, cell in zip(layout.OBJECTS, render_sheet(scene, upright, ICON_ZOOM)):
        bounds = layout.solid(cell.getchannel("A")).getbbox()
        if bounds is None:
            raise SourceError(f"object-{number} is not drawn around its own origin")
        left, top, right, bottom = bounds
        reach = max(right - left, bottom - top) * layout.MAX_ICON / ICON_DRAWING / 2
        x, y = (left + right) / 2, (top + bottom) / 2
        square = cell.crop([round(edge) for edge in (x - reach, y - reach, x + reach, y + reach)])
        icons[number] = square.resize((layout.MAX_ICON, layout.MAX_ICON), Image.LANCZOS)
        icons[number].putalpha(fade_edges(icons[number].getchannel("A")))
    return icons


def frame_level_picture(level, name, background):
    frame = drawing.load(drawing.RESOURCES / "scenes" / "level_picture.svg")
    view = find(frame, "view")
    width = int(view.get("width"))
    small = background.resize((width, width * layout.HEIGHT // layout.WIDTH), Image.LANCZOS)
    encoded = io.BytesIO()
    small.save(encoded, "PNG")
    view.set("href", "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode())
    for text in frame.iter(tag("text")):
        text.text = text.text.format(number=level, name=name)
    return drawing.render(frame)


def build(level, folder):
    scene = drawing.load(source_of(level))
    background = render_with(scene, [])
    pictures = {
        f"BG{level}.png": background,
        f"level{level}_screen.png":
            frame_level_picture(level, scene.findtext(tag("title")), background),
    }
    for number, picture in cut_objects(scene, layout.object_points(level), background).items():
        pictures[layout.object_file(level, number)] = picture
    for number, picture in cut_icons(scene).items():
        pictures[layout.icon_file(level, number)] = picture
    for name, picture in pictures.items():
        drawing.save(picture, folder / name)


if __name__ == "__main__":
    with drawing.reporting(source_of(sys.argv[1])):
        build(int(sys.argv[1]), Path(sys.argv[2]))
