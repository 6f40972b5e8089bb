# shellcheck shell=bash
# How a build folder is configured, the same whichever script does it, so that the scripts can take turns in
# one folder without building anything again. Sourced by the other scripts, from the project's root.

configure() {
    quietly cmake --preset "$1" -DPLUMORA_WERROR=ON
}

