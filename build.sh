#!/usr/bin/env bash
# Set-up, build, test and start of the suite on a Debian machine.
#   ./build.sh run    installs what is missing, builds, writes the sample
#                     installation and starts the dietary main program there
#   ./build.sh test   installs what is missing, builds and runs every test
# Environment: BUILD_DIR (default build), SANITIZE=1 (AddressSanitizer and
# UndefinedBehaviorSanitizer build), FUZZ=1 (libFuzzer targets, with clang),
# PRINT=1 (also a print system for the printing tests), X11=1 (also an X
# server and a window manager for the window tests).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libcups2-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation fontconfig)
[ "${FUZZ:-0}" = 1 ] && packages+=(clang libclang-rt-14-dev)
# A print system to test printing against (.ci/print-tests starts its own daemon).
[ "${PRINT:-0}" = 1 ] && packages+=(cups poppler-utils)
# An X server and a window manager to test the windows on (.ci/window-tests
# starts its own), and the tools the tests ask the X server with.
[ "${X11:-0}" = 1 ] && packages+=(xvfb openbox x11-utils xdotool)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

cmd=${1:-}
case "$cmd" in
  install-only)
    install_missing
    ;;
  test)
    install_missing
    dir=${BUILD_DIR:-build}
    flags=()
    [ "${SANITIZE:-0}" = 1 ] && flags+=(-DSUITE_SANITIZE=ON)
    [ "${FUZZ:-0}" = 1 ] && flags+=(-DSUITE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
    build "$dir" "${flags[@]}"
    ctest --test-dir "$dir" --no-tests=error --output-on-failure --parallel "$(nproc)"
    ;;
  run)
    install_missing
    dir=${BUILD_DIR:-build}
    build "$dir"
    sample="$dir/sample"
    [ -f "$sample/PelqSupport.txt" ] || "$dir/tools/make-installation/make-installation" "$sample" --persons 24621
    for program in pelqmain31 kavrin31 tarro31 shelvo9 varnel9 menumatch2 sorv914 distview3 tovex08; do
      # The program as built, not the copy an earlier run left in the sample.
      cp "$(find "$dir" -maxdepth 2 -type f -name "$program" -not -path "$sample/*" | head -n 1)" "$sample/"
    done
    cd "$sample"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${UI_SCRIPT:-}" ]; then
      echo "No display: start it with  cd $sample && xvfb-run ./pelqmain31  (Debian package xvfb)"
      exit 0
    fi
    exec ./pelqmain31
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
