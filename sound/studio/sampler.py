"""Playing MIDI on the General MIDI soundfont."""

from typing import NamedTuple

import mido

from studio.clip import Clip
from studio.shaping import RATE_HZ
from studio.tools import run, scratch_folder

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
DRUM_CHANNEL = 9
TICKS_PER_BEAT = 500  # At MIDI's default tempo a tick is then a millisecond.


class Note(NamedTuple):
    key: int
    start_s: float = 0
    length_s: float = 1
    velocity: int = 90


def render(midi):
    """Dry mono samples of a MIDI file, with the two seconds that FluidSynth lets it ring."""
    with scratch_folder() as folder:
        midi.save(folder / "in.mid")
        run("fluidsynth", "-ni", "--reverb=0", "--chorus=0", "-r", RATE_HZ, "-O", "float",
            "-F", folder / "out.wav", SOUNDFONT, folder / "in.mid")
        return Clip.read(folder / "out.wav").samples.mean(axis=1)


def play(program, notes, channel=0):
    events = [(0, mido.Message("program_change", program=program))]
    for note in notes:
        press = mido.Message("note_on", note=note.key, velocity=note.velocity)
        events += [(note.start_s, press), (note.start_s + note.length_s, press.copy(velocity=0))]
    track, now_ms = mido.MidiTrack(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        due_ms = round(1000 * seconds)
        track.append(message.copy(channel=channel, time=due_ms - now_ms))
        now_ms = due_ms
    return render(mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track]))


def drum(kit, notes):
    return play(kit, notes, DRUM_CHANNEL)
