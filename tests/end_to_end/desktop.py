"""An X server of the test's own, and a program's window on it."""

import subprocess
import time
from contextlib import closing, contextmanager

from PIL import Image
from Xlib import X
from Xlib.display import Display
from Xlib.protocol.event import ClientMessage

# Only a failing test waits this long. On a busy machine the game's clock falls far behind the wall's.
PATIENCE_S = 600
GLANCE_PERIOD_S = 0.2


@contextmanager
def running(command, **options):
    """A process that does not outlive the test."""
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(PATIENCE_S)
            finally:
                process.kill()


@contextmanager
def x_server():
    """Yields the name of a new display, once it takes clients."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"]
    with running(command, stdout=subprocess.PIPE) as server:
        yield f":{int(server.stdout.readline())}"


def glances(program, awaited):
    """Paces a loop that waits for `program` to show something, and fails when it never will."""
    deadline = time.monotonic() + PATIENCE_S
    while True:
        assert program.poll() is None, f"the program ended with {program.returncode} before {awaited}"
        assert time.monotonic() < deadline, f"waited in vain for {awaited}"
        yield
        time.sleep(GLANCE_PERIOD_S)


@contextmanager
def window_of(program, display_name):
    """Waits for the first window to appear on the display, and gives it the keyboard."""
    with closing(Display(display_name)) as display:
        for _ in glances(program, "its window"):
            found = xdotool(display_name, "search", "--onlyvisible", "--pid", program.pid, check=False)
            if found:
                break
        xdotool(display_name, "windowfocus", int(found))
        yield Window(display, int(found))


def xdotool(display_name, *words, check=True):
    command = ["env", f"DISPLAY={display_name}", "xdotool", *map(str, words)]
    return subprocess.run(command, check=check, stdout=subprocess.PIPE, text=True).stdout


class Window:
    def __init__(self, display, window_id):
        self._display = display
        self._window = display.create_resource_object("window", window_id)

    def screenshot(self):
        geometry = self._window.get_geometry()
        size = (geometry.width, geometry.height)
        pixels = self._window.get_image(0, 0, *size, X.ZPixmap, 0xFFFFFF).data
        return Image.frombytes("RGB", size, pixels, "raw", "BGRX")

    def click(self, x, y):
        self._xdotool("mousemove", "--window", self._window.id, x, y, "click", 1)

    def press(self, key):
        self._xdotool("key", key)

    def close(self):
        """Sends what a window manager sends for the close button. xdotool can only destroy a window."""
        atom = self._display.intern_atom
        request = (32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])
        self._window.send_event(ClientMessage(window=self._window, client_type=atom("WM_PROTOCOLS"), data=request))
        self._display.sync()

    def _xdotool(self, *words):
        xdotool(self._display.get_display_name(), *words)
