#!/usr/bin/env bash
# Starts a user-mode PulseAudio server for the tests, when none answers, with
# a virtual microphone: a null sink "vsink" whose monitor is remapped to the
# source "vmic" (Qt hides monitor sources), the default source. Whatever is
# played into vsink (paplay -d vsink) is what a recording hears.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/env.sh

if ! pactl info >/dev/null 2>&1; then
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit=no \
    --log-target=file:"$XDG_RUNTIME_DIR/pulseaudio.log" -n \
    -L "module-native-protocol-unix" -L "module-always-sink" 2>/dev/null || true
  for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; exit 1; }
fi

if ! pactl list short sinks | grep -q '\svsink\s'; then
  pactl load-module module-null-sink sink_name=vsink \
    sink_properties=device.description=VirtualSpeaker >/dev/null
fi
if ! pactl list short sources | grep -q '\svmic\s'; then
  pactl load-module module-remap-source master=vsink.monitor source_name=vmic \
    source_properties=device.description=VirtualMicrophone >/dev/null
fi
pactl set-default-sink vsink
pactl set-default-source vmic

# An idle null sink starts with a long latency; a steady reader keeps it low.
# It outlives this script: it must not keep open what the caller had open
# (a lock file held around a test run would stay locked for good). One
# reader per server: it is looked for among this server's own streams (a
# reader of another user's or another runtime folder's server does not
# count).
if ! pactl list source-outputs | grep -q 'media.name = "vwa-latency-reader"'; then
  (
    for fd in /proc/self/fd/*; do
      n=${fd##*/}
      [ "$n" -gt 2 ] && eval "exec $n>&-" 2>/dev/null
    done
    exec nohup parec -d vsink.monitor --latency-msec=20 --stream-name=vwa-latency-reader \
      >/dev/null 2>&1 </dev/null
  ) &
fi
for _ in $(seq 1 100); do
  latency=$(pactl list sinks | awk '/Name: vsink$/{f=1} f && /Latency:/{print $2; exit}')
  [ -n "$latency" ] && [ "${latency%%.*}" -lt 100000 ] && break
  sleep 0.1
done
echo "PulseAudio ready (sink vsink, source vmic)"
