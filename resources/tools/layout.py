"""Where the game puts a level's objects, and the rules that their pictures must keep."""

import itertools
import re

from PIL import Image, ImageChops

from drawing import RESOURCES, SourceError

WIDTH, HEIGHT = 1024, 768
BAR_TOP = HEIGHT - 140
OBJECTS = range(1, 16)
MIN_BOX, MAX_BOX = 48, 120
MIN_DRAWING = 40
MAX_ICON = 96
SOLID_ALPHA = 160  # More than any shadow has.


def scale_of(number):
    return 0.9 if number == 5 else 1.0


def opacity_of(number):
    return 200 / 255 if number in (1, 7) else 1.0


def object_file(level, number):
    return f"level_{level}_big_obj_{number}.png"


def icon_file(level, number):
    return f"level_{level}_small_obj_{number}.png"


def object_points(level):
    """The points from the level's own source, by object number, with y counted from the top."""
    source = RESOURCES.parent / "levels" / f"level_screen_{level}.cpp"
    pairs = re.findall(r"\{(\d+\.\d+), (\d+\.\d+)\}", source.read_text())
    if len(pairs) != len(OBJECTS):
        raise SourceError(f"{source.name} holds {len(pairs)} object points")
    return {number: (float(x), HEIGHT - float(y)) for number, (x, y) in zip(OBJECTS, pairs)}


def solid(alpha):
    """The drawing proper, without its shadow, as a black and white mask."""
    return alpha.point(lambda value: 255 if value >= SOLID_ALPHA else 0)


def _area(mask):
    return mask.histogram()[255]


class PlacedObject:
    """A built object picture as the game shows it on a 1024 x 768 screen."""

    def __init__(self, folder, level, number, point):
        self.number, self.point = number, point
        picture = Image.open(folder / object_file(level, number)).convert("RGBA")
        self.file_size = picture.size
        width, height = (side * scale_of(number) for side in picture.size)
        x, y = point
        self.box = (x - width / 2, y - height / 2, x + width / 2, y + height / 2)
        self.corner = (round(self.box[0]), round(self.box[1]))
        self.picture = picture.resize((round(width), round(height)), Image.BILINEAR)
        self.body = Image.new("L", (WIDTH, HEIGHT))
        self.body.paste(solid(self.picture.getchannel("A")), self.corner)

    def faults(self):
        if not all(MIN_BOX <= side <= MAX_BOX for side in self.file_size):
            yield f"its picture is {self.file_size}, not {MIN_BOX} to {MAX_BOX} each way"
        left, top, right, bottom = self.body.getbbox() or (0, 0, 0, 0)
        if max(right - left, bottom - top) < MIN_DRAWING:
            yield f"its drawing is shorter than {MIN_DRAWING}"
        if left <= 0 or top <= 0 or right >= WIDTH or bottom > BAR_TOP:
            yield "its drawing reaches the screen's edge or the bar"

    def faults_under(self, upper):
        """What is wrong between this object and a later one, which is drawn above it."""
        if self.point != upper.point:
            a, b = self.box, upper.box
            if a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]:
                yield f"its box overlaps that of object {upper.number}"
            return
        if 2 * _area(ImageChops.subtract(self.body, upper.body)) < _area(self.body):
            yield f"object {upper.number} covers more than half of it"
        wanted_at_once = (self.number - 1) // 3 == (upper.number - 1) // 3
        in_my_box = upper.body.crop([round(edge) for edge in self.box])
        if wanted_at_once and 2 * _area(in_my_box) > _area(upper.body):
            yield f"more than half of object {upper.number} lies in its box"


def placed_objects(folder, level):
    return [PlacedObject(folder, level, *entry) for entry in object_points(level).items()]


def broken_rules(folder, level):
    """One line for each rule that the level's built pictures break."""
    objects = placed_objects(folder, level)
    faults = [(one.number, fault) for one in objects for fault in one.faults()]
    faults += [(lower.number, fault) for lower, upper in itertools.combinations(objects, 2)
               for fault in lower.faults_under(upper)]
    faults += [(number, f"its icon is larger than {MAX_ICON}") for number in OBJECTS
               if max(Image.open(folder / icon_file(level, number)).size) > MAX_ICON]
    return [f"level {level}, object {number}: {fault}" for number, fault in faults]
