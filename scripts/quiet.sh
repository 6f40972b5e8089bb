# shellcheck shell=bash
# Keeps what set-up commands say to itself unless they fail. Sourced by the other scripts, from the project's root.

# Runs a command with its output held back, and shows that output only when the command fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# Runs a build under the title of its step, and shows that line only once the build has something to do: on a
# terminal with how far it has come ("Building the game: 120/802"). The build's own words appear only when it fails.
quiet_build() {
    local title=$1 log status=0
    shift
    log=$(mktemp)
    "$@" 2>&1 | tee "$log" | show_progress "$title" || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# Reads ninja's "[done/all] what" lines. The line "[0/1] Re-checking globbed directories..." comes every time.
show_progress() {
    local title=$1 line finished="" all
    local -r count='^\[([0-9]+)/([0-9]+)\]'
    while IFS= read -r line; do
        [[ $line =~ $count && ${BASH_REMATCH[1]} != 0 ]] || continue
        [[ -n $finished || -t 2 ]] || echo "$title" >&2
        finished=${BASH_REMATCH[1]} all=${BASH_REMATCH[2]}
        [[ ! -t 2 ]] || printf '\r\033[K%s: %s/%s' "$title" "$finished" "$all" >&2
    done
    [[ -z $finished || ! -t 2 ]] || echo >&2
}
