#!/bin/sh
# Regenerates docs/chart-output.svg and docs/chart-power.svg: the chart of the
# start-up design in each graph mode, drawn by the command line exactly as the
# window draws it; docs/first-box-power.svg, the power chart of the README's
# first box (docs/examples/first-box.json); docs/compare-power.svg, the example
# designs of docs/examples compared; docs/build-plan.svg, the drawing of the
# box for the driver of docs/examples/datasheet-10in.json; and
# docs/search-power.svg and docs/search-front.svg, a search's first designs
# and its front. Build first (make, or cmake --build build); RESONARA_CLI
# names another build of the program.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${RESONARA_CLI:-$root/build/bin/resonara-cli}

mkdir -p "$root/docs"
for mode in output power; do
    "$cli" --svg "$root/docs/chart-$mode.svg" --mode "$mode" >/dev/null
done

"$cli" --design "$root/docs/examples/first-box.json" --svg "$root/docs/first-box-power.svg" --mode power >/dev/null

# Three example designs compared on one chart of the usable maximum output.
examples="$root/docs/examples"
"$cli" --compare "$examples/startup.json" --compare "$examples/startup-4db.json" \
    --compare "$examples/sub12-s05.json" --mode power --svg "$root/docs/compare-power.svg" >/dev/null

# The box to build for a driver taken from its data sheet.
"$cli" --design "$examples/datasheet-10in.json" --build --svg "$root/docs/build-plan.svg" >/dev/null

# The search of "Finding a design": the start-up driver in 100 liters, its
# first four designs on one chart of the usable maximum output, and its front.
"$cli" --search --max-volume 100 --top 4 --mode power --svg "$root/docs/search-power.svg" \
    --front-svg "$root/docs/search-front.svg" >/dev/null
