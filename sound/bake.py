"""Bakes the game's sounds into resources/Audio."""

import argparse
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

from effects import catalogue
from music import tunes
from studio import workers
from studio.clip import AUDIO_FOLDER
from voice import lines, takes

PARALLEL_JOBS = 3
TAKES_CHOSEN = Path(__file__).parent / "voice" / "takes.tsv"


def bake_voice():
    """Every line from its chosen take, and the list of the takes, to compare bakes by. Lines
    that no take of says right are named together at the end. The lines are baked at once, by
    as many workers as there are cores, and given in the script's order."""
    rows, unheard = [takes.ROW_HEADINGS], []
    script = lines.script()
    with workers.pool() as pool:
        for name, chosen in zip(script, pool.map(_chosen, script.values())):
            if isinstance(chosen, takes.Unheard):
                unheard.append(str(chosen))
                print(chosen, flush=True)
                continue
            chosen.clip.write(AUDIO_FOLDER / f"{name}.mp3")
            rows.append(takes.row(name, chosen))
            print(*rows[-1], sep="\t", flush=True)
    TAKES_CHOSEN.write_text("".join("\t".join(row) + "\n" for row in rows))
    if unheard:
        raise SystemExit(f"{len(unheard)} lines are not heard right:\n" + "\n".join(unheard))


def _chosen(line):
    """The line's take or, as a value, so that the other lines go on, why it has none."""
    try:
        return takes.choose(line)
    except takes.Unheard as failure:
        return failure


def bake_music():
    _bake({"introMenu.mp3": partial(tunes.stereo_tune, "menu", tunes.MENU),
           "victoryMusic.mp3": partial(tunes.stereo_tune, "victory", tunes.VICTORY)})
    for name, clip in tunes.game_layers().items():
        clip.write(AUDIO_FOLDER / f"{name}.mp3")


def bake_effects():
    _bake({file: partial(catalogue.record, effect) for file, effect in catalogue.EFFECTS.items()})
    _bake({"drumroll.wav": catalogue.record_drum_roll})


def _bake(recipes):
    with ThreadPoolExecutor(PARALLEL_JOBS) as pool:
        list(pool.map(lambda file: recipes[file]().write(AUDIO_FOLDER / file), recipes))


GROUPS = {"voice": bake_voice, "music": bake_music, "effects": bake_effects}


def main():
    parser = argparse.ArgumentParser(prog="bake-sounds", description=__doc__)
    parser.add_argument("only", nargs="?", choices=GROUPS, help="bake this group alone")
    only = parser.parse_args().only
    for group in [only] if only else GROUPS:
        print(f"Baking the {group}", flush=True)
        GROUPS[group]()


if __name__ == "__main__":
    main()
