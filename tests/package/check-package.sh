#!/usr/bin/env bash
# Builds the Debian package from a built tree into a scratch folder, unpacks it there and checks
# that it holds every file a desktop installation needs, that the desktop entry, the AppStream
# description and the man pages pass their checkers, that lintian finds no error or warning, and
# that the unpacked program and launcher work from where the package puts them.
# Usage: check-package.sh <build-folder> <version>
set -euo pipefail

build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# cpack stages and writes the package in the scratch folder, so a package already in the build
# folder is left alone.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
deb=$scratch/out/tresmora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
    ls "$scratch/out" >&2
    echo "FAIL: no $(basename "$deb")" >&2
    exit 1
}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tresmora ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not '$version'"
depends=$(field Depends)
# dpkg-shlibdeps found the libraries the program links; the platform plug-ins are named by hand.
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libzxcvbn0 qt6-qpa-plugins \
    libqt6svg6; do
    [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
        fail "Depends lacks $dependency: $depends"
done
# A Wayland session without an X server needs Qt's Wayland plug-in to show the window at all.
recommends=$(field Recommends)
for recommendation in xdg-utils qt6-wayland qt6-translations-l10n; do
    [[ ", $recommends," == *", $recommendation,"* ]] ||
        fail "Recommends lacks $recommendation: $recommends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Everything under /usr and owned by root, nothing under /usr/local.
while read -r mode owner _ _ _ path _; do
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    case "$path" in
    ./usr/local/*) fail "$path is under /usr/local" ;;
    ./ | ./usr/ | ./usr/*) ;;
    *) fail "$path is outside /usr" ;;
    esac
    case "$mode" in
    d*) [ "$mode" = drwxr-xr-x ] || fail "folder $path has mode $mode" ;;
    esac
done < <(dpkg-deb --contents "$deb")

share=$root/usr/share
expect_file() { [ -f "$1" ] || fail "missing ${1#"$root"}"; }
for program in tresmora tresmora-launch tresmora-cli; do
    expect_file "$root/usr/bin/$program"
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
    expect_file "$share/man/man1/$program.1.gz"
done
for file in tresIcon.ico Manual.htm faq.htm; do
    expect_file "$share/tresmora/$file"
done
expect_file "$share/doc/tresmora/changelog.gz"
expect_file "$share/doc/tresmora/copyright"
# The compilers' notes are not shipped.
expect_file "$share/bash-completion/completions/tresmora-cli"
bash -n "$share/bash-completion/completions/tresmora-cli" || fail "the bash completion of tresmora-cli does not parse"
if readelf --section-headers --wide "$root/usr/bin/tresmora" | grep -q '[[:space:]]\.comment[[:space:]]'; then
    fail "/usr/bin/tresmora still has a .comment section"
fi
desktop=$share/applications/tresmora.desktop
metainfo=$share/metainfo/org.tresmora.Tresmora.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"

# A PNG's width and height are the two big-endian numbers at bytes 16 to 23.
for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/tresmora.png
    expect_file "$icon"
    [ -f "$icon" ] || continue
    dimensions=$(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
    [ "$dimensions" = "${size}x${size}" ] || fail "${icon#"$root"} is $dimensions"
done
expect_file "$share/icons/hicolor/scalable/apps/tresmora.svg"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = tresmora ] || fail "the desktop entry's Icon is not tresmora"

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 || {
    cat "$scratch/appstream.log" >&2
    fail "appstreamcli validate refuses the metainfo"
}
# The tree as installed: the metainfo's launchable is the desktop entry beside it.
appstreamcli validate-tree --no-net "$root" >"$scratch/tree.log" 2>&1 || {
    cat "$scratch/tree.log" >&2
    fail "appstreamcli validate-tree refuses the installed tree"
}

for page in tresmora tresmora-launch tresmora-cli; do
    man_page=$share/man/man1/$page.1.gz
    [ -f "$man_page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page(1) has warnings: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "DATA FOLDER" "EXIT STATUS" FILES "SEE ALSO"; do
        grep -qx "$section" <<<"$text" || fail "$page(1) has no $section section"
    done
    grep -q "Tresmora $version" <<<"$text" || fail "$page(1) does not carry version $version"
done
man_text=$(LC_ALL=C.UTF-8 man -l "$share/man/man1/tresmora.1.gz" 2>/dev/null || true)
grep -qx BACKUPS <<<"$man_text" || fail "tresmora(1) has no BACKUPS section"

# Debian's own checks of a package: no error and no warning.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" \
    >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian reports errors or warnings"
fi

# The command line as unpacked: it answers and ends.
if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tresmora-cli" --version 2>&1); then
    fail "tresmora-cli --version failed: $out"
elif [ "$out" != "tresmora-cli $version" ]; then
    fail "tresmora-cli --version says '$out'"
fi

# The program as unpacked, with no display to reach: it answers and ends.
if ! out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tresmora" --version 2>&1); then
    fail "tresmora --version failed: $out"
elif [ "$out" != "Tresmora $version" ]; then
    fail "tresmora --version says '$out'"
fi

# The launcher as unpacked finds its files in the package's share folder.
data=$scratch/data
if ! out=$(HOME=$scratch/home "$root/usr/bin/tresmora-launch" --data-folder "$data" /bin/pwd 2>&1); then
    fail "tresmora-launch failed: $out"
else
    [ "$out" = "$data" ] || fail "tresmora-launch started the program in '$out', not '$data'"
    for file in tresIcon.ico Manual.htm faq.htm; do
        cmp -s "$share/tresmora/$file" "$data/$file" || fail "tresmora-launch did not copy $file"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of $(basename "$deb") failed" >&2
    exit 1
fi
echo "$(basename "$deb"): every file in place, all checks passed"
