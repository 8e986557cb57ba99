#!/usr/bin/env bash
# Makes a data folder the program starts in: the capacity record file, an entry-password file for
# PASSWORD and the tray icon beside them. Usage: data.sh BUILD_DIR FOLDER PASSWORD
set -euo pipefail

build=${1:?usage: data.sh BUILD_DIR FOLDER PASSWORD}
folder=${2:?usage: data.sh BUILD_DIR FOLDER PASSWORD}
password=${3:?usage: data.sh BUILD_DIR FOLDER PASSWORD}
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$folder"
chmod 700 "$folder"
"$build/bench/make_capacity_file" "$folder/Info.trm"
"$build/bench/startup/make_entry_file" "$folder/user.dat" "$password"
cp "$here/../../resources/tresIcon.ico" "$folder/"
