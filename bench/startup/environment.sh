# shellcheck shell=bash
# Sourced: the same quiet desktop session for every case, so runs differ only by the program.
# No session bus (a missing socket fails at once), so no tray or accessibility service is asked;
# the X platform, as on a desktop. Usage: . environment.sh WORK_DIR
set -euo pipefail # as in every script that sources it
mkdir -p "$1/runtime"
chmod 700 "$1/runtime"
export XDG_RUNTIME_DIR=$1/runtime
# The programs are ended by a signal, so what they leave in the temporary folder (the single
# instance's socket) goes with the work folder.
mkdir -p "$1/tmp"
export TMPDIR=$1/tmp
export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/runtime/no-bus
export QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY QT_DEBUG_PLUGINS QT_LOGGING_RULES SESSION_MANAGER LANGUAGE
# LOCALE=de_DE.UTF-8 runs every case in that language: the program then loads its translation
# and Qt's. English by default, which loads none.
export LC_ALL=${LOCALE:-C.UTF-8}
