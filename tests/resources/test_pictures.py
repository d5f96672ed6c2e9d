"""Holds the built pictures against the game's content, and the picture build against bad sources."""

import re
import shutil
import sys
import unittest

from PIL import Image

import drawing
import layout
from playing import RESOURCES, run, temporary_folder

PROJECT = drawing.RESOURCES.parent
LEVELS = range(1, 11)
BAR_BUTTONS = {"hint_btn": (92.7, 82.5), "pause_btn": (658, 65), "level_sound_btn": (968, 65),
               "level_sound_off_btn": (968, 65)}
BUTTONS = (*BAR_BUTTONS, "main_play", "main_sound_btn", "main_sound_off_btn", "level_screen_next",
           "level_screen_prev", "pause_play", "pause_home", "pause_restart", "game_over_home",
           "game_over_replay", "complete_home", "complete_reply", "complete_next")


def picture(name):
    with Image.open(RESOURCES / f"{name}.png") as opened:
        return opened.copy()


class BuiltPictures(unittest.TestCase):
    def test_every_file_that_the_code_spells_out_is_there(self):
        code = "".join(file.read_text() for folder in ("app", "menus", "levels")
                       for file in (PROJECT / folder).glob("*.cpp"))
        names = set(re.findall(r'"([^"%\n]+\.(?:png|mp3|ttf|plist))"', code))
        self.assertIn("Level fail.mp3", names)
        self.assertEqual({name for name in names if not (RESOURCES / name).is_file()}, set())

    def test_every_level_keeps_the_rules_of_size_overlap_and_edges(self):
        for level in LEVELS:
            with self.subTest(level=level):
                self.assertEqual(layout.broken_rules(RESOURCES, level), [])
                self.assertEqual(picture(f"BG{level}").size, (1024, 768))
                width, height = picture(f"level{level}_screen").size
                self.assertTrue(width <= 400 and height <= 300)

    def test_buttons_are_large_enough_and_those_on_the_bar_lie_inside_its_box(self):
        self.assertEqual([name for name in BUTTONS if min(picture(name).size) < 104], [])
        bar = picture("level_bar")
        self.assertEqual(bar.size, (1024, 184))
        self.assertGreaterEqual(bar.getchannel("A").getbbox()[1], 184 - 140)
        for name, (x, y) in BAR_BUTTONS.items():
            width, height = picture(name).size
            self.assertTrue(width / 2 <= x <= 1024 - width / 2 and height / 2 <= y <= 184 - height / 2,
                            name)

    def test_the_cool_down_frames_match_the_button_and_the_last_lets_it_show(self):
        frames = [picture(f"Anim_0{number}") for number in range(1, 10)]
        self.assertEqual({frame.size for frame in frames}, {picture("hint_btn").size})
        self.assertEqual(frames[-1].getpixel((frames[-1].width // 2, frames[-1].height // 2))[3], 0)

    def test_the_folder_is_under_25_mb(self):
        self.assertLess(sum(file.stat().st_size for file in RESOURCES.iterdir()), 25_000_000)


class BadSources(unittest.TestCase):
    def test_the_build_stops_and_names_the_file(self):
        copy = temporary_folder(self)
        for folder in ("resources", "levels"):
            shutil.copytree(PROJECT / folder, copy / folder)
        scene, blank = copy / "resources/scenes/scene_1.svg", copy / "blank.svg"
        scene.write_text(scene.read_text().replace('id="object-7"', ""))
        blank.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>')

        for tool, arguments, complaint in (
                ("build_scene.py", ["1", copy], "scene_1.svg: .*object-7"),
                ("build_picture.py", [blank, copy / "blank.png"], "blank.svg: .*blank")):
            result = run([sys.executable, copy / "resources/tools" / tool, *arguments])
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, complaint)


if __name__ == "__main__":
    unittest.main()
