# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts here: a program folder and a home of the run's own
# under $work, so the high-score table starts empty and nothing of the
# player's is read or written.
#   own_program_folder QUADIX      sets $program to the copied program
# The program is copied, the rest linked: it finds its folder through its
# own real path.
own_program_folder() {
    mkdir "$work/bin"
    for file in "$(dirname "$1")"/*; do
        case $(basename "$file") in
            quadix | quadix.dat) ;;
            *) ln -s "$file" "$work/bin/" ;;
        esac
    done
    cp "$1" "$work/bin/quadix"
    program="$work/bin/quadix"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/gridwell" "$XDG_DATA_HOME"
    # Quiet, and a computer quick to answer.
    printf '[Preferences]\nSounds=0\nComputer Strength=0\n' \
        >"$XDG_CONFIG_HOME/gridwell/quadix.ini"
}
