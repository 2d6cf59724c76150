#!/usr/bin/env bash
# Builds the Debian package of the build folder $1, unpacks it into a temporary root and checks
# what it holds: its dependencies, the files under /usr, and that the unpacked lexorama-cli runs
# from another folder with its built-in data.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$(find "$work/out" -maxdepth 1 -name 'lexorama_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package in $work/out"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libicu72 libpcre2-8-0 libpugixml1v5 \
               zlib1g libespeak-ng1 libpulse0; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
done

dpkg-deb --contents "$deb" >"$work/contents"
for file in ./usr/bin/lexorama ./usr/bin/lexorama-cli ./usr/share/applications/lexorama.desktop \
            ./usr/share/mime/packages/lexorama.xml ./usr/share/icons/hicolor/scalable/apps/lexorama.svg \
            ./usr/share/icons/hicolor/16x16/apps/lexorama.png ./usr/share/icons/hicolor/256x256/apps/lexorama.png \
            ./usr/share/man/man1/lexorama-cli.1.gz ./usr/share/doc/lexorama/copyright; do
  grep -q " $file\$" "$work/contents" || fail "the package lacks $file"
done

root="$work/root"
dpkg -x "$deb" "$root"
cli="$root/usr/bin/lexorama-cli"
cd /
"$cli" --version | grep -qx "lexorama-cli [0-9.]*" || fail "--version: $("$cli" --version)"
[ "$("$cli" transcribe собАка)" = "sɐbˈakə" ] || fail "transcribe: $("$cli" transcribe собАка)"
"$cli" forms кот | grep -qx "кОтами" || fail "forms кот: no кОтами"
zcat "$root/usr/share/man/man1/lexorama-cli.1.gz" | grep -q '^\.TH LEXORAMA-CLI 1' || fail "manual page"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/lexorama.desktop" || fail "desktop file"
fi
echo "package $(basename "$deb"): OK"
