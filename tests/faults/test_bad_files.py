"""Each kind of file missing, empty, cut short and full of junk: the game says so, and goes on."""

import random
import unittest

from playing import BUILD, RESOURCES, Script, run, save_text, saved_levels, temporary_folder

VICTIMS = ("BG1.png", "level_1_big_obj_2.png", "complete_next.png", "particle_star.png", "bg.mp3",
           "Tap_correct.mp3", "Marker Felt.ttf", "small_obj.plist")

DAMAGE = {
    "missing": None,
    "empty": lambda data: b"",
    "cut short": lambda data: data[:len(data) // 2 + 1],
    "junk": lambda data: random.Random(1).randbytes(len(data)),
}


class BadFiles(unittest.TestCase):
    def win_two_levels(self, resources, data_dir):
        """Returns the log."""
        script = Script(320, 240).open_first_level().win(1).add(f"screenshot {data_dir}/shot.png")
        result = run([BUILD / "moss-lantern-replay", "--screen", "320x240", "--resources", resources,
                      "--data-dir", data_dir], script.next_level().win(2).text)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertLessEqual({2, 3}, saved_levels(data_dir))
        return result.stdout.splitlines()

    def test_resources(self):
        for kind, damage in DAMAGE.items():
            with self.subTest(kind=kind):
                folder = temporary_folder(self)
                for file in RESOURCES.iterdir():
                    if file.name not in VICTIMS:
                        (folder / file.name).symlink_to(file)
                    elif damage:
                        (folder / file.name).write_bytes(damage(file.read_bytes()))
                log = self.win_two_levels(folder, temporary_folder(self))
                self.assertCountEqual([line.split(":")[0] for line in log if "cannot load" in line],
                                      [f"log cannot load {name}" for name in VICTIMS])

    def test_the_save_file(self):
        for kind, kept in (("empty", set()), ("cut short", {5}), ("junk", set())):
            with self.subTest(kind=kind):
                data_dir = temporary_folder(self)
                (data_dir / "save.txt").write_bytes(DAMAGE[kind](save_text([5, 6, 7]).encode()))
                log = self.win_two_levels(RESOURCES, data_dir)
                self.assertEqual(sum("save.txt" in line for line in log), 1)
                self.assertEqual(saved_levels(data_dir), {2, 3} | kept)


if __name__ == "__main__":
    unittest.main()
