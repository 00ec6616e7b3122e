#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop reads from it, starts the
# installed program, then builds the Debian package, lists its contents and lints it.
#   install_and_package.sh <cmake> <cpack> <build folder> <source folder> <version> <application id>
set -euo pipefail
cmake="$1" cpack="$2" build="$3" source="$4" version="$5" id="$6"

prefix="$(mktemp -d)"
packages="$(mktemp -d)"
trap 'rm -rf "$prefix" "$packages"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Width and height of a PNG: they stand in bytes 16 to 23 (IHDR).
png_size() {
  local w3 w2 w1 w0 h3 h2 h1 h0
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (w3 << 24) | (w2 << 16) | (w1 << 8) | w0 )) $(( (h3 << 24) | (h2 << 16) | (h1 << 8) | h0 ))"
}

# The program as Debian ships programs: no search path for libraries of its own, no symbols.
check_binary() {
  local binary="$1" dynamic sections
  dynamic="$(readelf -d "$binary")"
  ! grep -E "RPATH|RUNPATH" <<<"$dynamic" || fail "$binary carries a library search path"
  sections="$(readelf -S -W "$binary")"
  ! grep -E " \.(symtab|debug_[a-z]+|comment) " <<<"$sections" || fail "$binary is not stripped"
}

# The AppStream file names the installed screenshot by a file: address under the prefix given.
check_screenshot_address() {
  local metainfo="$1" installed_prefix="$2" address
  address="$(sed -n 's|.*<value key="Velmor1::installed-screenshot">\(.*\)</value>.*|\1|p' "$metainfo")"
  [ "$address" = "file://$installed_prefix/share/velmor1/screenshots/main-window.png" ] \
    || fail "the AppStream file names the screenshot $address"
}

# Starts an X server of its own and waits until it takes clients: its process in $server, its
# display in $display (the caller's variables), empty when the server failed to start.
start_display() {
  local ready number=""
  ready="$(mktemp -u)"
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ready" 2>/dev/null &
  server=$!
  # Only the server holds the pipe open for writing: it ends the read with its number, or by
  # closing the pipe when it fails to start.
  read -r -t 60 number <"$ready" || true
  rm -f "$ready"
  display="${number:+:$number}"
}

# The titles of the windows the program shows once Ctrl+J has opened its journal of runs, whose
# title is in the language of the interface; started as "window_titles [NAME=VALUE...] PROGRAM
# [ARGUMENT...]" in the C.UTF-8 locale on an X server of its own. Each step waits for the event it
# needs, not for a time: the server's display number, written once it takes clients; the main
# window mapped; the focus on it; the journal's window mapped. A step that never comes ends at
# its bound of a minute, and the titles then lack the journal's.
window_titles() {
  local display server app id="" titles=""
  start_display
  if [ -n "$display" ]; then
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$@" 2>/dev/null &
    app=$!
    id="$(DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name '^Velmor1$' \
      2>/dev/null | head -1)" || true
    if [ -n "$id" ]; then
      DISPLAY="$display" timeout 60 xdotool windowfocus --sync "$id" key ctrl+j || true
      # The journal: a window whose title is longer than the main window's "Velmor1" (xdotool
      # searches the legacy title, which a program in the C locale writes as Latin-1, so the
      # journal's own Russian title cannot be searched for).
      DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name '^.{8,}$' \
        >/dev/null 2>&1 || true
      titles="$(DISPLAY="$display" xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  echo "$titles"
}

# The program speaks English under LANGUAGE=en and with --lang en, Russian otherwise.
check_languages() {
  local program="$1" titles
  echo "== the languages of $program"
  titles="$(window_titles LANGUAGE=en "$program")"
  grep -qx "Journal of runs" <<<"$titles" || fail "under LANGUAGE=en the program shows: $titles"
  titles="$(window_titles LANG=ru_RU.UTF-8 "$program" --lang en)"
  grep -qx "Journal of runs" <<<"$titles" || fail "with --lang en the program shows: $titles"
  titles="$(window_titles LANGUAGE=en LC_ALL=C "$program")"
  grep -qx "Журнал расчетов" <<<"$titles" || fail "in the C locale the program shows: $titles"
  titles="$(window_titles "$program")"
  grep -qx "Журнал расчетов" <<<"$titles" || fail "by default the program shows: $titles"
}

# The title of the window the program opens with the task file given, on a display of its own.
title_with_task() {
  local program="$1" task="$2" title="" server display app
  start_display
  if [ -n "$display" ]; then
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$program" "$task" 2>/dev/null &
    app=$!
    # The title the task gives the window: longer than the bare "Velmor1" (see window_titles).
    title="$(DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name '^.{8,}$' \
      getwindowname 2>/dev/null | head -1)" || true
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  echo "$title"
}

# The lessons lie in share/velmor1/lessons, and the program finds them there: a lesson it opens is
# titled as a lesson of its own.
check_lessons() {
  local root="$1" program="$2" lessons title
  lessons="$root/share/velmor1/lessons"
  echo "== the lessons in $lessons"
  for lesson in "$source"/packaging/lessons/*.velmor1; do
    cmp "$lesson" "$lessons/$(basename "$lesson")" || fail "the lesson $(basename "$lesson")"
  done
  title="$(title_with_task "$program" "$lessons/euler-runge-kutta-spring.velmor1")"
  [ "$title" = "Урок «Эйлер и Рунге-Кутта на пружине» — Velmor1" ] \
    || fail "$program opens its lesson titled '$title'"
}

echo "== cmake --install into $prefix"
"$cmake" --install "$build" --prefix "$prefix"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icons="$prefix/share/icons/hicolor"
[ -x "$prefix/bin/velmor1" ] || fail "no program in bin"
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$metainfo" ] || fail "no AppStream file $metainfo"
grep -q '<svg' "$icons/scalable/apps/$id.svg" || fail "no scalable icon"

# Each PNG is as large as its folder says.
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no $png"
  [ "$(png_size "$png")" = "$size $size" ] || fail "$png is $(png_size "$png")"
done

echo "== the installed program"
readelf -d "$prefix/bin/velmor1" | grep NEEDED
check_binary "$prefix/bin/velmor1"

echo "== the screenshot"
screenshot="$prefix/share/velmor1/screenshots/main-window.png"
[ -f "$screenshot" ] || fail "no screenshot $screenshot"
read -r shot_width shot_height < <(png_size "$screenshot")
echo "$screenshot: $shot_width x $shot_height, $(stat -c %s "$screenshot") bytes"
# The main window is about 700 x 560 pixels; the screenshot is drawn at twice that.
[ "$shot_width" -ge 1200 ] && [ "$shot_height" -ge 1000 ] || fail "the screenshot is not at 2x"
check_screenshot_address "$metainfo" "$prefix"

echo "== desktop-file-validate"
# Not even a hint: one main category, so the menu shows the entry once.
validation="$(desktop-file-validate "$desktop" 2>&1)" || fail "$validation"
[ -z "$validation" ] || fail "desktop-file-validate says: $validation"
grep -q "^Name\[ru\]=" "$desktop" && grep -q "^Comment\[ru\]=" "$desktop" \
  && grep -q "^Comment=" "$desktop" || fail "the menu entry lacks a Russian or English name"
grep -qx "Categories=Education;Physics;" "$desktop" || fail "categories"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net --explain "$metainfo"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "project_license"
grep -q "<content_rating type=\"oars-1.1\">" "$metainfo" || fail "no content rating"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
# Published, the file also names the web page and the screenshot on the web.
published="$packages/published.metainfo.xml"
"$cmake" "-DSETTINGS=$build/packaging/metainfo_settings.cmake" -DINSTALL_PREFIX=/usr \
  -DVELMOR_HOMEPAGE_URL="https://www.example.com/velmor1?a=1&b=2" \
  -DVELMOR_PUBLIC_SCREENSHOT_URL=https://www.example.com/velmor1/main-window.png \
  "-DOUTPUT=$published" -P "$source/packaging/write_metainfo.cmake"
appstreamcli validate --no-net --explain "$published"
grep -q '<url type="homepage">https://www.example.com/velmor1?a=1&amp;b=2</url>' "$published" \
  || fail "no homepage in the published AppStream file"
grep -q '<image type="source">https://www.example.com/velmor1/main-window.png</image>' \
  "$published" || fail "no screenshot on the web in the published AppStream file"
check_screenshot_address "$published" /usr

echo "== the copyright"
copyright="$prefix/share/doc/velmor1/copyright"
head -1 "$copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || fail "the copyright is not in the machine-readable format"
grep -q "/usr/share/common-licenses/GPL-3" "$copyright" || fail "the copyright names no licence text"
! grep -rl "example\.org" "$prefix" || fail "a placeholder address is installed"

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

check_languages "$program"
check_lessons "$prefix" "$program"

echo "== the guide"
for page in guide_ru.html guide_en.html; do
  cmp "$source/src/guide/$page" "$prefix/share/doc/velmor1/guide/$page" || fail "the guide $page"
  for picture in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$source/src/guide/$page"); do
    [ -s "$prefix/share/doc/velmor1/guide/$picture" ] || fail "$page shows $picture, not installed"
  done
done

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
  "./usr/share/icons/hicolor/256x256/apps/$id.png" ./usr/share/velmor1/screenshots/main-window.png \
  ./usr/share/doc/velmor1/copyright ./usr/share/doc/velmor1/changelog.gz \
  ./usr/share/man/man1/velmor1.1.gz ./usr/share/velmor1/lessons/euler-runge-kutta-spring.velmor1 \
  ./usr/share/doc/velmor1/guide/guide_ru.html ./usr/share/doc/velmor1/guide/pictures/en/journal.png; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
unpacked="$packages/unpacked"
dpkg-deb -x "$deb" "$unpacked"
check_binary "$unpacked/usr/bin/velmor1"
check_languages "$unpacked/usr/bin/velmor1"
check_lessons "$unpacked/usr" "$unpacked/usr/bin/velmor1"
check_screenshot_address "$unpacked/usr/share/metainfo/$id.metainfo.xml" /usr
cmp "$copyright" "$unpacked/usr/share/doc/velmor1/copyright" || fail "the package's copyright"

echo "== lintian"
# Errors fail; warnings and notes are shown.
lintian --display-info --fail-on error --allow-root "$deb"
echo "OK"
