"""Holds every note of the scores against the chord under it.

A note belongs to its chord, or else it is passing: a beat long at most, and left by a step.
"""

import itertools
import sys

from music.score import SCORES_FOLDER, Score
from studio.sampler import DRUM_CHANNEL, Note

ROOTS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
STEP_SEMITONES = 2
SLACK_S = 0.02  # abc2midi starts notes a tick late, and strums chords.


def faults(score, part_name):
    midi = score.midi(part_name)
    if abs(midi.length - score.seconds) > score.beat_s:
        yield f"lasts {midi.length:.1f} s, not {score.seconds:.1f} s"
    notes = sorted(_pitched_notes(midi), key=lambda note: note.start_s)
    for note, following in zip(notes, notes[1:] + notes[:1]):
        is_passing = (note.length_s <= score.beat_s
                      and 0 < abs(following.key - note.key) <= STEP_SEMITONES)
        for chord in _chords_under(score, note):
            if not _holds(chord, note.key) and not is_passing:
                yield f"key {note.key} at {note.start_s:.2f} s clashes with {chord}"


def _pitched_notes(midi):
    now_s, pressed_s = 0, {}
    for message in midi:
        now_s += message.time
        if message.type == "note_on" and message.channel != DRUM_CHANNEL:
            pressed_s[message.note] = now_s
        elif message.type == "note_off" and message.note in pressed_s:
            start_s = pressed_s.pop(message.note)
            yield Note(message.note, start_s, now_s - start_s)


def _chords_under(score, note):
    chords = score.chords
    ends_s = itertools.accumulate(seconds for _, seconds in chords)
    for (chord, seconds), end_s in zip(chords, ends_s):
        overlap_s = min(end_s, note.start_s + note.length_s) - max(end_s - seconds, note.start_s)
        if overlap_s > SLACK_S:
            yield chord


def _holds(chord, key):
    return (key - ROOTS[chord[0]]) % 12 in SHAPES[chord[1:]]


def main():
    scores = [Score(path.stem) for path in sorted(SCORES_FOLDER.glob("*.abc"))]
    found = [f"{score.name}.abc, {part}: {fault}"
             for score in scores for part in score.part_names for fault in faults(score, part)]
    print(*found, f"{len(found)} faults of harmony in {len(scores)} scores", sep="\n")
    return bool(found)


if __name__ == "__main__":
    sys.exit(main())
