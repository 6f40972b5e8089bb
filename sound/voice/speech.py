"""Speaking a line with a neural voice (Piper's, run by onnxruntime).

The voice is fetched by name from the model hub on first use and kept in its cache.
"""

import json
import re
from functools import cache

from scipy import signal

from studio import levels
from studio.clip import Clip
from studio.shaping import RATE_HZ, fade, high_pass, sample_count, trim

VOICE_REPOSITORY = "rhasspy/piper-voices"
VOICE = "en/en_US/ljspeech/medium/en_US-ljspeech-medium"
CLIP_RATE_HZ = 24_000  # Keeps all of an "s" in three quarters of the memory.
FASTEST_PACE = 1.6
PACE_STEP = 0.03
TAKES_TO_FIT = 3
TAKES_TO_HEAR = 8
START_DB, END_DB = -40, -50  # A word cut off sooner seems to end on a "t".
RUMBLE_HZ = 70
PRIMARY, SECONDARY = "ˈ", "ˌ"  # The marks of stress among the voice's phonemes.
# Lines that the voice says better otherwise: "Wow!" it says as "well".
SAID_AS = {"Wow!": "Wow."}


def best_take(line):
    """Of a few takes, the first that Whisper hears as the line, or else the one it hears most
    surely. The voice now and then swallows a first consonant or blurs a vowel into another's."""
    from checks import listening

    best = None
    for _ in range(TAKES_TO_HEAR):
        clip = record(line)
        (heard, confidence), = listening.hear([(clip.samples, clip.rate_hz)])
        if listening.normalised(heard) == listening.normalised(line.text):
            return clip
        if best is None or confidence > best[0]:
            best = confidence, clip
    return best[1]


def record(line):
    samples = _slowest_take(line)
    samples = levels.limit(levels.with_average(samples, levels.VOICE_DB), levels.VOICE_CEILING)
    return Clip(signal.resample_poly(samples, CLIP_RATE_HZ, RATE_HZ), CLIP_RATE_HZ)


def say(text, mood):
    """The line at the mood's pace, trimmed to its sound and faded, at the studio's rate."""
    voice = _voice()
    phonemes = _phonemes(voice, _punctuated(SAID_AS.get(text, text), mood.ending))
    audio = voice.phoneme_ids_to_audio(
        voice.phonemes_to_ids(phonemes),
        _settings(length_scale=1 / mood.pace, noise_scale=mood.liveliness))
    samples = high_pass(signal.resample_poly(audio.astype(float), RATE_HZ,
                                             voice.config.sample_rate), RUMBLE_HZ)
    return fade(trim(samples, START_DB, END_DB), out_s=0.015)


def _slowest_take(line):
    room = sample_count(line.max_ms / 1000)
    pace = line.mood.pace
    while pace <= FASTEST_PACE * line.mood.pace:
        # Each take differs: now and then the voice draws a word out, or breathes after it.
        takes = [say(line.text, line.mood._replace(pace=pace)) for _ in range(TAKES_TO_FIT)]
        shortest = min(takes, key=len)
        if len(shortest) < room:
            return next(take for take in takes if len(take) < room)
        pace = max(pace + PACE_STEP, pace * len(shortest) / room)
    raise ValueError(f'"{line.text}" cannot be said clearly in {line.max_ms} ms')


def _punctuated(text, ending):
    return text if re.search(r"[.,!?]$", text) else text + ending


def _phonemes(voice, text):
    """The voice's phonemes for the line. When a word is starred, the others lose their main
    stress to it, so that it carries the line's accent."""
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


@cache
def _voice():
    import onnxruntime
    from huggingface_hub import hf_hub_download
    from piper import PiperConfig, PiperVoice

    model = hf_hub_download(VOICE_REPOSITORY, f"{VOICE}.onnx")
    config = json.loads(open(hf_hub_download(VOICE_REPOSITORY, f"{VOICE}.onnx.json")).read())
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1  # The bake speaks several lines at once.
    session = onnxruntime.InferenceSession(model, options, providers=["CPUExecutionProvider"])
    return PiperVoice(session=session, config=PiperConfig.from_dict(config))


def _settings(**scales):
    from piper import SynthesisConfig

    return SynthesisConfig(**scales)

