"""For whoever draws a scene: preview_scene.py LEVEL FOLDER

Builds the level into FOLDER/built, prints its counts and the rules that it breaks, and writes
  whole.png, empty.png, wide.png   as in play, with every object gone, and at 16:9
  boxes.png                        with the objects' points and touch boxes
  icons.png                        the fifteen icons
  zoom_1.png to zoom_4.png         the quarters at twice the size
"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

import build_scene
import drawing
import layout


def compose(background, objects):
    whole = background.copy()
    for one in objects:
        alpha = one.picture.getchannel("A").point(lambda a: a * layout.opacity_of(one.number))
        whole.paste(one.picture, one.corner, alpha)
    return whole


def mark_boxes(whole, objects):
    marked = whole.copy()
    pen = ImageDraw.Draw(marked)
    pen.line((0, layout.BAR_TOP, layout.WIDTH, layout.BAR_TOP), fill="cyan")
    for one in objects:
        x, y = one.point
        pen.rectangle(one.box, outline="cyan")
        pen.ellipse((x - 2, y - 2, x + 2, y + 2), fill="red")
        pen.text((one.box[0] + 3, one.box[1] + 1), str(one.number), fill="white")
    return marked


def icon_sheet(built, level):
    cell = layout.MAX_ICON + 24
    sheet = Image.new("RGB", (5 * cell, 3 * cell), "#dcc9a0")
    for index, number in enumerate(layout.OBJECTS):
        icon = Image.open(built / layout.icon_file(level, number))
        x, y = index % 5 * cell, index // 5 * cell
        sheet.paste(icon, (x + 12, y + 12), icon)
        ImageDraw.Draw(sheet).text((x + 3, y + 3), str(number), fill="black")
    return sheet


def print_counts(level):
    props = [prop for _, prop in drawing.props_of(drawing.parse(build_scene.source_of(level)))
             if not prop.get("id", "").startswith("object-")]
    kinds = {prop.get("href") for prop in props} - {None}
    print(f"level {level}: {len(props)} props of {len(kinds)} kinds, besides the objects")


def preview(level, folder):
    built = folder / "built"
    built.mkdir(parents=True, exist_ok=True)
    build_scene.build(level, built)
    objects = layout.placed_objects(built, level)
    empty = Image.open(built / f"BG{level}.png")
    whole = compose(empty, objects)
    views = {"whole": whole, "empty": empty, "wide": whole.resize((1920, 1080), Image.BILINEAR),
             "boxes": mark_boxes(whole, objects), "icons": icon_sheet(built, level)}
    for index, (x, y) in enumerate(((0, 0), (484, 0), (0, 290), (484, 290)), 1):
        views[f"zoom_{index}"] = whole.crop((x, y, x + 540, y + 350)).resize((1080, 700))
    for name, view in views.items():
        view.save(folder / f"{name}.png")
    print_counts(level)
    print("boxes:", ", ".join("{}: {}x{}".format(one.number, *one.file_size) for one in objects))
    print("\n".join(layout.broken_rules(built, level)) or "no rule is broken")


if __name__ == "__main__":
    with drawing.reporting(build_scene.source_of(sys.argv[1])):
        preview(int(sys.argv[1]), Path(sys.argv[2]))
