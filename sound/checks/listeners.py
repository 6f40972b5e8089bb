"""The listeners that a line must be heard right by: three sizes of Whisper, and for the numbers
0 to 100 a recogniser that knows only those numbers. Each hears a clip as the game plays it:
decoded by libsndfile from its MP3 file."""

import re
from functools import cache, partial
from pathlib import Path

import numpy as np
import soundfile
from scipy import signal

from studio import workers
from studio.clip import Clip
from studio.tools import run, scratch_folder
from voice.number_words import in_words

# The quickest first, since it mishears most: a take it rejects costs the others nothing.
WHISPERS = ["openai/whisper-tiny", "openai/whisper-base", "openai/whisper-small"]
WHISPER_RATE_HZ = 16_000
BATCH = 8

SPHINX_MODEL = "/usr/share/pocketsphinx/model/en-us"
SPHINX_RATE_HZ = 16_000
NUMBERS = [in_words(number) for number in range(101)]
# The recogniser was trained on rooms, and is lost in digital silence.
ROOM_NOISE = 0.001
PAUSE_S = 0.3


def decode(path):
    samples, rate_hz = soundfile.read(path, dtype="float32")
    return samples.astype(float), rate_hz


def as_played(clip):
    """The clip as the game will hear it: through its MP3 file."""
    with scratch_folder() as folder:
        clip.write(folder / "clip.mp3")
        return decode(folder / "clip.mp3")


@cache
def _whisper(model):
    import torch
    from transformers import pipeline

    torch.set_num_threads(workers.THREADS)
    return pipeline("automatic-speech-recognition", model=model, device="cpu")


def whisper(model, clips):
    """What the Whisper `model` hears in each of the clips (samples and rate), and its mean
    log-probability per token."""
    import torch

    pipe = _whisper(model)
    heard = []
    for first in range(0, len(clips), BATCH):
        batch = [signal.resample_poly(samples, WHISPER_RATE_HZ, rate_hz)
                 for samples, rate_hz in clips[first:first + BATCH]]
        features = pipe.feature_extractor(batch, sampling_rate=WHISPER_RATE_HZ,
                                          return_tensors="pt").input_features
        with torch.no_grad():
            out = pipe.model.generate(features, language="en", task="transcribe",
                                      return_dict_in_generate=True, output_scores=True)
        scores = pipe.model.compute_transition_scores(out.sequences, out.scores,
                                                      normalize_logits=True)
        generated = out.sequences[:, -scores.shape[1]:]
        for tokens, token_scores in zip(generated, scores):
            kept = tokens != pipe.tokenizer.pad_token_id
            text = pipe.tokenizer.decode(tokens[kept], skip_special_tokens=True).strip()
            heard.append((text, float(token_scores[kept].mean())))
    return heard


def sphinx(clips):
    """Which of the numbers 0 to 100 the recogniser hears in each of the clips."""
    with scratch_folder() as folder:
        names = [f"clip{index}" for index in range(len(clips))]
        for name, (samples, rate_hz) in zip(names, clips):
            _in_a_room(samples, rate_hz).write(folder / f"{name}.wav")
        (folder / "names").write_text("\n".join(names) + "\n")
        (folder / "grammar").write_text(
            f"#JSGF V1.0; grammar numbers; public <number> = {' | '.join(NUMBERS)};")
        run("pocketsphinx_batch", "-hmm", f"{SPHINX_MODEL}/en-us",
            "-dict", f"{SPHINX_MODEL}/cmudict-en-us.dict", "-jsgf", folder / "grammar",
            "-ctl", folder / "names", "-hyp", folder / "heard",
            "-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav")
        rows = (folder / "heard").read_text().splitlines()
    heard = {match[2]: match[1].strip() for match in
             (re.fullmatch(r"(.*)\((\S+) .*\)", row) for row in rows) if match}
    return [(heard.get(name, ""), 0.0) for name in names]


def _in_a_room(samples, rate_hz):
    samples = np.pad(signal.resample_poly(samples, SPHINX_RATE_HZ, rate_hz),
                     round(PAUSE_S * SPHINX_RATE_HZ))
    noise = np.random.default_rng(0).normal(scale=ROOM_NOISE, size=len(samples))
    return Clip(samples + noise, SPHINX_RATE_HZ)


def listeners_of(text):
    """The names of the listeners that must hear a line of this text right."""
    return [*WHISPERS, *(["pocketsphinx"] if text in NUMBERS else [])]


def hear(listener, clips):
    return sphinx(clips) if listener == "pocketsphinx" else whisper(listener, clips)


def hear_shared(pool, listener, clips):
    """What `hear` gives, with its batches shared among the pool's workers. A batch is heard as
    it would be alone, so how many workers there are changes nothing."""
    batches = [clips[first:first + BATCH] for first in range(0, len(clips), BATCH)]
    return pool.map(partial(hear, listener), batches)  # The lists of what each batch heard.


def short_name(listener):
    return Path(listener).name
