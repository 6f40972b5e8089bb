"""Installs the game and plays it from outside: by a window's pixels, the mouse, keys and the sound it makes.

Nothing here counts on time. The game drops presses while it is locked, so a press is repeated until the screen
shows its effect; and since a repeat may then land on the next screen, each route is one on which that does no harm.
"""

import filecmp
import os
import shutil
import subprocess
import tempfile
import unittest
from contextlib import contextmanager
from pathlib import Path

import numpy as np
import soundfile

import landmarks
from desktop import PATIENCE_S, glances, running, window_of, x_server

BUILD_DIR = Path(os.environ["PLUMORA_BUILD_DIR"])

# In content units. On its screen, this lies in the logo, "Multiplication", "Quiz Games", "Quiz" and the
# multiplier 6; in the quiz it lies between two cards.
WAY_TO_THE_QUIZ = (203, 172)
MIDDLE_CARD = (256, 217)

AUDIBLE_RMS = 0.003
FEWEST_AUDIBLE_SECONDS = 10
# The menu music stays well below this; the voice and the effects do not.
LOWEST_PEAK = 0.2
FULL_SCALE = 32766 / 32768
# The limiter lets a crest touch full scale. A clipped wave stays there.
CLIPPED_RUN_FRAMES = 4


class InstalledGame(unittest.TestCase):
    """A fresh installation and a fresh home, with nothing of the caller's environment."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="plumora-")))
        self.prefix = self.home / "a prefix"
        # Naming the only component spares the manifest of a real installation, which may well be root's.
        install = ["cmake", "--install", BUILD_DIR, "--prefix", self.prefix, "--component", "Unspecified"]
        subprocess.run(install, check=True, stdout=subprocess.DEVNULL)
        self.program = self.prefix / "bin/plumora"
        self.resources = self.prefix / "share/plumora/resources"
        self.recording = self.home / "sound.wav"

    @contextmanager
    def playing(self, *options, sound_driver="wave"):
        """Starts the game and waits for its title. At the end, closing the window must end it without a word."""
        (self.home / ".alsoftrc").write_text(
            f"drivers = {sound_driver}\nsample-type = int16\n[wave]\nfile = {self.recording}\n[oss]\ndevice = /none\n"
        )
        with (
            x_server() as display,
            running([self.program, *options], cwd="/", env={"HOME": self.home, "DISPLAY": display},
                    stderr=subprocess.PIPE) as self.game,
            window_of(self.game, display) as self.window,
        ):
            self.until(landmarks.TITLE)
            yield
            self.window.close()
            _, complaints = self.game.communicate(timeout=PATIENCE_S)
            self.assertEqual((self.game.returncode, complaints), (0, ""))

    def shows(self, screen):
        return all(landmark.is_in(self.screenshot, self.resources) for landmark in screen)

    def until(self, screen, act=lambda: None):
        """Looks and acts by turns. The last look is kept in the working folder, for when a test fails."""
        try:
            for _ in glances(self.game, screen):
                self.screenshot = self.window.screenshot()
                if self.shows(screen):
                    return
                act()
        finally:
            self.screenshot.save(f"{type(self).__name__}.png")

    def assert_sound_was_clean(self):
        samples, rate = soundfile.read(self.recording, dtype="float32")
        seconds = samples[: len(samples) // rate * rate].reshape(-1, rate * samples.shape[1])
        audible_seconds = np.count_nonzero(seconds.std(axis=1) > AUDIBLE_RMS)
        self.assertGreaterEqual(audible_seconds, FEWEST_AUDIBLE_SECONDS)
        self.assertGreater(np.abs(samples).max(), LOWEST_PEAK)

        runs = np.lib.stride_tricks.sliding_window_view(np.abs(samples) >= FULL_SCALE, CLIPPED_RUN_FRAMES, axis=0)
        clipped_at_s = np.flatnonzero(runs.all(axis=2).any(axis=1)) / rate
        self.assertEqual(clipped_at_s.size, 0, f"clipped at {clipped_at_s} s")


class ByMouse(InstalledGame):
    def test_a_quiz_is_played_to_its_score(self):
        with self.playing():
            self.until(landmarks.QUIZ, lambda: self.window.click(*landmarks.in_pixels(WAY_TO_THE_QUIZ)))
            self.until(landmarks.QUIZ_SCORE, lambda: self.window.click(*landmarks.in_pixels(MIDDLE_CARD)))
        self.assert_sound_was_clean()


class ByKeys(InstalledGame):
    def test_a_pile_is_practised_to_its_score(self):
        with self.playing("--store", "Amazon FTV"):
            # Each screen's first button leads on to practice, where Enter only turns the card.
            self.until(landmarks.PRACTICE, lambda: self.window.press("Return"))
            self.until(landmarks.PRACTICE_SCORE_ON_TV, self.master_a_card)
        self.assert_sound_was_clean()

    def master_a_card(self):
        if self.shows(landmarks.HAND_ON_MASTERED):
            self.window.press("Return")
        elif self.shows(landmarks.PRACTICE):
            self.window.press("Down")


class Installation(InstalledGame):
    def test_it_puts_the_game_its_resources_desktop_entry_icons_and_notices_in_place_and_nothing_else(self):
        staging = self.home / "staging"
        install = ["cmake", "--install", BUILD_DIR, "--prefix", "/usr", "--component", "Unspecified"]
        subprocess.run(install, check=True, stdout=subprocess.DEVNULL, env={**os.environ, "DESTDIR": staging})
        prefix = staging / "usr"

        resources = (BUILD_DIR / "resources.txt").read_text().splitlines()
        self.assertIn("Images/icon.png", resources)
        self.assertCountEqual(
            [str(path.relative_to(prefix)) for path in prefix.rglob("*") if not path.is_dir()],
            [
                "bin/plumora",
                "share/applications/plumora.desktop",
                "share/doc/plumora/THIRD_PARTY_NOTICES.md",
                "share/icons/hicolor/256x256/apps/plumora.png",
                "share/icons/hicolor/scalable/apps/plumora.svg",
                *(f"share/plumora/resources/{name}" for name in resources),
            ],
        )
        for name in resources:
            self.assertTrue(
                filecmp.cmp(BUILD_DIR / "resources" / name, prefix / "share/plumora/resources" / name, shallow=False),
                name,
            )
        entry = prefix / "share/applications/plumora.desktop"
        self.assertEqual(subprocess.check_output(["desktop-file-validate", entry], text=True), "")

    def test_without_a_sound_device_it_plays_on_and_keeps_its_settings_in_the_home(self):
        with self.playing(sound_driver="oss"):
            self.until(landmarks.QUIZ, lambda: self.window.click(*landmarks.in_pixels(WAY_TO_THE_QUIZ)))
        self.assertTrue((self.home / ".local/share/plumora/savedData.txt").is_file())

    def test_a_start_that_cannot_succeed_ends_with_one_line(self):
        self.assert_refuses(2, "--colour", options=["--colour"])
        # A line for the parent, and one with the video drivers' own words.
        self.assert_refuses(1, "no screen to play on", detail="SDL says: .*not available")
        shutil.rmtree(self.resources)
        self.assert_refuses(1, "pictures and sounds is missing")

    def assert_refuses(self, status, reason, options=(), detail=None):
        # Naming the driver keeps the game off the console of a machine that has one free.
        environment = {"HOME": self.home, "SDL_VIDEODRIVER": "x11"}
        result = subprocess.run([self.program, *options], env=environment, capture_output=True, text=True,
                                timeout=PATIENCE_S)
        self.assertEqual((result.returncode, result.stdout), (status, ""))
        detail_line = "" if detail is None else rf"plumora: {detail}\n"
        self.assertRegex(result.stderr, rf"\Aplumora: .*{reason}.*\n{detail_line}\Z")


if __name__ == "__main__":
    unittest.main()
