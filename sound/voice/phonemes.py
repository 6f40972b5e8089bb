"""The marks among the voice's phonemes, and a change of them that the voice says more firmly."""

PRIMARY, SECONDARY = "ˈ", "ˌ"  # The marks of stress.
LONG = "ː"
VOWELS = "aeiouæɑɒɔəɛɜɪʊʌ"


def with_stresses_held(phonemes):
    """The phonemes with the vowel after each main stress mark made long, where it is not."""
    out, state = [], "free"  # Then "stressed" after the mark, and "in vowel" inside its vowel.
    for phoneme in phonemes:
        if state == "in vowel" and phoneme not in VOWELS:
            if phoneme != LONG:
                out.append(LONG)
            state = "free"
        if phoneme == PRIMARY:
            state = "stressed"
        elif state == "stressed" and phoneme in VOWELS:
            state = "in vowel"
        out.append(phoneme)
    return out + ([LONG] if state == "in vowel" else [])
