"""Small deterministic synthesiser for the starter sounds.

Everything here is made from sine partials, filtered noise and envelopes, so the
sounds are ours and rebuild byte for byte: the noise comes from a generator
seeded by the sound's own name.
"""
import wave
import zlib

import numpy as np

RATE = 22050


def rng_for(name):
    return np.random.default_rng(zlib.crc32(name.encode("utf-8")))


def t_axis(dur):
    return np.arange(int(round(dur * RATE))) / RATE


def silence(dur):
    return np.zeros(int(round(dur * RATE)))


def env_exp(dur, decay, attack=0.002):
    """Fast attack, exponential decay (decay = time to fall to 1/e)."""
    t = t_axis(dur)
    env = np.exp(-t / decay)
    if attack > 0:
        env *= np.clip(t / attack, 0.0, 1.0)
    return env


def env_adsr(dur, attack, release, sustain=1.0):
    t = t_axis(dur)
    env = np.full(t.shape, sustain)
    env *= np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    tail = np.clip((dur - t) / max(release, 1e-4), 0.0, 1.0)
    return env * tail


def partials(freq, dur, parts, sweep_to=None, sweep_time=0.05):
    """Sum of (ratio, amplitude, decay) partials; optional pitch sweep from
    freq*sweep_to... to freq (sweep_to is the starting ratio)."""
    t = t_axis(dur)
    if sweep_to is not None:
        ratio = 1.0 + (sweep_to - 1.0) * np.exp(-t / sweep_time)
        phase = 2 * np.pi * np.cumsum(freq * ratio) / RATE
    else:
        phase = 2 * np.pi * freq * t
    out = np.zeros_like(t)
    top = freq * (sweep_to if sweep_to is not None else 1.0)
    for ratio, amp, decay in parts:
        # A partial above half the sample rate would fold back as a false tone.
        if top * ratio >= RATE / 2:
            continue
        out += amp * np.sin(phase * ratio) * np.exp(-t / decay)
    return out


def biquad(x, kind, f0, q=0.707):
    """RBJ cookbook filter, kind in lowpass, highpass, bandpass."""
    w0 = 2 * np.pi * f0 / RATE
    alpha = np.sin(w0) / (2 * q)
    cw = np.cos(w0)
    if kind == "lowpass":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
    elif kind == "highpass":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
    elif kind == "bandpass":
        b = [alpha, 0.0, -alpha]
    else:
        raise ValueError(kind)
    a = [1 + alpha, -2 * cw, 1 - alpha]
    b0, b1, b2 = (v / a[0] for v in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    y = np.zeros_like(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, xi in enumerate(x):
        yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, xi
        y2, y1 = y1, yi
        y[i] = yi
    return y


def noise(name, dur):
    return rng_for(name).uniform(-1.0, 1.0, int(round(dur * RATE)))


def mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[: len(p)] += p
    return out


def place(total, events):
    """events: (start seconds, signal) placed on one track of total seconds."""
    out = silence(total)
    for start, sig in events:
        i = int(round(start * RATE))
        end = min(len(out), i + len(sig))
        out[i:end] += sig[: end - i]
    return out


def normalise(x, peak=0.89):
    m = np.max(np.abs(x))
    return x if m == 0 else x * (peak / m)


def fade_out(x, dur=0.01):
    n = min(len(x), int(dur * RATE))
    if n > 0:
        x = x.copy()
        x[-n:] *= np.linspace(1.0, 0.0, n)
    return x


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


NOTE_INDEX = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def hz(note):
    """'c5', 'f#4', 'bb3' -> frequency."""
    name = note[0].lower()
    rest = note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_INDEX[name] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


# Instruments used by the jingles and the praise chimes.

# Struck instruments end with a short release, so that a note cut at its
# length does not click.
def marimba(freq, dur=0.5):
    return partials(freq, dur, [(1, 1.0, 0.18), (3.9, 0.35, 0.05), (9.2, 0.12, 0.02)]) * env_adsr(dur, 0.001, 0.08)


def bell(freq, dur=1.2):
    return partials(freq, dur, [(1, 1.0, 0.6), (2.0, 0.5, 0.4), (2.76, 0.4, 0.3), (5.4, 0.25, 0.15), (8.93, 0.1, 0.08)]) * env_adsr(dur, 0.001, 0.25)


def brass(freq, dur):
    t = t_axis(dur)
    out = np.zeros_like(t)
    bright = 0.55 + 0.45 * np.clip(t / 0.06, 0, 1)
    vib = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    phase = 2 * np.pi * np.cumsum(freq * vib) / RATE
    for k in range(1, 12):
        if k * freq * 1.01 >= RATE / 2:
            break
        out += (bright ** (k - 1)) / k * np.sin(k * phase)
    return out * env_adsr(dur, 0.025, 0.06, 1.0)


def pluck(name, freq, dur=0.9):
    """Karplus-Strong string."""
    n = int(round(dur * RATE))
    period = max(2, int(round(RATE / freq)))
    buf = rng_for(name + str(freq)).uniform(-1, 1, period)
    out = np.zeros(n)
    for i in range(n):
        j = i % period
        out[i] = buf[j]
        buf[j] = 0.996 * 0.5 * (buf[j] + buf[(j + 1) % period])
    return out * env_adsr(dur, 0.0005, 0.2)


def chord(instrument, notes, dur, spread=0.0):
    return mix(*[np.concatenate([silence(i * spread), instrument(hz(n), dur)]) for i, n in enumerate(notes)])


def melody(instrument, notes, step):
    """notes: list of (note or None, length in steps)."""
    events = []
    pos = 0.0
    for note, length in notes:
        if note is not None:
            events.append((pos, instrument(hz(note), length * step + 0.4)))
        pos += length * step
    return place(pos + 0.5, events)
