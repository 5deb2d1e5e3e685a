#!/usr/bin/env python3
"""Makes the game's sounds: assets/sounds/{tap,coin,level_up,error,music}.wav.

Everything is synthesised here with the standard library only, so the files are the project's own
and can be made again bit for bit (no randomness beyond a fixed-seed generator).
Output: 44.1 kHz, mono, 16-bit PCM.

Usage: scripts/make_sounds.py [OUT_DIR]   (default assets/sounds)
"""

import math
import os
import struct
import sys
import wave

RATE = 44100
TAU = 2.0 * math.pi


def midi(n):
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def noise(seed=12345):
    """Deterministic white noise in [-1, 1] from a small linear congruential generator."""
    state = seed
    while True:
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def mix_into(buf, start, samples, gain=1.0, wrap=False):
    """Adds samples at start; with wrap the buffer is a loop and the tail comes round to the head."""
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += gain * s


def fade_edges(buf, fade_in=0.001, fade_out=0.01):
    """Short linear ramps so a sound never starts or stops on a step (that would click)."""
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    for i in range(min(a, len(buf))):
        buf[i] *= i / a
    for i in range(min(b, len(buf))):
        buf[-1 - i] *= i / b
    return buf


def normalise(buf, peak):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def one_pole_lowpass(buf, cutoff, loop=False):
    """Gentle low-pass. For a loop it runs twice so the filter state at the seam is the steady one."""
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    if loop:
        for s in buf:
            y += a * (s - y)
    out = []
    for s in buf:
        y += a * (s - y)
        out.append(y)
    return out


def write_wav(path, buf):
    frames = struct.pack("<%dh" % len(buf),
                         *(max(-32767, min(32767, int(round(s * 32767)))) for s in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------- effects


def tap():
    """A soft pop: a sine that drops from 1200 to 600 Hz in a few milliseconds, plus a tiny click."""
    n = int(0.06 * RATE)
    out = []
    phase = 0.0
    rnd = noise(7)
    click = 0.0
    for i in range(n):
        t = i / RATE
        f = 600.0 + 600.0 * math.exp(-t / 0.008)
        phase += TAU * f / RATE
        env = (1.0 - math.exp(-t / 0.0008)) * math.exp(-t / 0.014)
        click += 0.35 * (next(rnd) - click)  # low-passed noise: a soft tick, not a hiss
        out.append(env * math.sin(phase) + 0.5 * click * math.exp(-t / 0.0025))
    return normalise(fade_edges(out, 0.0005, 0.008), 0.55)


def bell_tone(freq, seconds, tau, partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.08))):
    """A struck, bright tone: a few partials, upper ones dying faster."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        attack = 1.0 - math.exp(-t / 0.0015)
        s = 0.0
        for ratio, amp in partials:
            s += amp * math.exp(-t * ratio / tau) * math.sin(TAU * freq * ratio * t)
        out.append(attack * s)
    return out


def coin():
    """Two quick rising notes (B5 then E6), the classic sound of picking up money."""
    buf = silence(0.3)
    mix_into(buf, 0, bell_tone(midi(83), 0.3, 0.07), 0.7)
    mix_into(buf, int(0.065 * RATE), bell_tone(midi(88), 0.235, 0.11), 1.0)
    return normalise(fade_edges(buf, 0.0005, 0.03), 0.8)


def soft_square(freq, t, top=9):
    """Band-limited square (odd harmonics only) so the buzz does not alias."""
    s = 0.0
    k = 1
    while k <= top:
        s += math.sin(TAU * freq * k * t) / k
        k += 2
    return s


def level_up():
    """A rising C major arpeggio that rings out on the top note."""
    buf = silence(0.7)
    notes = ((72, 0.0, 0.12), (76, 0.085, 0.12), (79, 0.17, 0.14), (84, 0.255, 0.2))
    for note, start, tau in notes:
        f = midi(note)
        length = 0.7 - start
        tone = []
        for i in range(int(length * RATE)):
            t = i / RATE
            vib = 1.0 + 0.003 * math.sin(TAU * 6.0 * t) * min(1.0, t / 0.15)
            env = (1.0 - math.exp(-t / 0.004)) * math.exp(-t / tau)
            # triangle-like: odd harmonics falling with the square of their number
            ph = TAU * f * vib * t
            tone.append(env * (math.sin(ph) - math.sin(3 * ph) / 9.0 + math.sin(5 * ph) / 25.0))
        mix_into(buf, int(start * RATE), tone, 1.0)
    # a faint octave sparkle on the last note
    mix_into(buf, int(0.255 * RATE), bell_tone(midi(96), 0.445, 0.12, ((1.0, 1.0),)), 0.18)
    return normalise(fade_edges(buf, 0.0005, 0.08), 0.8)


def error():
    """A low, short buzz with a slight downward bend and a beating second voice."""
    n = int(0.15 * RATE)
    out = []
    p1 = p2 = 0.0
    for i in range(n):
        t = i / RATE
        f = 150.0 - 40.0 * t / 0.15
        p1 += f / RATE
        p2 += f * 1.045 / RATE
        env = min(1.0, t / 0.006) * (1.0 if t < 0.11 else max(0.0, (0.15 - t) / 0.04))
        out.append(env * (soft_square(1.0, p1) + 0.6 * soft_square(1.0, p2)))
    out = one_pole_lowpass(out, 1800.0)
    return normalise(fade_edges(out, 0.0005, 0.006), 0.6)


# ---------------------------------------------------------------- music

LOOP_SECONDS = 24.0  # 4 chords x 6 s; 80 beats per minute gives 8 beats per chord
BEAT = 0.75
# Am7, Fmaj7, Cmaj7 (first inversion), Gadd9: close voicings so the pad barely moves
CHORDS = (
    (45, (57, 60, 64, 67)),
    (41, (53, 57, 60, 64)),
    (48, (55, 59, 60, 64)),
    (43, (55, 59, 62, 69)),
)
ARP_PATTERN = (0, 1, 2, 3, 2, 1, 2, 3)


def pad_note(freq, hold, attack=1.4, release=2.2):
    """Three slightly detuned voices with soft upper partials: a warm, slowly breathing pad."""
    n = int((hold + release) * RATE)
    voices = (freq * 0.9985, freq, freq * 1.0015)
    out = []
    for i in range(n):
        t = i / RATE
        if t < attack:
            env = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        elif t < hold:
            env = 1.0
        else:
            env = 0.5 + 0.5 * math.cos(math.pi * (t - hold) / release)
        s = 0.0
        for f in voices:
            ph = TAU * f * t
            s += math.sin(ph) + 0.22 * math.sin(2 * ph) + 0.07 * math.sin(3 * ph)
        out.append(env * s / 3.0)
    return out


def bass_note(freq, hold, release=1.5):
    n = int((hold + release) * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.25)
        if t > hold:
            env *= 0.5 + 0.5 * math.cos(math.pi * (t - hold) / release)
        ph = TAU * freq * t
        out.append(env * (math.sin(ph) + 0.15 * math.sin(2 * ph)))
    return out


def pluck(freq, seconds=1.2):
    """A soft electric-piano-like pluck for the slow arpeggio on top."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = (1.0 - math.exp(-t / 0.006)) * math.exp(-t / 0.35)
        ph = TAU * freq * t
        out.append(env * (math.sin(ph) + 0.25 * math.exp(-t / 0.08) * math.sin(2 * ph)))
    return out


def music():
    n = int(LOOP_SECONDS * RATE)
    buf = [0.0] * n
    chord_len = LOOP_SECONDS / len(CHORDS)
    for c, (root, tones) in enumerate(CHORDS):
        start = int(c * chord_len * RATE)
        # notes ring past their chord; in a loop the last chord's tail lands on the first
        for note in tones:
            mix_into(buf, start, pad_note(midi(note), chord_len), 0.16, wrap=True)
        mix_into(buf, start, bass_note(midi(root), chord_len), 0.28, wrap=True)
        for b, idx in enumerate(ARP_PATTERN):
            note = tones[idx] + 12
            gain = 0.11 if b % 2 == 0 else 0.075
            mix_into(buf, start + int(b * BEAT * RATE), pluck(midi(note)), gain, wrap=True)
    # slow swell, 4 s period so it divides the loop length and stays seamless
    for i in range(n):
        buf[i] *= 1.0 + 0.06 * math.sin(TAU * i / (4.0 * RATE))
    # two soft echoes for space, taken round the loop as well
    dry = buf[:]
    for delay, gain in ((0.375, 0.22), (0.75, 0.12)):
        d = int(delay * RATE)
        for i in range(n):
            buf[i] += gain * dry[i - d]  # negative index wraps to the end of the loop
    buf = one_pole_lowpass(buf, 3500.0, loop=True)
    return normalise(buf, 0.6)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in (("tap", tap), ("coin", coin), ("level_up", level_up), ("error", error),
                       ("music", music)):
        buf = make()
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, buf)
        print(f"{path}: {len(buf) / RATE:.3f} s, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
