#!/usr/bin/env bash
# Screenshots of the main window, Add Item, Generate Password and Options as a desktop shows them:
# on a virtual X server with a window manager, at the designed scale (1x), at twice the scale
# (QT_SCALE_FACTOR=2) and with a larger desktop font (QT_FONT_DPI=160: Qt's default 9-point font at
# 20 pixels, as a 15-point font shows at 96 dpi), in English and in German (LANG=de_DE.UTF-8). Needs Xvfb, jwm, xdotool and ImageMagick's import; the build configured with
# -DTRESMORA_BENCH=ON for the data folder's tools.
# Usage: docs/screenshots/take.sh BUILD_DIR [OUT_DIR]
set -euo pipefail

build=$(cd "${1:?usage: take.sh BUILD_DIR [OUT_DIR]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here}
password=screenshot
cmake --build "$build" --target tresmora make_capacity_file make_entry_file >/dev/null
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2400x1700x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$work/display")"
HOME=$work jwm >"$work/jwm.log" 2>&1 &
pids+=($!)
sleep 0.5

# The id of the visible window with that exact title, once it is there.
window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1; }

shoot() { # NAME ENV...
    local name=$1
    shift
    local data=$work/$name
    # The windows' titles in the language of the run (xdotool's patterns match bytes, so "ü" is
    # left to a wildcard).
    local add="Add Item" generate="Generate Password" options="Options"
    if [[ $name == de-* ]]; then
        add="Eintrag hinzuf.*gen" generate="Passwort erzeugen" options="Einstellungen"
    fi
    "$here/../../bench/startup/data.sh" "$build" "$data" "$password" >/dev/null
    (cd "$data" && exec env XDG_CONFIG_HOME="$work/config-$name" QT_QPA_PLATFORM=xcb "$@" \
        "$build/tresmora") &
    local program=$!
    pids+=("$program")
    local box
    box=$(window Tresmora)
    sleep 0.5
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool type --delay 20 "$password"
    xdotool key Return
    sleep 1.5
    local main
    main=$(window Tresmora)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    # Into the tree: the first group opened and its first item selected.
    xdotool key Home Right Down
    sleep 0.5
    import -window "$main" -frame "$out/main-window-$name.png"
    # Add Item for the item's group, through the tree's menu (its fourth enabled entry).
    xdotool key Left
    sleep 0.3
    xdotool key Menu
    sleep 0.5
    xdotool key Down Down Down Down Return
    local dialog
    dialog=$(window "$add")
    sleep 0.7
    import -window "$dialog" -frame "$out/add-item-$name.png"
    # Generate Password from Add Item's password field (Title, Login Name, Password).
    xdotool key Tab Tab ctrl+g
    local generator
    generator=$(window "$generate")
    sleep 0.7
    import -window "$generator" -frame "$out/generate-password-$name.png"
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    sleep 0.5
    # Options, the sixth entry of the File menu, the menu bar's first.
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    local scale=1
    [[ $name == *2x ]] && scale=2
    xdotool mousemove --window "$main" $((12 * scale)) $((8 * scale)) click 1
    sleep 0.5
    xdotool key Down Down Down Down Down Down Return
    dialog=$(window "$options")
    sleep 0.7
    import -window "$dialog" -frame "$out/options-$name.png"
    xdotool key Escape
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}

# English unless the run says otherwise, whatever the session that runs this is set to.
export LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8
shoot 1x
shoot 2x QT_SCALE_FACTOR=2
shoot 15pt QT_FONT_DPI=160
# German, the longest of the shipped languages: the locale need not be installed, Qt reads LANG.
shoot de-1x LANG=de_DE.UTF-8
shoot de-2x LANG=de_DE.UTF-8 QT_SCALE_FACTOR=2
shoot de-15pt LANG=de_DE.UTF-8 QT_FONT_DPI=160
ls -l "$out"/*.png
