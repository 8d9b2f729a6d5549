#!/usr/bin/env bash
# Installs the Debian packages only the benchmarks and manual checks use: the
# peer engine the sprite scene is compared with (bench/peer), and valgrind.
# `make bench` calls it.
# Idempotent: when everything is already present it returns at once.
set -euo pipefail

PACKAGES=(
  # the peer 2D engine (version 11) that runs bench/peer
  love
  # the virtual X display both window scenes run under
  xvfb xauth
  # callgrind counts instructions on machines without hardware counters; memcheck
  # looks inside libraries the sanitizers do not see (the network client's peers)
  valgrind
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-bench-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
