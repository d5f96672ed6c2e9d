"""Renders one ABC source to an MP3: build_sound.py SOURCE.abc OUTPUT.mp3 SOUNDFONT

Comment lines in the source say how it is finished:

    % loudness: -18    integrated loudness in LUFS
    % seconds: 1.2     an effect: starts at once and has faded out by then
    % loop: yes        music, in one tempo: repeats exactly after its last beat

Audio is held as an array of interleaved stereo floats. Positions and lengths count
samples of one channel.
"""

import math
import operator
import re
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]
CEILING_DB = -6.6  # an effect and the music, each with the encoder's overshoot, sum to under 0
MOST_LIMITING_DB = 3
LOOP_MARGIN = 1728  # one and a half MP3 frames

# The two K-weighting filters of ITU-R BS.1770, at 44.1 kHz.
K_WEIGHTING = """
    biquad 1.53084123 -2.65098000 1.16907908 1 -1.66365511 0.71259543
    biquad 1 -2 1 1 -1.98916967 0.98919904""".split()


class SoundError(Exception):
    pass


def run(*command, stdin=b"", complaint=None):
    """A tool's output. `complaint` matches the errors of tools that exit with 0 regardless."""
    done = subprocess.run(command, input=stdin, capture_output=True)
    said = done.stderr.decode(errors="replace")
    if complaint:
        said += done.stdout.decode(errors="replace")
        if found := re.search(f".*({complaint}).*", said):
            raise SoundError(f"{command[0]}: {found[0]}")
    if done.returncode:
        raise SoundError(f"{command[0]} failed: {' '.join(said.split())}")
    return done.stdout


def sox(audio, *effects):
    return array("f", run("sox", *RAW, "-", *RAW, "-", *map(str, effects), stdin=audio.tobytes()))


def peak(audio):
    return max(max(audio), -min(audio))


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude else -math.inf


def onset(audio, below_peak_db):
    """The first sample that comes within so many decibels of the peak."""
    threshold = peak(audio) * 10 ** (-below_peak_db / 20)
    return next(i for i, value in enumerate(audio) if abs(value) >= threshold) // 2


def loudness(audio):
    """Integrated loudness in LUFS (BS.1770). A sound under 400 ms is padded to one block."""
    weighted = sox(audio, "vol", 0.5, *K_WEIGHTING)  # halved so that the filters cannot clip
    step = 2 * RATE // 10
    tenths = (weighted[i : i + step] for i in range(0, len(weighted), step))
    energies = [4 * sum(map(operator.mul, tenth, tenth)) for tenth in tenths]
    blocks = [sum(energies[i : i + 4]) / (0.4 * RATE) for i in range(max(1, len(energies) - 3))]
    audible = [power for power in blocks if power > 10 ** ((-70 + 0.691) / 10)]
    if not audible:
        return -math.inf
    gate = sum(audible) / len(audible) / 10
    gated = [power for power in audible if power > gate]
    return -0.691 + 10 * math.log10(sum(gated) / len(gated))


def synthesise(midi, soundfont):
    raw = midi.with_suffix(".raw")
    settings = [
        "synth.dynamic-sample-loading=1",  # unpack only the instruments that play
        "synth.default-soundfont=",  # no stand-in for a soundfont that fails to load
        "synth.chorus.active=0",
        "synth.reverb.room-size=0.7",
        "synth.reverb.damp=0.4",
        "synth.reverb.width=0.9",
        "synth.reverb.level=0.6",
    ]
    run("fluidsynth", "-niq", "-f", "/dev/null", "-g", "0.4", "-r", str(RATE),
        *(f"-o{setting}" for setting in settings),
        "-T", "raw", "-O", "float", "-F", raw, soundfont, midi, complaint="error|not a SoundFont")
    audio = array("f", raw.read_bytes())
    if not audio or decibels(peak(audio)) < -60:
        raise SoundError("the rendering is silent")
    return sox(audio, "highpass", 40)


def written_length(midi):
    """The length of the score in samples, to the nearest beat."""
    events = run("mftext", midi).decode(errors="replace")
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise SoundError("a loop must keep to one tempo")
    ticks = max(map(int, re.findall(r"Time=(\d+)", events)))
    beats = round(ticks / int(re.search(r"division=(\d+)", events)[1]))
    return round(beats * int(tempos.pop()) * RATE / 1e6)


def fold(audio, length):
    """Cuts a loop to length; what still rings after its end is heard over its start."""
    loop = array("f", bytes(2 * length * audio.itemsize))
    loop[: len(audio)] = audio[: len(loop)]
    for i in range(len(loop), len(audio)):
        loop[i % len(loop)] += audio[i]
    return loop


def trim(audio, seconds):
    """Drops the silence before an effect and fades it out over its last two fifths."""
    start = max(0, onset(audio, 50) - RATE // 1000)
    return sox(audio[2 * start :], "fade", "h", 0.001, seconds, 0.4 * seconds)


def normalise(audio, lufs):
    """Sets the loudness, and ducks the few attacks that then pass the ceiling."""
    gain = lufs - loudness(audio)
    if (excess := decibels(peak(audio)) + gain - CEILING_DB) > MOST_LIMITING_DB:
        raise SoundError(f"at {lufs} LUFS it peaks {excess:.1f} dB too high")
    curve = f"-90,-90,{CEILING_DB},{CEILING_DB},0,{CEILING_DB}"
    at_rest = (0, -90)  # no gain, and as if after silence, or it would duck the first note
    return sox(audio, "gain", gain, "compand", "0,0.1", curve, *at_rest)


def encode(audio, quality, folder):
    wav, mp3 = folder / "sound.wav", folder / "sound.mp3"
    run("sox", *RAW, "-", "-b", "24", wav, stdin=audio.tobytes())
    run("lame", "--quiet", "--noreplaygain", "--resample", "44.1", "-V", str(quality), wav, mp3)
    return bytearray(mp3.read_bytes())


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encode_loop(loop, quality, folder):
    """Encodes a loop so that its two ends meet.

    The encoder would take the jump from silence at either end for part of the music and
    smear it. So it is given the loop with a margin of what really comes before and after,
    and the margins are added to the delay and padding that the LAME header tells a decoder
    to drop (twelve bits each).
    """
    mp3 = encode(loop[-2 * LOOP_MARGIN :] + loop + loop[: 2 * LOOP_MARGIN], quality, folder)
    header = mp3.index(b"LAME")
    gaps, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    delay, padding = divmod(int.from_bytes(mp3[gaps], "big"), 1 << 12)
    mp3[gaps] = ((delay + LOOP_MARGIN) << 12 | padding + LOOP_MARGIN).to_bytes(3, "big")
    mp3[checksum] = crc16(mp3[: checksum.start]).to_bytes(2, "big")
    return mp3


def build(source, soundfont, folder):
    text = source.read_text(encoding="utf-8")
    settings = dict(re.findall(r"^% (loudness|seconds|loop): *(\S+)", text, re.MULTILINE))
    loops = settings.get("loop") == "yes"
    if "loudness" not in settings or loops == ("seconds" in settings):
        raise SoundError("needs '% loudness:' and either '% seconds:' or '% loop: yes'")
    lufs = float(settings["loudness"])

    midi = folder / "sound.mid"
    run("abc2midi", source, "-o", midi, complaint="Error|Warning")
    audio = synthesise(midi, soundfont)
    if loops:
        return encode_loop(normalise(fold(audio, written_length(midi)), lufs), 5.7, folder)
    return encode(normalise(trim(audio, float(settings["seconds"])), lufs), 2, folder)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.splitlines()[0])
    source, output, soundfont = map(Path, sys.argv[1:])
    try:
        with tempfile.TemporaryDirectory() as folder:
            output.write_bytes(build(source, soundfont, Path(folder)))
    except (SoundError, OSError, ValueError) as error:
        sys.exit(f"{source}: {error}")
