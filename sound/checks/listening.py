"""Listens to every line of the script as the game will hear it, decoded by libsndfile.

Each Whisper must hear each clip as its text, and the recogniser of numbers each number; each
clip must start at once, end inside its slot, stay below full scale and have no click. Any fault
fails the check.

    python -m checks.listening [FOLDER] [--table]

FOLDER holds the clips, by default the game's. Then it prints what voices are compared by:
each Whisper's confidence, the pace, and the pitch of the moods; `--table` also gives each line's.
"""

import argparse
import re
import sys
from functools import cache
from pathlib import Path

import numpy as np

from checks import listeners
from checks.clip_faults import envelope, faults
from checks.wording import heard_as
from studio import workers
from studio.clip import AUDIO_FOLDER
from voice.lines import script
from voice.moods import CHEERING, TELLING


# ---- What the documentation compares


@cache
def syllables_by_word():
    words = {}
    for row in (Path(listeners.SPHINX_MODEL) / "cmudict-en-us.dict").read_text().splitlines():
        word, *phones = row.split()
        if "(" not in word:
            words[word] = sum(phone[:2] in VOWELS for phone in phones)
    return words


VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY", "OW", "OY", "UH", "UW"}


def syllables(text):
    return sum(syllables_by_word()[word] for word in re.findall(r"[a-z']+", text.lower()))


def pitch_hz(samples, rate_hz, low_hz=70, high_hz=450, frame_s=0.04, hop_s=0.01):
    """The pitch of each voiced frame, by the normalised difference of the frame and its
    shifted self (after de Cheveigné and Kawahara's YIN)."""
    frame, hop = round(frame_s * rate_hz), round(hop_s * rate_hz)
    shortest, longest = rate_hz // high_hz, rate_hz // low_hz
    loud = envelope(samples, rate_hz).max() * 10 ** (-25 / 20)
    found = []
    for start in range(0, len(samples) - frame - longest, hop):
        part = samples[start:start + frame + longest]
        if np.sqrt(np.mean(part[:frame] ** 2)) < loud:
            continue
        difference = np.array([np.sum((part[:frame] - part[lag:lag + frame]) ** 2)
                               for lag in range(longest + 1)])
        normal = difference[1:] * np.arange(1, longest + 1) / np.maximum(np.cumsum(difference[1:]),
                                                                         1e-12)
        lags = np.flatnonzero(normal[shortest - 1:] < 0.15)
        if len(lags):
            lag = lags[0] + shortest
            while lag < longest and normal[lag] < normal[lag - 1]:
                lag += 1
            found.append((start / rate_hz, rate_hz / lag))
    return np.array(found).reshape(-1, 2)


def semitones(hz, reference_hz):
    return 12 * np.log2(hz / reference_hz)


def pitch_range(samples, rate_hz):
    """Semitones from the 5th to the 95th percentile of the voiced frames, and their median, or
    None where the tracker finds no voiced frame, as in a short, breathy "six"."""
    hz = pitch_hz(samples, rate_hz)[:, 1]
    if not len(hz):
        return None
    low, middle, high = np.percentile(hz, [5, 50, 95])
    return semitones(high, low), middle


def ending_rise(samples, rate_hz):
    """Semitones from the middle of the line's pitch to the last fifth of it."""
    track = pitch_hz(samples, rate_hz)
    last = track[:, 0] >= track[-1, 0] - 0.2 * (track[-1, 0] - track[0, 0])
    return semitones(np.median(track[last, 1]), np.median(track[:, 1]))


def measures(lines, clips):
    """What voices are compared by: the pace, and the tune of each mood."""
    paces = [syllables(line.text) / (len(samples) / rate_hz)
             for line, (samples, rate_hz) in zip(lines.values(), clips)]
    print(f"Mean pace {np.mean(paces):.2f} syllables a second")
    by_name = dict(zip(lines, clips))
    for mood_name, mood in [("cheering", CHEERING), ("telling", TELLING)]:
        names = [name for name, line in lines.items() if line.mood == mood]
        ranges = [found for found in (pitch_range(*by_name[name]) for name in names) if found]
        pace = np.mean([syllables(lines[name].text) * by_name[name][1] / len(by_name[name][0])
                        for name in names])
        print(f"{len(names)} {mood_name} lines ({len(names) - len(ranges)} without a voiced frame "
              f"that the tracker finds): pitch range {np.mean([r for r, _ in ranges]):.1f} "
              f"semitones, median pitch {np.median([hz for _, hz in ranges]):.0f} Hz, "
              f"{pace:.2f} syllables a second")
    for name in EXAMPLES:
        size, middle = pitch_range(*by_name[name])
        print(f"{lines[name].text!r}: pitch range {size:.1f} semitones around {middle:.0f} Hz, "
              f"ending {ending_rise(*by_name[name]):+.1f} semitones")


EXAMPLES = ["youreDoingGreat", "terrific", "rangeButton5", "seventySix", "ready", "oneHundred",
            "oneHundred2"]


def main():
    parser = argparse.ArgumentParser(prog="listening", description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", nargs="?", type=Path, default=AUDIO_FOLDER)
    parser.add_argument("--table", action="store_true")
    arguments = parser.parse_args()

    lines = script()
    clips = [listeners.decode(arguments.folder / f"{name}.mp3") for name in lines]
    failed = False
    for name, line, (samples, rate_hz) in zip(lines, lines.values(), clips):
        for fault in faults(samples, rate_hz, line.max_ms):
            print(f'{name} "{line.text}" {fault}')
            failed = True
    with workers.pool() as pool:
        # Every listener's batches are given out at once, so that no worker waits for a listener.
        hearing = {listener: [index for index, line in enumerate(lines.values())
                              if listener in listeners.listeners_of(line.text)]
                   for listener in [*listeners.WHISPERS, "pocketsphinx"]}
        batches = {listener: listeners.hear_shared(pool, listener, [clips[i] for i in indices])
                   for listener, indices in hearing.items()}
        for listener, indices in hearing.items():
            heard = [result for batch in batches[listener] for result in batch]
            failed |= _report(listener, [(list(lines)[index], list(lines.values())[index], result)
                                         for index, result in zip(indices, heard)],
                              arguments.table)
    measures(lines, clips)
    return failed


def _report(listener, results, table):
    """Prints what the listener misheard, and how many lines it heard right."""
    name = listeners.short_name(listener)
    wrong = 0
    for line_name, line, (text, logprob) in results:
        if not heard_as(text, line.text):
            wrong += 1
            print(f'{line_name} "{line.text}" is heard by {name} as "{text}"')
        if table:
            print(f"    {name} | {line_name} | {text} | {logprob:.3f}")
    confidence = ("" if listener == "pocketsphinx" else
                  f", mean log-probability per token {np.mean([p for *_, (_, p) in results]):.3f}")
    print(f"{name} hears {len(results) - wrong} of {len(results)} right{confidence}", flush=True)
    return wrong > 0


if __name__ == "__main__":
    sys.exit(main())
