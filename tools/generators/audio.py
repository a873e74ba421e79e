#!/usr/bin/env python3
"""Renders the scores and the sound recipes of content/audio to Ogg files at matched levels (see docs/audio.md)."""
# inputs: audio/sounds.txt audio/music/*.abc

import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
FLOAT = ["-e", "floating-point", "-b", "32"]
MUSIC_LEVEL = -24.0  # dB RMS over a whole tune, well under the effects that matter
PEAK_CEILING = -3.0  # dB; leaves room for what the encoder adds
PEAK_LIMIT = -0.5  # dB; a finished file above this is refused
LEVEL_WINDOW = "0.08"  # seconds: an effect is as loud as its loudest stretch of this length
TAKE_SPEEDS = [1.0, 0.91, 1.1, 0.84]
SHORTEST_TUNE = 60  # seconds
ONE_THREAD = {**os.environ, "OMP_NUM_THREADS": "1"}  # the clips are already rendered side by side


class AudioError(Exception):
    pass


def run(*command):
    """Runs a tool and returns all that it printed."""
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=ONE_THREAD)
    except FileNotFoundError:
        raise AudioError(f"{words[0]} is not installed") from None
    if done.returncode != 0:
        raise AudioError(f"{words[0]} failed: {done.stdout.strip().splitlines()[0]}")
    return done.stdout


def sox(*arguments):
    return run("sox", "-R", *arguments)


def measure(path, name, *effects):
    """One figure of sox's statistics, in dB."""
    report = sox(path, "-n", *effects, "stats", "-w", LEVEL_WINDOW)
    return float(re.search(rf"^{name} dB\s+(\S+)", report, re.MULTILINE)[1])


def encode(source, gain, target):
    """Writes the finished file `gain` dB louder, or as near to that as its peak allows."""
    gain = min(gain, PEAK_CEILING - measure(source, "Pk lev"))
    sox(source, "-C", "4", "--comment", "", target, "gain", f"{gain:.2f}")
    if measure(target, "Pk lev") > PEAK_LIMIT:
        raise AudioError("clips when encoded")


def perform(score, work, reverb):
    """Plays an ABC score. Returns the recording and the MIDI file's bytes."""
    abc, midi, recording = work / "score.abc", work / "score.mid", work / "performance.wav"
    abc.write_text(score)
    complaints = [line for line in run("abc2midi", abc, "-o", midi).splitlines() if re.match("Warning|Error", line)]
    if complaints:
        raise AudioError(complaints[0])
    run("fluidsynth", "-niq", "-g", "0.3", "-R", int(reverb), "-C", "0", "-r", RATE, "-O", "float",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
        "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7", "-F", recording, SOUND_FONT, midi)
    return recording, midi.read_bytes()


# Music

def read_varying(data, at):
    value = 0
    while True:
        value = value << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return value, at


def midi_seconds(midi):
    """The length of a tune of one tempo, to the nearest half beat, as abc2midi writes it (no running status)."""
    ticks_per_beat = struct.unpack(">H", midi[12:14])[0]
    at, longest, beat_seconds = 14, 0, 0.5
    while at < len(midi):
        end = at + 8 + struct.unpack(">I", midi[at + 4:at + 8])[0]
        at, ticks = at + 8, 0
        while at < end:
            delta, at = read_varying(midi, at)
            ticks += delta
            if midi[at] == 0xFF:
                kind = midi[at + 1]
                size, at = read_varying(midi, at + 2)
                if kind == 0x51:
                    beat_seconds = int.from_bytes(midi[at:at + size], "big") / 1e6
                at += size
            else:
                at += 2 if midi[at] >> 4 in (0xC, 0xD) else 3
        longest = max(longest, ticks)
    return round(2 * longest / ticks_per_beat) / 2 * beat_seconds


@dataclass
class Tune:
    key: str
    place: str
    score: str

    def source(self):
        return self.score

    def render(self, work, target):
        recording, midi = perform(self.score, work, reverb=True)
        seconds = midi_seconds(midi)
        if seconds < SHORTEST_TUNE:
            raise AudioError(f"lasts only {seconds:.0f} s")
        # What still rings after the last bar is laid over the first, so the loop has no seam.
        length = f"{round(seconds * RATE)}s"
        tail, loop = work / "tail.wav", work / "loop.wav"
        sox(recording, tail, "trim", length, "fade", "t", "0", "-0", "0.5")
        sox("-m", "-v", "1", recording, "-v", "1", tail, loop, "trim", "0", length)
        encode(loop, MUSIC_LEVEL - measure(loop, "RMS lev"), target)


# Effects

@dataclass
class Layer:
    start: float
    gain: float
    words: list

    def render(self, work, target):
        if self.words[0] == "play":
            source, effects = [self._play(work)], ["remix", "-", "silence", "1", "1", "0.01%"]
        else:
            source, effects = ["-r", RATE, "-c", "1", "-n"], self._synth()
        sox(*source, *FLOAT, target, *effects, "norm", self.gain - 18, "pad", self.start)

    def _synth(self):
        seconds = float(self.words[1])
        fall = ["fade", "t", "0.001", seconds, seconds - 0.002]
        effects = []
        for word in self.words:
            if word in ("decay", "fade"):
                effects += ["gain", "-12"]  # headroom for the resonant filters that follow
            effects += fall * 3 if word == "decay" else [word]
        return effects

    def _play(self, work):
        instrument, tempo, *notes = self.words[1:]
        voice = "channel 10" if instrument == "drums" else f"program {instrument}"
        score = f"X:1\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI {voice}\n%%MIDI chordattack 0\n{' '.join(notes)}\n"
        return perform(score, work, reverb=False)[0]


@dataclass
class Sound:
    key: str
    place: str
    level: float
    speed: float = 1.0
    layers: list = field(default_factory=list)
    finish: list = field(default_factory=list)

    def source(self):
        return repr((self.level, self.speed, self.layers, self.finish))

    def render(self, work, target):
        inputs = []
        for index, layer in enumerate(self.layers):
            inputs += ["-v", "1", work / f"layer{index}.wav"]
            layer.render(work, inputs[-1])
        mix = work / "mix.wav"
        cut_silence = ["reverse", "silence", "1", "1", "-50d", "fade", "t", "0.02", "reverse"]
        sox(*(["-m"] if len(self.layers) > 1 else []), *inputs, mix, "speed", self.speed, "rate", RATE,
            "pad", "0", "1", *self.finish, "highpass", "40", "norm", "-6", *cut_silence, "fade", "t", "0.001")
        # The ear, and a small speaker, make little of the lowest notes; a short sound is padded to fill the window.
        loudness = measure(mix, "RMS Pk", "pad", "0.5", "0.5", "highpass", "-1", "200")
        encode(mix, self.level - loudness, target)


def read_sounds(path):
    """Parses the recipe file; a recipe with several takes gives one sound for each."""
    sounds, levels, takes = [], {}, []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        place, words = f"{path}:{number}", line.split("#")[0].split()
        try:
            if not words:
                continue
            if words[0] == "level":
                levels[words[1]] = float(words[2])
            elif not line[0].isspace():
                takes = start_recipe(words, levels, place)
                sounds += takes
            elif not takes:
                raise ValueError("a layer needs a recipe above it")
            else:
                for take in takes:
                    add_line(take, words)
        except (ValueError, IndexError) as error:
            raise AudioError(f"{place}: cannot read '{line.strip()}': {error}") from None
    return sounds


def start_recipe(words, levels, place):
    name, level, *count = words
    if level not in levels:
        raise ValueError(f"no level is called {level}")
    if not count:
        return [Sound(name, place, levels[level])]
    takes = range(int(count[0].removeprefix("x")))
    return [Sound(f"{name}_{take + 1}", place, levels[level], TAKE_SPEEDS[take]) for take in takes]


def add_line(sound, words):
    if words[0] == "then":
        sound.finish += words[1:]
    elif words[2] in ("synth", "play"):
        sound.layers.append(Layer(float(words[0]), float(words[1]), words[2:]))
    else:
        raise ValueError("a layer starts with synth or play")


# Building

def cache_folder():
    """Where finished files are kept between builds, or None when there is no such place."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ostrabay" / "audio"
    try:
        folder.mkdir(parents=True, exist_ok=True)
    except OSError:
        return None
    return folder if os.access(folder, os.W_OK) else None


def build(clip, cache, out):
    digest = hashlib.sha256(Path(__file__).read_bytes() + clip.source().encode()).hexdigest()
    cached = cache / f"{digest}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=cache) as work:
            finished = Path(work) / "finished.ogg"
            try:
                clip.render(Path(work), finished)
            except AudioError as error:
                raise AudioError(f"{clip.place}: {clip.key}: {error}") from None
            finished.replace(cached)
    target = out / f"{clip.key}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


def main(content, out):
    folder = content / "audio"
    clips = [Tune(f"music/{path.stem}", str(path), path.read_text()) for path in sorted(folder.glob("music/*.abc"))]
    clips += read_sounds(folder / "sounds.txt")
    keys = [clip.key for clip in clips]
    for clip in clips:
        if keys.count(clip.key) > 1:
            raise AudioError(f"{clip.place}: {clip.key} is defined twice")
    shutil.rmtree(out / "audio", ignore_errors=True)
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(os.cpu_count()) as pool:
        cache = cache_folder() or Path(scratch)
        list(pool.map(lambda clip: build(clip, cache, out / "audio"), clips))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: audio.py CONTENT_DIR OUT_DIR")
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except AudioError as failure:
        sys.exit(f"error: {failure}")
