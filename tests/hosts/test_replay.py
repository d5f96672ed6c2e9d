"""The replay host, and the whole game played through it."""

import unittest

from PIL import Image, ImageChops, ImageStat

from playing import REPLAY, RESOURCES, Script, dumps, run, temporary_folder


class WholeGame(unittest.TestCase):
    def test_ten_levels_from_an_empty_save_and_all_open_in_a_new_process(self):
        for width, height in ((1024, 768), (1920, 1080)):
            with self.subTest(width=width):
                command = [*REPLAY, "--screen", f"{width}x{height}",
                           "--data-dir", temporary_folder(self) / "new"]
                script = Script(width, height).open_first_level()
                for level in range(1, 11):
                    script.win(level, seconds_per_find=0.4).add("dump").next_level()
                result = run(command, script.add("dump").text)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertNotIn("cannot load", result.stdout)

                *levels, selection = ([node["name"] for node in dump["nodes"]]
                                      for dump in dumps(result.stdout))
                self.assertEqual([(names[0], names[-2]) for names in levels],
                                 [(f"BG{level}.png", "150") for level in range(1, 11)])
                self.assertEqual(selection[0], "level_screen_bg.png")

                again = run(command, Script(width, height).open_level_selection().add("dump").text)
                self.assertEqual(again.stdout.splitlines()[:10], ["log native_start"] + ["log 1"] * 9)
                self.assertEqual([node["visible"] for node in dumps(again.stdout)[0]["nodes"]
                                  if node["name"] == "lock.png"], [False] * 9)


class Host(unittest.TestCase):
    def test_output_comes_in_order(self):
        script = "wait 2.5\ndown 1 1\ncancel\n\ndown 740 503\nmove 1 1\nup 10.5 68\nbackground\ndump\n"
        lines = run(REPLAY, script).stdout.splitlines()[10:]
        self.assertEqual(lines[:3], ["log touch cancelled", "effect Button.mp3",
                                     "log x==>10.500000,y==>700.000000"])
        self.assertTrue(lines[3].startswith(
            'dump {"music": {"playing": false, "volume": 1.0}, "nodes": [{"name": '
            '"main_screen_bg.png", "kind": "sprite", "x": 512.0, "y": 384.0, "scale_x": 1.0, '
            '"scale_y": 1.0, "opacity": 255, "visible": true}, {'), lines[3])

    def test_a_screenshot_is_the_screen_and_depends_only_on_script_and_seed(self):
        file = temporary_folder(self) / "a shot.png"

        def shoot(script, seed):
            run([*REPLAY, "--seed", seed], script.add(f"screenshot {file}").text)
            return Image.open(file).convert("RGB")

        background = Image.open(RESOURCES / "main_screen_bg.png")
        difference = ImageChops.difference(shoot(Script(), "1"), background)
        self.assertLess(max(ImageStat.Stat(difference).mean), 0.5)

        first, same, other = (shoot(Script().open_level_selection(), seed) for seed in "112")
        self.assertEqual(first, same)
        self.assertNotEqual(first, other)

    def test_bad_input_gives_one_line_and_a_failed_exit(self):
        for options, script, complaint in (
                (["--frobnicate"], "", "--frobnicate"),
                (["--screen", "1024"], "", "bad screen size '1024'"),
                (["--screen", "0x768"], "", "bad screen size"),
                (["--screen", "99999x768"], "", "bad screen size"),
                (["--seed", "many"], "", "--seed"),
                ([], "wait 1\njump 1 2\n", "line 2: unknown command 'jump'"),
                ([], "tap 1\n", "line 1: a number is missing"),
                ([], "tap 1 nan\n", "bad number 'nan'"),
                ([], "tap 1 2 3\n", "unexpected '3'"),
                ([], "wait -1\n", "negative"),
                ([], "screenshot /nowhere/a.png\n", "cannot write /nowhere/a.png")):
            with self.subTest(complaint=complaint):
                result = run([*REPLAY, *options], script)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
