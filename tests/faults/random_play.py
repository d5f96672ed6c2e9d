"""Seeded random play through the replay host: random_play.py [--events N] [--seeds S ...]

Each seed plays from an empty save on a screen shape of its own, and must reach every level and
every overlay. No saved unlock may be lost, and no level may end twice.
"""

import argparse
import json
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from playing import REPLAY, saved_levels

SCREENS = ((512, 384), (683, 384), (400, 240), (300, 500), (840, 360))
END_OVERLAYS = ("complete_bg.png", "game_over_bg.png")
SIGHTS = {f"BG{level}.png" for level in range(1, 11)} | {
    "main_screen_bg.png", "level_screen_bg.png", "pause_bg.png", *END_OVERLAYS}
WAYS_ON = ("complete_next.png", "pause_play.png", "game_over_replay.png", "main_play.png")


class Player:
    def __init__(self, seed, game, screen, data_dir):
        self.random, self.game, self.screen, self.data_dir = random.Random(seed), game, screen, data_dir
        self.events = 0
        self.seen, self.unlocked = set(), set()

    def send(self, *commands):
        self.events += len(commands)
        self.game.stdin.write("".join(command + "\n" for command in commands))

    def look(self):
        """Checks the game, and returns the nodes that can be seen."""
        print("dump", file=self.game.stdin, flush=True)
        while not (line := self.game.stdout.readline()).startswith("dump "):
            assert line, "the game died"
            assert "cannot load" not in line and "cannot save" not in line, line
        nodes = json.loads(line[5:])["nodes"]
        names = [node["name"] for node in nodes]
        self.seen.update(names)
        assert sum(map(names.count, END_OVERLAYS)) <= 1, "two end overlays"

        saved = saved_levels(self.data_dir)
        assert self.unlocked <= saved, "an unlock was lost"
        if "complete_bg.png" in names and names[0] != "BG10.png":
            assert int(names[0][2]) + 1 in saved, "a win was not saved"
        self.unlocked = saved
        scale = self.screen[1] / 768
        return [node for node in nodes if node["scale_x"] > 0 and node["opacity"] > 0
                and 0 <= node["x"] * scale <= self.screen[0] and 0 <= node["y"] <= 768]

    def point_on(self, node):
        scale = self.screen[1] / 768
        x, y = (node[axis] + self.random.choice((0, self.random.gauss(0, 12))) for axis in "xy")
        return f"{x * scale} {(768 - y) * scale}"

    def anywhere(self):
        return " ".join(str(self.random.uniform(-20, side + 20)) for side in self.screen)

    def way_on(self, nodes):
        """What a player who wants to get on would tap."""
        for wanted in (lambda name: name in WAYS_ON, lambda name: "_big_obj_" in name):
            for node in nodes:
                if wanted(node["name"]):
                    return node
        pictures = [node for node in nodes if node["name"].endswith(("_screen.png", "_next.png"))]
        return self.random.choice(pictures[-2:] or nodes)

    def act(self, nodes):
        some_node = self.point_on(self.random.choice(nodes))
        moves = (
            (40, [f"tap {self.point_on(self.way_on(nodes))}"]),
            (10, [f"tap {some_node}"]),
            (6, [f"tap {self.anywhere()}"]),
            (4, [f"down {some_node}", f"move {self.anywhere()}", f"up {self.anywhere()}"]),
            (3, [f"down {some_node}"]),
            (3, [f"up {some_node}"]),
            (2, ["cancel"]),
            (2, ["background", f"tap {some_node}", "wait 1", "foreground"]),
            (1, ["foreground"]),
            (24, [f"wait {self.random.expovariate(3):.3f}"]),
            (0.6, ["wait 118", f"tap {some_node}", "wait 2"]),
            (1, [f"screenshot {self.data_dir}/shot.png"]),
        )
        weights, choices = zip(*moves)
        self.send(*self.random.choices(choices, weights)[0])


def play(seed, events):
    """Returns what went wrong, if anything did."""
    screen = SCREENS[seed % len(SCREENS)]
    with tempfile.TemporaryDirectory() as data_dir, subprocess.Popen(
            [*REPLAY, "--screen", "{}x{}".format(*screen), "--seed", str(seed), "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as game:
        player = Player(seed, game, screen, Path(data_dir))
        try:
            while player.events < events:
                player.act(player.look())
            game.communicate()
            assert game.returncode == 0, f"exit status {game.returncode}"
            assert SIGHTS <= player.seen, f"never reached {sorted(SIGHTS - player.seen)}"
        except (AssertionError, BrokenPipeError) as error:
            game.kill()
            return f"seed {seed}, after {player.events} events: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--events", type=int, default=4000, help="for each seed")
    parser.add_argument("--seeds", type=int, nargs="+", default=range(len(SCREENS)))
    options = parser.parse_args()
    with ProcessPoolExecutor() as pool:
        faults = list(filter(None, pool.map(play, options.seeds, [options.events] * len(options.seeds))))
    print("\n".join(faults) or f"{options.events * len(options.seeds)} events without a fault")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
