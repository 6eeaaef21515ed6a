#!/bin/sh
# Building the target quillora alone (the README's first command) makes every file of the build
# folder that an install or a package copies: the program's web engine module, its icons, its
# manual pages. Reads the install scripts of the build folder for what they copy from it, and
# Ninja's graph for what the target quillora needs, all the way down.
# Usage: programtarget.sh BUILD-FOLDER
set -eu
build=$(cd "$1" && pwd)
cd "$build"
if [ ! -f build.ninja ]; then
    echo "not a Ninja build folder: nothing to check"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the installs copy out of the build folder, as paths relative to it: the install script
# of the build folder and those it includes (not stale ones of folders no longer built).
scripts=$build/cmake_install.cmake
: >"$work/copied"
while [ -n "$scripts" ]; do
    # shellcheck disable=SC2086
    grep -h 'file(INSTALL' $scripts | sed -n 's/.* FILES \(.*\))$/\1/p' | tr ' ' '\n' |
        sed -n 's/^"\(.*\)"$/\1/p' | sed -n "s|^$build/||p" >>"$work/copied"
    # shellcheck disable=SC2086
    scripts=$(sed -n 's/^ *include("\(.*\/cmake_install\.cmake\)")$/\1/p' $scripts)
done
sort -u "$work/copied" -o "$work/copied"
if [ ! -s "$work/copied" ]; then
    echo "FAIL: the install scripts copy nothing out of the build folder"
    exit 1
fi

# Everything the target quillora depends on, one level of Ninja's graph at a time.
echo quillora >"$work/needed"
cp "$work/needed" "$work/frontier"
while [ -s "$work/frontier" ]; do
    # shellcheck disable=SC2046
    ninja -t query $(cat "$work/frontier") |
        awk '/^  input:/ { inputs = 1; next } /^  outputs:/ { inputs = 0; next }
             /^[^ ]/ { inputs = 0; next }
             inputs && /^    / { sub(/^ +(\|\| |\| )?/, ""); print }' | sort -u >"$work/inputs"
    sort -u "$work/needed" >"$work/seen"
    comm -23 "$work/inputs" "$work/seen" >"$work/frontier"
    cat "$work/frontier" >>"$work/needed"
done
sort -u "$work/needed" -o "$work/needed"

missing=$(comm -23 "$work/copied" "$work/needed")
if [ -n "$missing" ]; then
    echo "FAIL: building quillora does not make these installed files:"
    echo "$missing"
    exit 1
fi
echo "building quillora makes all $(wc -l <"$work/copied") files the install copies from the build folder"
