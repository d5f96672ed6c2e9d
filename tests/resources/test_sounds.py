"""Measures the built sounds."""

import ctypes
import unittest
from array import array

from build_sound import RATE, decibels, loudness, onset, peak, sox
from playing import RESOURCES

MPG123_STEREO, MPG123_ENC_FLOAT_32, MPG123_DONE = 2, 0x200, -12

MUSIC = "bg.mp3"
MUSIC_SECONDS = 60 * 3 * 60 / 126  # sixty bars of three beats, 126 beats a minute
LONGEST_SECONDS = {
    "Button.mp3": 0.4,
    "Scroll.mp3": 2,
    "Tap_correct.mp3": 1,
    "Tap_Incorrect.mp3": 1,
    "Hint.mp3": 1.5,
    "Level complete.mp3": 3,
    "Level fail.mp3": 2.5,
}


def decode(name):
    """Decodes with libmpg123, as the game does: `lame --decode` leaves a loop's margins in."""
    path = RESOURCES / name
    mpg123 = ctypes.CDLL("libmpg123.so.0")
    mpg123.mpg123_new.restype = ctypes.c_void_p
    handle = ctypes.c_void_p(mpg123.mpg123_new(None, None))
    room, filled = ctypes.c_size_t(1 << 25), ctypes.c_size_t()
    pcm = ctypes.create_string_buffer(room.value)
    failed = mpg123.mpg123_open_fixed(handle, bytes(path), MPG123_STEREO, MPG123_ENC_FLOAT_32)
    status = failed or mpg123.mpg123_read(handle, pcm, room, ctypes.byref(filled))
    mpg123.mpg123_delete(handle)
    assert status == MPG123_DONE, f"{name}: libmpg123 status {status}"
    return array("f", pcm[: filled.value])


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.music = decode(MUSIC)

    def test_meter_reads_a_reference_tone(self):
        tone = sox(array("f", bytes(8 * RATE)), "synth", "sine", 997, "gain", -23)
        self.assertAlmostEqual(loudness(tone), -23, delta=0.1)

    def test_music_length_and_level(self):
        self.assertAlmostEqual(len(self.music) / 2 / RATE, MUSIC_SECONDS, delta=0.001)
        self.assertAlmostEqual(loudness(self.music), -18, delta=2)
        self.assertLess(decibels(peak(self.music)), -1)

    def test_music_loops_without_gap_or_click(self):
        second, instant = 2 * RATE, 2 * (RATE // 500)
        joined = self.music[-second:] + self.music[:second]

        before, after = joined[second - instant : second], joined[second : second + instant]
        self.assertGreater(decibels(peak(before)), -55, "gap before the seam")
        self.assertGreater(peak(after), peak(before) / 3, "the tail is cut off at the seam")

        treble = sox(joined, "highpass", 6000)
        seam = treble[second - instant : second + instant]
        lead_in = treble[second - 20 * instant : second - 2 * instant]
        self.assertLess(peak(seam), 1.5 * peak(lead_in), "click at the seam")

    def test_effects_are_prompt_short_and_heard_over_the_music(self):
        headroom = 1 - peak(self.music)
        for name, longest in LONGEST_SECONDS.items():
            with self.subTest(name):
                effect = decode(name)
                self.assertLess(onset(effect, 20) / RATE, 0.020)
                self.assertLess(len(effect) / 2 / RATE, longest)
                self.assertGreater(loudness(effect), -22)
                self.assertLess(peak(effect), headroom, "could clip over the music")
                self.assertLess(decibels(peak(effect[-200:])), -55, "ends abruptly")


if __name__ == "__main__":
    unittest.main()
