#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop reads from it, starts the
# installed program, then builds the Debian package and lists its contents.
#   install_and_package.sh <cmake> <cpack> <build folder> <version> <application id>
set -euo pipefail
cmake="$1" cpack="$2" build="$3" version="$4" id="$5"

prefix="$(mktemp -d)"
packages="$(mktemp -d)"
trap 'rm -rf "$prefix" "$packages"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== cmake --install into $prefix"
"$cmake" --install "$build" --prefix "$prefix"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icons="$prefix/share/icons/hicolor"
[ -x "$prefix/bin/velmor1" ] || fail "no program in bin"
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no AppStream file $metainfo"
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"

# Each PNG is as large as its folder says: width and height stand in bytes 16 to 23 (IHDR).
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no $png"
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w3 << 24) | (w2 << 16) | (w1 << 8) | w0 ))
  height=$(( (h3 << 24) | (h2 << 16) | (h1 << 8) | h0 ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

echo "== desktop-file-validate"
desktop-file-validate "$desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$metainfo"
grep -q "^Name\[ru\]=" "$desktop" && grep -q "^Comment\[ru\]=" "$desktop" \
  && grep -q "^Comment=" "$desktop" || fail "the menu entry lacks a Russian or English name"
grep -qx "Categories=Education;Science;Physics;" "$desktop" || fail "categories"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"

echo "== the program named by the menu entry's Exec line"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
program="$prefix/bin/${exec_line%% *}"
[ -x "$program" ] || fail "Exec=$exec_line is not the installed program"
[ "$("$program" --version)" = "velmor1 $version" ] || fail "--version says $("$program" --version)"
"$program" --help | grep -q -- "--version" || fail "--help"
# Started as the menu starts it, the program opens its window and runs until it is closed.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" || status=$?
[ "$status" = 124 ] || fail "the installed program ended by itself with status $status"

echo "== task files: their type, its icon, and the menu entry that opens them"
task_type=application/x-velmor1-task
[ -f "$prefix/share/mime/packages/$id.xml" ] || fail "no MIME type file"
[ -f "$icons/scalable/mimetypes/${task_type/\//-}.svg" ] || fail "no icon for task files"
grep -qx "MimeType=$task_type;" "$desktop" || fail "the menu entry does not open task files"
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
home="$packages/home"
mkdir -p "$home"
printf '{"format": "velmor1-task", "version": 1}\n' >"$home/lesson.velmor1"
# As a file manager of a desktop without its own MIME tools asks, with only this prefix installed.
in_prefix=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$home" XDG_DATA_HOME="$home/data"
  XDG_CONFIG_HOME="$home/config" XDG_DATA_DIRS="$prefix/share:/usr/share")
found="$("${in_prefix[@]}" xdg-mime query filetype "$home/lesson.velmor1")"
[ "$found" = "$task_type" ] || fail "xdg-mime takes a task file for $found"
opener="$("${in_prefix[@]}" xdg-mime query default "$task_type")"
[ "$opener" = "$id.desktop" ] || fail "task files are opened by '$opener'"

# Started by a double click on a task file.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" "$home/lesson.velmor1" || status=$?
[ "$status" = 124 ] || fail "the program given a task file ended by itself with status $status"

echo "== cpack -G DEB"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$packages"
deb="$(ls "$packages"/velmor1_"$version"_*.deb)"
echo "== dpkg-deb -I $(basename "$deb")"
dpkg-deb -I "$deb"
echo "== dpkg-deb -c $(basename "$deb")"
dpkg-deb -c "$deb"

dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "no dependency on Qt Widgets"
contents="$(dpkg-deb -c "$deb")"
grep -q " ./usr/share/mime/packages/$id.xml\$" <<<"$contents" || fail "the package lacks the MIME type"
for path in ./usr/bin/velmor1 "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
echo "OK"
