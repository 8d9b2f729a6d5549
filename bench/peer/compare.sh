#!/usr/bin/env bash
# The sprite scene against the peer scene, each in its own 960 x 640 Xvfb window,
# interleaved: compare.sh SPRITE_SCENE_BINARY [ROUNDS [N ...]]. Pin with taskset
# around the whole script; prints one line per run.
set -euo pipefail
scene=$1
rounds=${2:-5}
shift $(( $# >= 2 ? 2 : 1 ))
counts=("${@:-1000}")
[ ${#counts[@]} -eq 0 ] && counts=(1000)
here=$(cd "$(dirname "$0")" && pwd)
for ((round = 1; round <= rounds; ++round)); do
  for n in "${counts[@]}"; do
    xvfb-run -a -s "-screen 0 960x640x24" "$scene" "$n" --window
    xvfb-run -a -s "-screen 0 960x640x24" love "$here" "$n"
  done
done
