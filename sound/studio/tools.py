"""Running the programs that do the synthesis."""

import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path


def run(*command):
    """Returns what the command printed; if it fails, the error quotes its complaint."""
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


@contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory(prefix="plumora-sound-") as name:
        yield Path(name)
