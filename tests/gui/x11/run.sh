#!/usr/bin/env bash
# tests/gui/x11/run.sh PROBE OUT_DIR: the window on a real X server (Xvfb with openbox, a
# private display), driven by key and mouse events as a user gives them (xdotool), the
# current file read from what the probe prints after each press of the open button.
#  1. At 96 and 144 dots per inch (Xft.dpi): the first show's outer height equals the
#     folded height after an unfold and a fold.
#  2. A path typed into the open dialog and Enter while its completion list shows, then
#     the open button again and another path: exactly the second path is the current
#     file, and no popup stays on screen after either dialog.
#  3. Under the GTK desktop theme the dialog is still Qt's own: it accepts a name that
#     does not exist (and adds ".txt").
#  4. Message boxes (a short text, a long file name without a break): centred on the
#     screen; the long name wraps inside a box no wider than the screen.
#  5. A folder's path typed into the open dialog and Enter, then a name and Enter: the
#     file of that name in that folder becomes current.
#  6. Thirty starts with every processor busy: each first show has the design's outer
#     height and stands in the middle of the screen.
#  7. While the About text shows, Tab and Space tick or untick no operation box; after
#     it, Space reaches the boxes again.
#  8. A settings file that begins with a UTF-8 byte-order mark is read, and closing the
#     window (Alt+F4) keeps the mark and the one section.
# Pictures of the boxes and of the dialog under the GTK theme go to OUT_DIR.
set -euo pipefail
probe=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xwininfo xprop xrdb import; do
  command -v "$tool" >/dev/null || { echo "$tool not found: scripts/setup installs it" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../../../scripts/x11-session
source "$here/../../../scripts/x11-session"
# Leaks of the toolkit's libraries at exit are none of this test's business.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# A home of its own: nothing of the user's desktop settings (Qt's dialog history, openbox's
# configuration) comes in, nothing goes out.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_x_session
files="$work/files"
mkdir "$files"
# Two names with a common beginning each, so that the completion list shows while a
# whole name is typed.
for name in alpha1.txt alpha1.txt.old beta2.txt beta2.txt.old; do : >"$files/$name"; done

# start_probe NAME ARGS...: the probe in the background, its output in $work/NAME.out;
# sets probe_pid.
start_probe() {
  local name=$1
  shift
  "$probe" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  probe_pid=$!
  pids+=("$probe_pid")
}
stop_probe() { kill "$probe_pid" 2>/dev/null || true; wait "$probe_pid" 2>/dev/null || true; }

# The window of the probe named NAME: waits for it and for its buttons' places.
window_of() {
  wait_for 100 grep -q '^button options' "$work/$1.out" || return 1
  wait_for 100 window_shown '^Vexilon$' || return 1
  # Clicks wait until the window manager has framed and placed the window.
  settled_geometry "$(visible_window '^Vexilon$')" >/dev/null || return 1
  visible_window '^Vexilon$'
}
button() { awk -v b="$2" '$1 == "button" && $2 == b {print $3, $4}' "$work/$1.out"; }
click() { xdotool mousemove --window "$1" $2 click 1; }
height_of() { settled_geometry "$1" | awk '{print $4}'; }
current_files() { sed -n 's/^current: //p' "$work/$1.out"; }
# Conditions to wait for.
popup_shown() { [ -n "$(shown_popups "$probe_pid")" ]; }
popup_gone() { [ -z "$(shown_popups "$probe_pid")" ]; }
height_is_not() { [ "$(outer_geometry "$1" | awk '{print $4}')" != "$2" ]; }
files_chosen() { [ "$(current_files "$1" | wc -l)" -ge "$2" ]; }

# ---- 1. the first show's height --------------------------------------------------------
for dpi in 96 144; do
  echo "Xft.dpi: $dpi" | xrdb -merge
  start_probe "height$dpi" window "$files"
  window=$(window_of "height$dpi") || { fail "$dpi dpi: the window did not appear"; continue; }
  first=$(height_of "$window")
  click "$window" "$(button "height$dpi" options)"
  wait_for 50 height_is_not "$window" "$first" || true
  unfolded=$(height_of "$window")
  click "$window" "$(button "height$dpi" options)"
  wait_for 50 height_is_not "$window" "$unfolded" || true
  folded=$(height_of "$window")
  echo "$dpi dpi: outer height at the first show $first, unfolded $unfolded, folded again $folded"
  [ "$first" = "$folded" ] || fail "$dpi dpi: first show $first, folded after an unfold $folded"
  [ "$unfolded" -gt "$folded" ] || fail "$dpi dpi: unfolding did not grow the window"
  stop_probe
done
echo "Xft.dpi: 96" | xrdb -merge

# ---- 2. typed paths with the completion list showing -------------------------------------
# choose NAME WINDOW PATH: presses the open button, types PATH into the dialog's name
# field, waits for the completion list and presses Enter; the dialog must close and no
# popup may stay.
choose() {
  local dialog
  click "$2" "$(button "$1" open)"
  wait_for 100 window_shown '^Выберите файл:$' || { fail "no open dialog"; return 1; }
  dialog=$(visible_window '^Выберите файл:$')
  wait_for 50 is_active "$dialog" || true
  xdotool type --delay 30 "$3"
  wait_for 50 popup_shown || { fail "no completion list for $3"; return 1; }
  xdotool key Return
  wait_for 50 window_gone '^Выберите файл:$' || { fail "the dialog stayed"; return 1; }
  wait_for 20 popup_gone || fail "a popup stayed on screen after choosing $3"
}

start_probe typing window "$files"
window=$(window_of typing) || fail "the window did not appear"
if choose typing "$window" "$files/alpha1.txt" && choose typing "$window" "$files/beta2.txt"; then
  wait_for 50 files_chosen typing 2 || true
  expected=$(printf '%s\n%s' "$files/alpha1.txt" "$files/beta2.txt")
  [ "$(current_files typing)" = "$expected" ] ||
    fail "current files after two typed paths: $(current_files typing | tr '\n' '|')"
fi
stop_probe

# ---- 3. the dialog under the GTK theme --------------------------------------------------
QT_QPA_PLATFORMTHEME=gtk3 start_probe gtk window "$files"
window=$(window_of gtk) || fail "the window under the GTK theme did not appear"
click "$window" "$(button gtk open)"
if wait_for 100 window_shown '^Выберите файл:$'; then
  dialog=$(visible_window '^Выберите файл:$')
  read -r x y w h < <(settled_geometry "$dialog")
  import -window root -crop "${w}x${h}+${x}+${y}" "$out/open-dialog-gtk.png"
  xdotool type --delay 30 "$files/new list"
  xdotool key Return
  wait_for 50 files_chosen gtk 1 || true
  [ "$(current_files gtk)" = "$files/new list.txt" ] ||
    fail "under the GTK theme a new name gave: $(current_files gtk)"
else
  fail "no open dialog under the GTK theme"
  cat "$work/gtk.err" >&2
fi
stop_probe

# ---- 4. message boxes ----------------------------------------------------------------------
# message NAME TEXT: shows the box, checks that it is centred, saves its picture and
# its outer width and height (into $work/NAME.size); Enter closes it.
message() {
  local box x y w h
  start_probe "$1" message "$2"
  wait_for 100 window_shown '^Vexilon$' ||
    { fail "$1: no message box"; cat "$work/$1.err" >&2; xdotool search --name . getwindowname %@ >&2; return 1; }
  box=$(visible_window '^Vexilon$')
  read -r x y w h < <(settled_geometry "$box")
  import -window root -crop "${w}x${h}+${x}+${y}" "$out/message-$1.png"
  local dx=$((2 * x + w - 1280)) dy=$((2 * y + h - 1024))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "$1: the box ${w}x${h} at $x,$y is not centred on the 1280x1024 screen"
  wait_for 50 is_active "$box" || true
  xdotool key Return
  wait_for 50 sh -c "! kill -0 $probe_pid 2>/dev/null" || fail "$1: Enter did not close the box"
  stop_probe
  echo "$w $h" >"$work/$1.size"
}
long_name="/tmp/$(printf 'ОченьДлинноеИмяФайлаБезПробелов%.0s' $(seq 12)).txt"
message short "Выберите операции"
message long "Нет файла: $long_name"
read -r short_w short_h <"$work/short.size"
read -r long_w long_h <"$work/long.size"
echo "message boxes: short ${short_w}x${short_h}, long name ${long_w}x${long_h}"
[ "$long_w" -le 1280 ] || fail "the long name's box is wider than the screen"
# The name needs several lines more than the short text's one.
[ "$long_h" -ge $((short_h + 30)) ] || fail "the long name was not wrapped inside its box"

# ---- 5. a typed folder, then a name in it ----------------------------------------------
# The folder opens with the name field emptied, and "charlie" is taken in it (with
# ".txt", as it is no folder there), although the working folder holds a folder of
# that name.
mkdir -p "$files/sub" "$work/cwd/charlie"
: >"$files/sub/charlie.txt"
pushd "$work/cwd" >/dev/null
start_probe folder window "$files"
popd >/dev/null
window=$(window_of folder) || fail "the window for the typed folder did not appear"
click "$window" "$(button folder open)"
if wait_for 100 window_shown '^Выберите файл:$'; then
  dialog=$(visible_window '^Выберите файл:$')
  wait_for 50 is_active "$dialog" || true
  xdotool type --delay 30 "$files/sub"
  xdotool key Return
  sleep 0.5
  if window_shown '^Выберите файл:$'; then
    xdotool type --delay 30 charlie
    xdotool key Return
    wait_for 50 window_gone '^Выберите файл:$' || fail "the dialog stayed after a name"
    wait_for 50 files_chosen folder 1 || true
    [ "$(current_files folder)" = "$files/sub/charlie.txt" ] ||
      fail "a folder, then a name gave: $(current_files folder)"
  else
    fail "Enter on a folder's path closed the dialog: $(current_files folder)"
  fi
else
  fail "no open dialog for the typed folder"
fi
stop_probe

# ---- 6. thirty starts under load --------------------------------------------------------
# At 96 dpi the design gives the outer height 335 * 0.8 + 25 * 0.8 + 70 = 358.
busy=()
for _ in $(seq "$(nproc)"); do
  yes >/dev/null &
  busy+=($!)
done
pids+=("${busy[@]}")
placed=0
for start in $(seq 30); do
  start_probe "load$start" window "$files"
  if wait_for 200 window_shown '^Vexilon$' &&
     read -r x y w h < <(settled_geometry "$(visible_window '^Vexilon$')"); then
    dx=$((2 * x + w - 1280)) dy=$((2 * y + h - 1024))
    if [ "$h" = 358 ] && [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then
      placed=$((placed + 1))
    else
      fail "start $start under load: ${w}x${h} at $x,$y"
    fi
  else
    fail "start $start under load: no settled window"
  fi
  stop_probe
done
kill "${busy[@]}" 2>/dev/null || true
wait "${busy[@]}" 2>/dev/null || true
echo "starts under load with the design's size and place: $placed of 30"

# ---- 7. the About text over the operation boxes ------------------------------------------
start_probe about window "$files"
window=$(window_of about) || fail "the window for the About text did not appear"
ticks() { grep -c '^operations:' "$work/about.out"; }
ticked_more() { [ "$(ticks)" -gt "$1" ]; }
before=$(ticks)
click "$window" "$(button about about)"
if wait_for 50 grep -q '^about: shown' "$work/about.out"; then
  wait_for 50 is_active "$window" || true
  xdotool key --delay 50 Tab space Tab space shift+Tab space
  sleep 1
  [ "$(ticks)" = "$before" ] ||
    fail "Tab and Space under the About text: $(grep '^operations:' "$work/about.out" | tail -n 1)"
  click "$window" "300 200"  # a click on the text hides it
  wait_for 50 grep -q '^about: hidden' "$work/about.out" || fail "a click left the About text"
  xdotool key space
  wait_for 20 ticked_more "$before" || fail "after the About text Space reached no box"
else
  fail "the About text did not show"
fi
stop_probe

# ---- 8. a settings file with a byte-order mark -----------------------------------------
marked="$work/marked"
mkdir "$marked"
printf '\xEF\xBB\xBF[save_parametr_all]\r\nCheckBox4=0\r\ncRS2=1\r\n' >"$marked/vexilw.ini"
start_probe marked window "$marked"
window=$(window_of marked) || fail "the window with the marked settings did not appear"
[ "$(head -n 1 "$work/marked.out")" = "operations: CheckBox1 CheckBox15 CheckBox2 CheckBox5 CheckBox3" ] ||
  fail "the marked settings were not read: $(head -n 1 "$work/marked.out")"
wait_for 50 is_active "$window" || true
xdotool key alt+F4
wait_for 50 sh -c "! kill -0 $probe_pid 2>/dev/null" || fail "Alt+F4 did not close the window"
stop_probe
[ "$(head -c 3 "$marked/vexilw.ini" | od -An -tx1 | tr -d ' \n')" = efbbbf ] ||
  fail "the settings file lost its byte-order mark"
[ "$(grep -c 'save_parametr_all' "$marked/vexilw.ini")" = 1 ] ||
  fail "the settings file has $(grep -c 'save_parametr_all' "$marked/vexilw.ini") sections"
grep -q $'^CheckBox4=0\r$' "$marked/vexilw.ini" && grep -q $'^cRS2=1\r$' "$marked/vexilw.ini" &&
  grep -q $'^CheckBox15=1\r$' "$marked/vexilw.ini" ||
  fail "the settings file after the close: $(tr '\r\n' '  ' <"$marked/vexilw.ini")"

echo "pictures in $out"
[ "$failures" -eq 0 ]
