"""A save that is killed, or fails, at each of its system calls never costs an unlock."""

import collections
import re
import unittest

from playing import REPLAY, Script, run, save_text, saved_levels, temporary_folder

OLD = {5, 7}
NEW = OLD | {2}
SCRIPT = Script(320, 240).open_first_level().win(1).text


class InterruptedSave(unittest.TestCase):
    def play(self, *strace_options):
        """Returns the result, the system calls that touched the save, and the levels saved."""
        folder = temporary_folder(self)
        data_dir, trace = folder / "data", folder / "trace"
        data_dir.mkdir()
        (data_dir / "save.txt").write_text(save_text(OLD))
        watched = [f"--trace-path={data_dir / name}" for name in ("", "save.txt", "save.txt.tmp")]
        result = run(["strace", "-o", trace, *watched, *strace_options, *REPLAY,
                      "--screen", "320x240", "--data-dir", data_dir], SCRIPT)
        return result, trace.read_text(), saved_levels(data_dir)

    def test_every_system_call(self):
        _, trace, levels = self.play()
        self.assertEqual(levels, NEW)
        calls = re.findall(r"^(\w+)\(", trace, re.MULTILINE)
        self.assertRegex(" ".join(calls), r"write fsync close rename\w* fsync")

        seen = collections.Counter()
        for call in calls:
            seen[call] += 1
            inject = f"--inject={call}:when={seen[call]}"
            with self.subTest(inject=inject):
                result, _, levels = self.play(inject + ":signal=KILL")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(levels, (OLD, NEW))

                # A failure that passes is made good by the time the game ends.
                result, trace, levels = self.play(inject + ":error=EACCES")
                self.assertIn("INJECTED", trace)
                self.assertEqual((result.returncode, levels), (0, NEW))

                result, _, levels = self.play(inject + "+:error=ENOSPC")
                self.assertEqual(result.returncode, 0)
                self.assertIn(levels, (OLD, NEW))
                if levels == OLD:
                    self.assertRegex(result.stdout, "cannot save .*save.txt: No space left")


if __name__ == "__main__":
    unittest.main()
