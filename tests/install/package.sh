#!/bin/sh
# Makes the Debian package of the build as `cpack -G DEB` does and checks it: its control
# fields (the library dependencies read off the binaries), its files and their owners, its
# manual pages, and lintian's verdict.
# Usage: package.sh BUILD-FOLDER
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for tool in cpack dpkg-deb dpkg-shlibdeps file lintian man; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/install-deps installs it)"; exit 1; }
done

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
set -- "$work"/out/quillora_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls -l "$work/out"
    echo "FAIL: expected one quillora_*.deb"
    exit 1
fi
deb=$1

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillora ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
program_version=$(QT_QPA_PLATFORM=offscreen "$build/quillora" --version 2>/dev/null | sed -n 's/^quillora //p')
[ -n "$program_version" ] || fail "the program does not say its version"
case $(field Version) in
    "$program_version"-[0-9]*) ;;
    *) fail "Version '$(field Version)' is not the program's $program_version with a Debian revision" ;;
esac
depends=$(field Depends)
for library in libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqscintilla2-qt6 libtidy libhunspell libc6 \
               qt6-qpa-plugins; do
    case ", $depends" in
        *", $library"*) ;;
        *) fail "Depends lacks $library: $depends" ;;
    esac
done
case $depends in
    *"("*) ;;
    *) fail "Depends has no versions, so it was not read off the binaries: $depends" ;;
esac
[ "$(field Section)" = editors ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
field Maintainer | grep -Eq '^[^<]+ <[^@>]+@[^>]+>$' || fail "Maintainer is '$(field Maintainer)'"
field Description | sed -n 2p | grep -q . || fail "the description has no long part"

# The files: where the program looks for them once it is /usr/bin/quillora.
dpkg-deb --contents "$deb" >"$work/contents"
id=org.quillora.Quillora
for path in usr/bin/quillora usr/lib/quillora/libquillora_webengine.so usr/lib/quillora/quillora-htmlcheck \
            usr/share/quillora/help/sommario.htm \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/man/man1/quillora.1.gz usr/share/man/it/man1/quillora.1.gz \
            usr/share/doc/quillora/copyright usr/share/doc/quillora/changelog.Debian.gz; do
    grep -q " \./$path\$" "$work/contents" || fail "not in the package: /$path"
done
for size in 16 22 24 32 48 64 128 256; do
    grep -q " \./usr/share/icons/hicolor/${size}x$size/apps/$id.png\$" "$work/contents" ||
        fail "no icon of ${size}x$size in the package"
done
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/quillora$' "$work/contents" || fail "/usr/bin/quillora is not an executable of root"
awk '$2 != "root/root"' "$work/contents" | grep -q . && fail "files not owned by root: $(awk '$2 != "root/root"' "$work/contents")"
awk '$NF !~ /^\.\/(usr\/)?$/ && $NF !~ /^\.\/usr\//' "$work/contents" | grep -q . && fail "files outside /usr"

# The manual pages read without a warning.
dpkg-deb --extract "$deb" "$work/root"
for page in "$work"/root/usr/share/man/man1/quillora.1.gz "$work"/root/usr/share/man/it/man1/quillora.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about ${page#"$work"/root}: $warnings"
    LC_ALL=C.UTF-8 man -l "$page" 2>/dev/null | grep -q "XDG_CONFIG_HOME" || fail "${page#"$work"/root} does not name XDG_CONFIG_HOME"
done
# The unpacked program runs from where the package puts it.
[ "$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/quillora" --version 2>/dev/null)" = "quillora $program_version" ] ||
    fail "the packaged program does not answer --version"

# lintian: no error and no warning that is not overridden.
if ! lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
    grep -v 'running with root privileges' "$work/lintian"
    fail "lintian"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "$(basename "$deb"): $(grep -c . "$work/contents") entries, Depends: $depends"
