#!/usr/bin/env bash
# Fails when an include points up the stack; a folder reaches upward only through a port.
set -euo pipefail

# Prints the includes in a folder of src/ that name any of the other folders given.
includes_of() {
    grep -rnE "#include \"($2)/" "src/$1" || true
}

wrong=$(
    above='app|host'
    for folder in game meta battle services ui audio data config framework; do
        includes_of "$folder" "$above"
        above+="|$folder"
    done
    includes_of engine "$above"
    includes_of host "${above/|host/}"
)
[ -z "$wrong" ] || { printf 'These includes point up the stack:\n%s\n' "$wrong"; exit 1; }
