#!/usr/bin/env bash
# Idle CPU of the windowed game against a bare SDL window, under a virtual display.
#
#   scripts/idle_cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 10)
#
# Runs the game (main screen once the splash screen has gone, nobody touching it) and
# bench_render_bare_window (an empty 540 x 960 window presented 60 times a second) one after the
# other, with SDL's software renderer and with its default one, and prints each one's CPU share
# over SECONDS after a warm-up, their ratio, and how long after its start each presented its
# first frame. Starts Xvfb when no display is set.
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
warmup=3
game="$build/zentara"
bare="$build/bench_render_bare_window"
for b in "$game" "$bare"; do
  [[ -x $b ]] || { echo "missing $b: build first (make build)"; exit 1; }
done

xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ -n ${data:-} ]] && rm -rf "$data"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  for n in $(seq 90 99); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done
fi
data=$(mktemp -d)

# CPU ticks (user + system) of a process.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# Prints "<cpu percent> <first frame seconds>" for a command. With READY set, the warm-up starts
# once that text is in its output (the game's main screen is up, past the splash screen).
measure() {
  local log
  log=$(mktemp)
  ZENTARA_REPORT_FIRST_FRAME=1 "$@" >"$log" 2>&1 &
  local pid=$!
  if [[ -n ${READY:-} ]]; then
    for _ in $(seq 300); do grep -q "$READY" "$log" && break; sleep 0.1; done
  fi
  sleep "$warmup"
  local t0
  t0=$(ticks "$pid")
  sleep "$seconds"
  local t1
  t1=$(ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local first
  first=$(grep -o 'first frame [0-9.]*' "$log" | head -1 | awk '{print $3}')
  rm -f "$log"
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" -v f="${first:--}" \
    'BEGIN { printf "%.1f %s\n", (b - a) / hz / s * 100, f }'
}

for driver in software default; do
  # The software renderer reaches an X11 window through shared-memory images, as the game
  # chooses for itself, for the bare window too: like for like.
  if [[ $driver == software ]]; then
    export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  else
    unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  fi
  read -r game_cpu game_first < <(READY="scene Game" measure "$game" --data-dir "$data")
  read -r bare_cpu bare_first < <(measure "$bare" --seconds $((warmup + seconds + 5)))
  awk -v d="$driver" -v g="$game_cpu" -v b="$bare_cpu" -v gf="$game_first" -v bf="$bare_first" 'BEGIN {
    r = (b > 0) ? sprintf("%.2f", g / b) : "-"
    printf "%-8s idle CPU: game %5.1f %%  bare window %5.1f %%  ratio %s\n", d, g, b, r
    r = (bf + 0 > 0 && gf != "-") ? sprintf("%.2f", gf / bf) : "-"
    printf "%-8s first frame after start: game %s s  bare window %s s  ratio %s\n", d, gf, bf, r
  }'
done
