"""The library in a real Java machine, under -Xcheck:jni."""

import os
import unittest

from playing import BUILD, RESOURCES, Script, run, saved_levels, temporary_folder

JAR = BUILD / "moss-lantern-java.jar"
ACTIVITY = os.environ["MOSS_HOST_ACTIVITY"].replace("/", ".")
REQUEST = "openURL " + os.environ["MOSS_AD_UNIT_ID"]


class JavaHost(unittest.TestCase):
    def setUp(self):
        self.folder = temporary_folder(self)

    def play(self, script):
        """Returns both streams as one, in the order in which they were written."""
        java = ["java", "-Xcheck:jni", f"-Djava.library.path={BUILD}",
                "-cp", f"{self.folder}:{JAR}", ACTIVITY, RESOURCES, self.folder]
        result = run(["sh", "-c", '"$@" 2>&1', "sh", *java], script.text)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertNotRegex(result.stdout, "(?i)warning|error|exception")
        return result.stdout.splitlines()

    def replace_activity(self, method):
        package, _, name = ACTIVITY.rpartition(".")
        source = self.folder / f"{name}.java"
        source.write_text(f"""{f'package {package};' if package else ''} public class {name} {{
            {method}
            public static void main(String[] a) {{ org.mosslantern.OffscreenHost.run(a); }} }}""")
        self.assertEqual(run(["javac", "-cp", JAR, "-d", self.folder, source]).returncode, 0)

    def test_levels_1_3_6_and_9_call_the_activity_each_time_they_are_built(self):
        script = Script().open_level_selection().add("background").add("foreground").tap(280, 428, 1)
        for level in range(1, 11):
            # A touch on the bar, at x = level, marks the log. No level is built again after it.
            script.win(level).replay_level().tap(level, 767).win(level).next_level()
        lines = self.play(script)

        self.assertEqual(lines[0], "main: native_start")
        requests, pending = {}, 0
        for line in lines:
            pending += line == REQUEST
            if line.endswith(",y==>1.000000"):
                requests[len(requests) + 1], pending = pending, 0
        self.assertEqual(requests, {n: 2 if n in (1, 3, 6, 9) else 0 for n in range(1, 11)})
        self.assertEqual(pending, 0)

    def test_the_game_goes_on_when_the_method_is_missing_or_throws(self):
        for method, line in (
                ("static void openURL(int other) {}", "openURL: no such method"),
                ('static void openURL(String s) { System.out.println("about to throw");'
                 " throw new IllegalStateException(); }", "about to throw")):
            with self.subTest(line=line):
                self.folder = temporary_folder(self)
                self.replace_activity(method)
                lines = self.play(Script().open_first_level().win(1).replay_level())
                self.assertEqual(sum(line in seen for seen in lines), 2)
                self.assertEqual(saved_levels(self.folder), {2})


if __name__ == "__main__":
    unittest.main()
