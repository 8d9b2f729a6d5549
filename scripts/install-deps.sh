#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: when everything is already present it returns at once.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache mold pkg-config git
  # the binding generator (tools/bindgen, standard library only)
  python3
  # script runtime
  libluajit-5.1-dev libtolua++5.1-dev lua-cjson-dev lua-socket-dev lua-socket
  # network, crypto, compression
  libcurl4-openssl-dev libssl-dev libwebsockets-dev zlib1g-dev libminizip-dev
  libasio-dev libcivetweb-dev
  # images and fonts
  libpng-dev libjpeg-dev libtiff-dev libwebp-dev libfreetype-dev fonts-dejavu-core
  fonts-wqy-microhei libfontconfig-dev
  # the faces of the SDK's sticker keyboard and of comments (emoji, outlined)
  fonts-symbola
  # data formats
  libtinyxml2-dev librapidxml-dev rapidjson-dev libmsgpack-cxx-dev libpolyclipping-dev
  libtinyobjloader-dev libxxhash-dev uthash-dev
  # audio; the desktop sound server's view of other programs' sound and the output
  libopenal-dev libsndfile1-dev libpulse-dev
  # video: demuxers, decoders, scaling and resampling
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  # window, GL through Mesa; Xlib's handlers for a display that goes away
  libsdl2-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0 libx11-dev
  # the desktop toolkit for the host's dialogs, choosers and pages; the SDK's web
  # pages drawn inside the game (WebKitGTK, kept current by Debian's security updates)
  libgtk-3-dev libwebkit2gtk-4.1-dev
  # the camera; the desktop's link opener
  libavdevice-dev xdg-utils
  # the desktop's keychain (Secret Service), and a private bus and keyring for its tests
  libsecret-1-dev dbus-daemon gnome-keyring
  # a virtual X display for the window tests
  xvfb libxcb1-dev
  # the X server's own mouse and keys (XTest) for the crop window's test and the
  # journeys through the program, which also run a small window manager
  libxtst-dev openbox
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # a private session bus with fake notification, Secret, power, login and sound
  # services for the tests
  python3-dbusmock python3-dbus python3-gi pulseaudio pulseaudio-utils
  # runs the README's debug-server example as written
  curl
  # reads and writes the desktop clipboard in the clipboard tests
  xclip
  # loads the other cores while the tests and the cold CI run are measured on two
  stress-ng
  # the fuzz targets (make fuzz builds them with clang's libFuzzer)
  clang clang-14
)

# One query for every package: a package unknown to dpkg prints nothing, and makes
# dpkg-query fail, which on a fresh machine is the usual case, not an error.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true; } |
  awk '$NF == "installed" && $(NF-1) == "ok" { printf "%s ", $1 }')"
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
