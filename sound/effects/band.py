"""Effects played on the band's instruments."""

from studio.levels import with_peak
from studio.room import in_room
from studio.sampler import Note, drum, play
from studio.shaping import fold, low_pass, mix

CELESTA, GLOCKENSPIEL = 8, 9
STANDARD_KIT = 0
BASS_DRUM, SNARE, CRASH_CYMBAL, SHORT_WHISTLE, LONG_WHISTLE, SHAKER = 36, 38, 49, 71, 72, 82

CHIME_KEYS = (72, 74, 76, 77, 79, 81, 83, 84)  # The scale of C major.
OCTAVE = 12
ROLL_STROKE_S = 0.045
ROLL_STROKES = 48
ROLL_VELOCITIES = (74, 64, 70, 62, 72, 66)  # Two hands are never quite alike.


def chime(key):
    body = play(CELESTA, [Note(key)])
    sparkle = play(GLOCKENSPIEL, [Note(key), Note(key + OCTAVE, start_s=0.07, velocity=75)])
    return in_room(mix(with_peak(body, 1), with_peak(sparkle, 0.8)), echo_db=-12)


def whistle():
    blasts = [Note(SHORT_WHISTLE, 0, 0.15), Note(LONG_WHISTLE, 0.25, 0.8)]
    return in_room(low_pass(drum(STANDARD_KIT, blasts), 5000), echo_db=-12)


def shake():
    return drum(STANDARD_KIT, [Note(SHAKER)])


def drum_roll():
    strokes = [Note(SNARE, stroke * ROLL_STROKE_S, 0.04,
                    ROLL_VELOCITIES[stroke % len(ROLL_VELOCITIES)])
               for stroke in range(ROLL_STROKES)]
    return fold(in_room(drum(STANDARD_KIT, strokes), echo_db=-10), ROLL_STROKES * ROLL_STROKE_S)


def drum_finish():
    hit = [Note(SNARE), Note(BASS_DRUM), Note(CRASH_CYMBAL, length_s=2, velocity=105)]
    return in_room(drum(STANDARD_KIT, hit), echo_db=-10)
