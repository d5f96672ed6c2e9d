"""Renders one SVG source to a PNG: build_picture.py SOURCE.svg PICTURE.png"""

import sys

import drawing

if __name__ == "__main__":
    source, picture = sys.argv[1:]
    with drawing.reporting(source):
        drawing.save(drawing.render(drawing.load(source)), picture)
