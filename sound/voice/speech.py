"""Speaking a line with a neural voice (Piper's, run by onnxruntime).

The voice is fetched by name from the model hub on first use and kept in its cache. Its model
draws random noise of its own at every call; here that noise is given to it instead, drawn from a
seed, so that a take is known by its seed and settings and is the same in every bake.
"""

import json
import re
from functools import cache, lru_cache
from typing import NamedTuple

import numpy as np
from scipy import signal

from studio import levels, workers
from studio.clip import Clip
from studio.shaping import RATE_HZ, fade, high_pass, sample_count, trim
from voice.phonemes import PRIMARY, SECONDARY, with_stresses_held

VOICE_REPOSITORY = "rhasspy/piper-voices"
VOICE = "en/en_US/ljspeech/medium/en_US-ljspeech-medium"
CLIP_RATE_HZ = 24_000  # Keeps all of an "s" in three quarters of the memory.
FASTEST_PACE = 1.6
PACE_STEP = 0.03
START_DB, END_DB = -40, -50  # A word cut off sooner seems to end on a "t".
RUMBLE_HZ = 70
# The model's noise, drawn ahead for the longest line: its phonemes, and its frames of sound.
MOST_PHONEMES, MOST_FRAMES = 400, 2400


class Take(NamedTuple):
    """Everything that decides how a take sounds."""

    text: str  # As the voice reads it, punctuated.
    pace: float  # Against the voice's own.
    liveliness: float  # How far the voice strays from its plainest tune (its noise scale).
    width: float  # How far the lengths of its sounds stray from their plainest (noise width).
    seed: int
    lead_in: str = ""  # Said first, after a pause that the clip is then cut in, to start clearly.
    held: bool = False  # Whether each vowel under a main stress is drawn out.


def record(take):
    """The take, levelled and at the clip's rate."""
    samples = say(take)
    samples = levels.limit(levels.with_average(samples, levels.VOICE_DB), levels.VOICE_CEILING)
    return Clip(signal.resample_poly(samples, CLIP_RATE_HZ, RATE_HZ), CLIP_RATE_HZ)


def fitted(take, max_ms):
    """The take at its own pace or, when that does not fit `max_ms`, a little faster each time
    until it does, or None when not even the fastest pace fits."""
    room = sample_count(max_ms / 1000)
    fastest = FASTEST_PACE * take.pace
    while take.pace <= fastest:
        length = len(say(take))
        if length < room:
            return take
        take = take._replace(pace=max(take.pace + PACE_STEP, take.pace * length / room))
    return None


@lru_cache(maxsize=64)  # A take is said again once it fits.
def say(take):
    """The take trimmed to its sound and faded, at the studio's rate."""
    voice, session = _voice()
    chance = np.random.default_rng(take.seed)
    noise = {name: chance.standard_normal(shape, dtype=np.float32)
             for name, shape in NOISE_SHAPES.items()}
    lead_in = _lead_in(voice, take.lead_in)
    phonemes = _phonemes(voice, take.text)
    if take.held:
        phonemes = with_stresses_held(phonemes)
    ids = np.array([voice.phonemes_to_ids(lead_in + phonemes)], dtype=np.int64)
    scales = np.array([take.liveliness, 1 / take.pace, take.width], dtype=np.float32)
    audio, frames = session.run(None, {"input": ids, "input_lengths": np.array([ids.shape[1]]),
                                       "scales": scales, **noise})
    audio = audio.squeeze()[_pause_middle(lead_in, frames.squeeze(), voice.config.hop_length):]
    samples = high_pass(signal.resample_poly(audio.astype(float), RATE_HZ,
                                             voice.config.sample_rate), RUMBLE_HZ)
    return fade(trim(samples, START_DB, END_DB), out_s=0.015)


def _lead_in(voice, words):
    """The phonemes of the words said before the line, and of the pause after them."""
    if not words:
        return []
    return [*"".join(voice.phonemize(words)[0]).rstrip(".,!? "), ",", " "]


def _pause_middle(lead_in, frames, hop):
    """The sample in the middle of the pause after the lead-in, given the frames of sound of each
    phoneme id: the phonemes with a pad after each, behind a start and a pad."""
    if not lead_in:
        return 0
    pause = 2 + 2 * (len(lead_in) - 2)
    return round(hop * (frames[:pause].sum() + frames[pause] / 2))


def punctuated(text, ending):
    return text if re.search(r"[.,!?]$", text) else text + ending


def _phonemes(voice, text):
    """The voice's phonemes for the line, or the phonemes that it gives in brackets. When a word
    is starred, the others lose their main stress to it, so that it carries the accent."""
    if text.startswith("["):
        return list(text.strip("[]"))
    sentences = voice.phonemize(text.replace("*", ""))
    if len(sentences) != 1:
        raise ValueError(f'"{text}" is not one sentence')
    starred = re.search(r"\*(\w+)", text)
    if not starred:
        return sentences[0]
    accented = "".join(voice.phonemize(starred[1])[0]).strip()
    words = "".join(sentences[0]).split(" ")
    if accented not in words:
        raise ValueError(f'"{starred[1]}" is said otherwise in "{text}"')
    return list(" ".join(word if word == accented else word.replace(PRIMARY, SECONDARY)
                         for word in words))


# The inputs that take the place of the model's own random draws: one for the lengths of the
# phonemes, and one for the sound of every frame.
NOISE_SHAPES = {"length_noise": (1, 2, MOST_PHONEMES), "sound_noise": (1, 192, MOST_FRAMES)}


@cache
def _voice():
    import onnxruntime
    from huggingface_hub import hf_hub_download
    from piper import PiperConfig, PiperVoice

    model = hf_hub_download(VOICE_REPOSITORY, f"{VOICE}.onnx")
    config = json.loads(open(hf_hub_download(VOICE_REPOSITORY, f"{VOICE}.onnx.json")).read())
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = workers.THREADS
    session = onnxruntime.InferenceSession(_with_given_noise(model), options,
                                           providers=["CPUExecutionProvider"])
    return PiperVoice(session=session, config=PiperConfig.from_dict(config)), session


def _with_given_noise(model):
    """The model, with each of its two random draws replaced by a slice, as large as the draw,
    of a noise input."""
    import onnx
    from onnx import TensorProto, helper

    whole = onnx.load(model)
    graph = whole.graph
    draws = sorted((node for node in graph.node if node.op_type == "RandomNormalLike"),
                   key=lambda node: "/dp/" not in node.name)  # The duration predictor's first.
    if len(draws) != len(NOISE_SHAPES):
        raise ValueError(f"the voice draws noise {len(draws)} times, not {len(NOISE_SHAPES)}")
    graph.initializer.append(helper.make_tensor("noise_starts", TensorProto.INT64, [3], [0] * 3))
    for draw, (name, shape) in zip(draws, NOISE_SHAPES.items()):
        graph.input.append(helper.make_tensor_value_info(name, TensorProto.FLOAT, shape))
        position = list(graph.node).index(draw)
        graph.node.remove(draw)
        graph.node.insert(position, helper.make_node(
            "Slice", [name, "noise_starts", f"{name}_size"], list(draw.output)))
        graph.node.insert(position, helper.make_node("Shape", [draw.input[0]], [f"{name}_size"]))
    # The frames of sound given to each phoneme id, where a lead-in must be cut off.
    lengths, = [node for node in graph.node if node.op_type == "Ceil"]
    graph.output.append(helper.make_empty_tensor_value_info(lengths.output[0]))
    return whole.SerializeToString()
