# Sourced by run.sh and profile.sh, with $here, $build, $password and $1 the work folder's prefix
# set: makes a work folder, starts a virtual X server of its own, sets the session every case
# shares and writes the data folder. Sets $work, $data and DISPLAY; everything goes at exit.

work=$(mktemp -d "/tmp/$1.XXXXXX")
xvfb_pid=
cleanup() {
    # Not this shell's child (display.sh started it), so it is ended but not waited for.
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$here/display.sh" "$work" >"$work/display"
xvfb_pid=$(sed -n 2p "$work/display")
DISPLAY=:$(sed -n 1p "$work/display")
export DISPLAY
# shellcheck source=environment.sh
. "$here/environment.sh" "$work"

data=$work/data
"$here/data.sh" "$build" "$data" "$password"
