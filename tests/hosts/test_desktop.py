"""The desktop host in a real window, on a display of its own."""

import os
import queue
import signal
import subprocess
import threading
import time
import unittest
from pathlib import Path

import layout
from playing import BUILD, RESOURCES, run, saved_levels, temporary_folder

GAME = [BUILD / "moss-lantern", "--resources", RESOURCES]
PATIENCE = 30


def environment(**settings):
    unwanted = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME")
    kept = {name: value for name, value in os.environ.items() if name not in unwanted}
    return {**kept, "ALSOFT_DRIVERS": "null", **settings}


class InAWindow(unittest.TestCase):
    def setUp(self):
        self.folder = temporary_folder(self)
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment = environment(DISPLAY=":" + server.stdout.readline().strip(),
                                       XDG_DATA_HOME=str(self.folder))

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def launch(self, command, **settings):
        self.game = self.start(command, env={**self.environment, **settings}, cwd="/",
                               stderr=subprocess.PIPE)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=lambda: list(map(self.lines.put, self.game.stderr)))
        self.reader.start()
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Moss Lantern$")

    def xdotool(self, *arguments):
        return run(["xdotool", *map(str, arguments)], env=self.environment).stdout.strip()

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, round(x), round(y), "click", 1)

    def expect_line(self, text):
        while text not in self.lines.get(timeout=PATIENCE):
            pass

    def stop(self, how):
        """Returns the lines not read yet."""
        self.game.send_signal(how)
        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.reader.join()
        return list(self.lines.queue)

    def wake_ups_in_a_second(self):
        def count():
            status = Path(f"/proc/{self.game.pid}/status").read_text()
            return int(status.split("\nvoluntary_ctxt_switches:")[1].split()[0])

        time.sleep(0.5)
        before = count()
        time.sleep(1)
        return count() - before

    def test_real_clicks_win_a_level_in_a_resized_window_and_it_is_saved(self):
        self.launch([*GAME, "--verbose"])
        self.assertIn("1024x768", self.xdotool("getwindowgeometry", self.window))
        self.expect_line("main: native_start")
        self.expect_line("game: 0")
        time.sleep(3.5)
        self.click(740, 503)
        time.sleep(2)

        self.xdotool("windowsize", "--sync", self.window, 512, 576)
        time.sleep(0.5)
        self.click(280 / 2, 428 * 0.75)
        self.expect_line("openURL")
        time.sleep(2)
        self.click(100, 6)
        self.expect_line("x==>200.000000,y==>760.000000")
        for x, y in layout.object_points(1).values():
            self.click(x / 2, y * 0.75)
        time.sleep(1.5)

        self.assertEqual(len(self.stop(signal.SIGTERM)), 15)  # One touch for each press.
        self.assertEqual(saved_levels(self.folder / "moss-lantern"), {2})

    def test_it_sleeps_while_hidden_and_says_only_that_there_is_no_sound(self):
        self.launch([*GAME, "--screen", "320x240"], ALSOFT_DRIVERS="alsa", ALSA_CONFIG_PATH="/none")
        self.expect_line("no sound device")
        self.assertGreater(self.wake_ups_in_a_second(), 40)
        self.xdotool("windowunmap", "--sync", self.window)
        self.assertLess(self.wake_ups_in_a_second(), 15)
        self.xdotool("windowmap", "--sync", self.window)
        self.assertGreater(self.wake_ups_in_a_second(), 40)
        self.assertEqual(self.stop(signal.SIGINT), [])

    def test_an_installed_game_runs_from_its_prefix(self):
        prefix = self.folder / "a prefix"
        self.assertEqual(run(["cmake", "--install", BUILD, "--prefix", prefix]).returncode, 0)
        entry = (prefix / "share/applications/moss-lantern.desktop").read_text()
        self.assertIn(f'Exec="{prefix}/bin/moss-lantern"', entry)
        self.assertTrue((prefix / "share/icons/hicolor/256x256/apps/moss-lantern.png").exists())

        self.launch([prefix / "bin/moss-lantern"])
        self.assertIn(str(prefix / "lib"), Path(f"/proc/{self.game.pid}/maps").read_text())
        self.assertEqual(self.stop(signal.SIGTERM), [])


class WithoutAWindow(unittest.TestCase):
    def test_what_keeps_it_from_starting_is_said_in_one_line(self):
        for command, complaint in ((GAME, "cannot open a display"),
                                   ([GAME[0], "--resources", "/nowhere"], "folder at /nowhere")):
            result = run(command, env=environment())
            self.assertEqual(result.returncode, 1)
            self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
            self.assertIn(complaint, result.stderr)

    def test_help_and_version_need_no_display(self):
        for option, answer in (("--help", "--fullscreen"), ("--version", "Moss Lantern 1.")):
            result = run([*GAME, option], env=environment())
            self.assertEqual(result.returncode, 0)
            self.assertIn(answer, result.stdout)


if __name__ == "__main__":
    unittest.main()
