#!/usr/bin/env bash
# Fails when a source folder includes from a folder it may not reach: layers
# run one way, from the fronts down to the engine. Each folder lists what its
# include lines may name; tests, benchmarks, fuzz targets and tools may name any.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A allowed=(
    [engine]="engine"
    [design_io]="engine design_io"
    [chart]="engine chart"
    [chart_qt]="engine chart chart_qt"
    [ui/platform]="engine chart chart_qt ui/platform"
    [ui]="engine design_io chart chart_qt ui/platform ui"
    [cli]="engine design_io chart chart_qt cli"
)

status=0
for folder in "${!allowed[@]}"; do
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
        layer=$(dirname "$target")
        ok=0
        for permitted in ${allowed[$folder]}; do
            [[ $layer == "$permitted" ]] && ok=1
        done
        if ((!ok)); then
            echo "$file: includes \"$target\", above or beside its layer"
            status=1
        fi
    done < <(find "$folder" -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp' | sort | xargs grep -H '#include "' || true)
done
exit $status
