#!/usr/bin/env bash
# What a screen reader gets from the real window: runs build/bin/resonara
# under Xvfb with a private session bus and the accessibility bus, and has an
# outside AT-SPI client (scripts/atspi_screen_reader.py) print the label
# relations, the windows' roles and names, what a listener hears after
# "Calculate" and the chart's description, what F10 does, and how long a
# menu item's Press keeps the client waiting. Needs xvfb, dbus-daemon,
# at-spi2-core and python3-pyatspi. STEPS picks the probe's steps (default all).
set -euo pipefail
cd "$(dirname "$0")/.."
display=${DISPLAY_NUMBER:-:94}

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

DISPLAY=$display STEPS=${STEPS:-all} dbus-run-session -- bash -euo pipefail -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 1
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
  ./build/bin/resonara &
  app=$!
  trap "kill $app $bus 2>/dev/null || true" EXIT
  sleep 2
  /usr/bin/python3 scripts/atspi_screen_reader.py $STEPS
'
