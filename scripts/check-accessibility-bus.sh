#!/usr/bin/env bash
# Runs the program under Xvfb with a session bus and the accessibility bus,
# then drives it by keyboard only (xdotool) and by an outside accessibility
# client (scripts/atspi_probe.py), and takes screenshots along the way into
# OUT (default build/a11y-check). Needs xvfb, xdotool, imagemagick,
# dbus-daemon, at-spi2-core and python3-pyatspi; the program built in
# build/bin. Each step prints what the accessibility bus reports: the control
# with the focus, check states, field texts and descriptions.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${OUT:-build/a11y-check}
mkdir -p "$out"
display=${DISPLAY_NUMBER:-:93}

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1

DISPLAY=$display OUT=$out dbus-run-session -- bash -euo pipefail -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 1
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
  ./build/bin/resonara &
  app=$!
  trap "kill $app $bus 2>/dev/null || true" EXIT
  probe() { /usr/bin/python3 scripts/atspi_probe.py "$@"; }
  window=$(xdotool search --sync --name "^Resonara 2.0")
  xdotool windowactivate --sync "$window" || xdotool windowfocus --sync "$window"
  sleep 1
  echo "== start"; probe focused
  import -window root "$OUT/1-start.png"

  echo "== 17 x Tab: to 0.6, then Space"
  xdotool key --delay 60 $(printf "Tab %.0s" $(seq 17))
  probe focused
  xdotool key space; sleep 0.5
  probe show "S 0.6"; probe show "Vf (liters)"
  import -window root "$OUT/2-s06.png"

  echo "== 5 x Shift+Tab: to Power Response, then Space"
  xdotool key --delay 60 $(printf "shift+Tab %.0s" $(seq 5))
  probe focused
  xdotool key space; sleep 0.5
  probe show "Power Response"; probe show "Output Response"
  import -window root "$OUT/3-power.png"

  echo "== outside client toggles Output Response"
  probe act "Output Response" Toggle; sleep 0.5
  probe show "Output Response"; probe show "Power Response"
  import -window root "$OUT/4-output.png"

  echo "== read-only result and descriptions"
  probe show "Fb (Hz)"
  probe show "Gain (dB)"

  echo "== the pointer rests on the label Gain: its tooltip"
  xdotool mousemove $(probe where "Gain:"); sleep 2
  import -window root "$OUT/5-gain-tooltip.png"

  echo "== Alt+U, E: English units by keyboard; the help follows"
  xdotool mousemove 0 0; xdotool key alt+u; sleep 0.5; xdotool key e; sleep 0.5
  probe show "Vas (ft3)"
  import -window root "$OUT/6-english.png"
'
echo "screenshots in $out"
