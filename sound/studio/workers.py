"""Sharing the voice's work among processes: each line is baked, and each batch of clips heard,
on its own, so lines go to as many worker processes as the cores allow.

Every worker computes on the same fixed number of threads, whatever the machine. A sum split over
other threads adds in another order and may differ in its last digits, which can change which
take a listener hears most surely; so the number of workers may change the time a bake takes,
never what it makes.
"""

import multiprocessing
import os
from concurrent.futures import ProcessPoolExecutor

THREADS = 1  # For PyTorch, onnxruntime and BLAS alike, in every worker.
# Read by the numerical libraries as they load, so a worker must be given them when it starts.
THREAD_VARIABLES = ["OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"]


def count():
    """As many workers as the cores that this process may run on hold."""
    return max(1, len(os.sched_getaffinity(0)) // THREADS)


def pool():
    # A worker is started afresh, not forked, so that it loads the libraries itself, on THREADS.
    os.environ.update(dict.fromkeys(THREAD_VARIABLES, str(THREADS)))
    return ProcessPoolExecutor(count(), mp_context=multiprocessing.get_context("spawn"))
