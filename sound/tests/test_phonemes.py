"""The change of phonemes that the voice says more firmly."""

import unittest

from voice.phonemes import with_stresses_held


class StressesHeld(unittest.TestCase):
    def test_the_vowel_under_each_main_stress_is_drawn_out_once(self):
        cases = {
            "nˈaɪnti.": "nˈaɪːnti.",  # A diphthong is held at its end.
            "θˈɜːti.": "θˈɜːti.",  # A long vowel stays as it is.
            "twˈɛnti wˈɒn.": "twˈɛːnti wˈɒːn.",
            "ɡˈəʊ": "ɡˈəʊː",  # At the very end too.
            "ðə sˌeɪm ˈænsə": "ðə sˌeɪm ˈæːnsə",  # A secondary stress is left alone.
        }
        for said, held in cases.items():
            with self.subTest(said):
                self.assertEqual("".join(with_stresses_held(list(said))), held)


if __name__ == "__main__":
    unittest.main()
