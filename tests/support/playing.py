"""What the script tests share: where the build is, and how to play the game through a host."""

import json
import os
import re
import subprocess
import tempfile
from pathlib import Path

import layout

BUILD = Path(os.environ["MOSS_BUILD"])
RESOURCES = Path(os.environ["MOSS_RESOURCES"])
REPLAY = [BUILD / "moss-lantern-replay", "--resources", RESOURCES]


def temporary_folder(test):
    return Path(test.enterContext(tempfile.TemporaryDirectory()))


def save_text(levels):
    return "".join(f"get_LVL{level}_UNLOCK=1\n" for level in levels)


def saved_levels(data_dir):
    save = data_dir / "save.txt"
    text = save.read_text() if save.exists() else ""
    return {int(level) for level in re.findall(r"^get_LVL(\d+)_UNLOCK=1$", text, re.MULTILINE)}


def run(command, script="", **options):
    return subprocess.run(command, input=script, capture_output=True, text=True, errors="replace",
                          timeout=300, check=False, **options)


def dumps(output):
    return [json.loads(line[5:]) for line in output.splitlines() if line.startswith("dump ")]


class Script:
    """Builds a script from points of the 1024 x 768 design, with y counted from the top."""

    def __init__(self, width=1024, height=768):
        self.scale = (width / 1024, height / 768)
        self.text = ""

    def add(self, line):
        self.text += line + "\n"
        return self

    def tap(self, x, y, then_wait=0):
        return self.add(f"tap {x * self.scale[0]} {y * self.scale[1]}").add(f"wait {then_wait}")

    def open_level_selection(self):
        return self.add("wait 2.5").tap(740, 503, 1)

    def open_first_level(self):
        return self.open_level_selection().tap(280, 428, 1)

    def win(self, level, seconds_per_find=0):
        for point in layout.object_points(level).values():
            self.tap(*point, seconds_per_find)
        return self.add("wait 0.5")

    def next_level(self):
        return self.tap(710, 468, 0.5)

    def replay_level(self):
        return self.tap(512, 468, 1)
