#!/usr/bin/env python3
"""Builds every starter sound and the three default sound lists.

    sounds.py <data folder>

Spoken praise and error sounds come from espeak-ng's Hungarian voice, trimmed
and normalised with sox; everything else is synthesised by synth.py.
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (RATE, bell, biquad, brass, chord, env_adsr, env_exp, fade_out, hz,  # noqa: E402
                   marimba, melody, mix, noise, normalise, partials, place, pluck, silence,
                   t_axis, write_wav)
from textlists import switch, write_lines  # noqa: E402

# Spoken with a short chime in front, so that the child hears at once whether
# the answer was right before the words come.
PRAISE = [
    ("siker - ügyes vagy.wav", "Ügyes vagy!"),
    ("siker - nagyon jó.wav", "Nagyon jó!"),
    ("siker - szép munka.wav", "Szép munka!"),
    ("siker - helyes.wav", "Helyes!"),
    ("siker - kitűnő.wav", "Kitűnő!"),
    ("siker - így tovább.wav", "Így tovább!"),
    ("siker - ez az.wav", "Ez az!"),
    ("siker - remek.wav", "Remek!"),
    ("siker - bravó.wav", "Bravó!"),
    ("siker - igen, ez jó.wav", "Igen, ez jó!"),
]
ERRORS = [
    ("hiba - próbáld újra.wav", "Próbáld újra!"),
    ("hiba - majdnem.wav", "Majdnem!"),
    ("hiba - nem egészen.wav", "Nem egészen."),
    ("hiba - ez most nem jó.wav", "Ez most nem jó."),
    ("hiba - gondold át még egyszer.wav", "Gondold át még egyszer!"),
    ("hiba - semmi baj, próbáld újra.wav", "Semmi baj, próbáld újra!"),
    ("hiba - nézd meg még egyszer.wav", "Nézd meg még egyszer!"),
]


def jingle_fanfare():
    step = 0.14
    notes = [("c5", 1), ("e5", 1), ("g5", 1), ("c6", 3)]
    lead = melody(brass, notes, step) * 0.5
    low = place(1.6, [(3 * step, chord(brass, ["c4", "e4", "g4"], 0.9) * 0.25)])
    return fade_out(mix(lead, low), 0.15)


def jingle_harp():
    notes = ["c4", "e4", "g4", "c5", "e5", "g5", "c6", "e6", "g6", "c7"]
    events = [(i * 0.07, pluck("harp", hz(n), 1.2) * 0.6) for i, n in enumerate(notes)]
    return fade_out(place(2.0, events), 0.3)


def jingle_marimba():
    tune = [("g5", 1), ("e5", 1), ("g5", 1), ("c6", 2), ("a5", 1), ("c6", 1), ("e6", 3)]
    return fade_out(melody(marimba, tune, 0.13), 0.1)


def jingle_bells():
    notes = ["c6", "d6", "e6", "g6", "a6", "c7", "d7", "e7"]
    events = [(i * 0.06, bell(hz(n), 1.1) * 0.5) for i, n in enumerate(notes)]
    events.append((0.55, chord(bell, ["c6", "e6", "g6", "c7"], 1.4) * 0.35))
    return fade_out(place(2.2, events), 0.4)


def jingle_applause():
    rng = np.random.default_rng(7)
    total = 2.4
    events = []
    for _ in range(140):
        start = rng.uniform(0.0, 1.9)
        clap = biquad(noise("clap%d" % len(events), 0.06), "bandpass", rng.uniform(900, 2200), 1.2)
        swell = min(1.0, start / 0.3) * (1.0 if start < 1.4 else max(0.0, (1.9 - start) / 0.5))
        events.append((start, clap * env_exp(0.06, 0.012) * swell * rng.uniform(0.5, 1.0)))
    cheer = [(0.1, marimba(hz("c6"), 0.5) * 0.5), (0.22, marimba(hz("g6"), 0.6) * 0.5)]
    return fade_out(place(total, events + cheer), 0.2)


def jingle_tadam():
    short = chord(brass, ["g4", "b4", "d5", "g5"], 0.12)
    long = chord(brass, ["c5", "e5", "g5", "c6"], 1.0)
    hit = partials(hz("c3"), 0.5, [(1, 1.0, 0.2)]) * 0.6
    return fade_out(place(1.8, [(0.0, short), (0.22, long), (0.22, hit)]), 0.25)


def jingle_victory():
    tune = [("g4", 1), ("g4", 1), ("g4", 1), ("c5", 3), ("g4", 2), ("c5", 4)]
    lead = melody(brass, tune, 0.11) * 0.5
    return fade_out(lead, 0.2)


def jingle_magic():
    dur = 1.8
    t = t_axis(dur)
    sweep = biquad(noise("whoosh", dur), "bandpass", 1500, 0.8) * np.sin(np.pi * np.clip(t / 0.9, 0, 1)) * 0.8
    sparkle = [(0.4 + i * 0.05, bell(hz(n), 0.8) * 0.35)
               for i, n in enumerate(["e6", "g6", "b6", "d7", "e7", "g7", "b7"])]
    return fade_out(place(dur, [(0.0, sweep)] + sparkle), 0.3)


JINGLES = [
    ("gratuláció - fanfár.wav", jingle_fanfare),
    ("gratuláció - hárfa.wav", jingle_harp),
    ("gratuláció - xilofon.wav", jingle_marimba),
    ("gratuláció - csengettyűk.wav", jingle_bells),
    ("gratuláció - taps.wav", jingle_applause),
    ("gratuláció - tádám.wav", jingle_tadam),
    ("gratuláció - győzelem.wav", jingle_victory),
    ("gratuláció - varázslat.wav", jingle_magic),
]


# Drum kit: the first file in listing order belongs to the comma key, the
# next 26 to A..Z, so every name starts with its two-digit place.

def drum_kick():
    return mix(partials(50, 0.6, [(1, 1.0, 0.25)], sweep_to=3.0, sweep_time=0.03),
               biquad(noise("kick", 0.01), "lowpass", 3000) * 0.3)


def drum_snare():
    n = biquad(noise("snare", 0.3), "bandpass", 3000, 0.6) * env_exp(0.3, 0.07)
    tone = partials(185, 0.3, [(1, 0.6, 0.06), (1.6, 0.3, 0.05)])
    return mix(n * 1.4, tone)


def drum_hat_closed():
    return biquad(noise("hatc", 0.08), "highpass", 7000) * env_exp(0.08, 0.015)


def drum_hat_open():
    return biquad(noise("hato", 0.6), "highpass", 6500) * env_exp(0.6, 0.16)


def metal(name, dur, decay, base):
    ratios = [1.0, 1.34, 1.71, 2.13, 2.58, 3.07]
    ring = sum(np.sign(np.sin(2 * np.pi * base * r * t_axis(dur))) for r in ratios) / len(ratios)
    return biquad(ring, "highpass", 3000) * env_exp(dur, decay)


def drum_crash():
    n = biquad(noise("crash", 2.2), "highpass", 4000) * env_exp(2.2, 0.6)
    return mix(n, metal("crash", 2.2, 0.5, 420) * 0.5)


def drum_ride():
    ping = partials(3200, 1.6, [(1, 0.5, 0.5), (1.48, 0.35, 0.4), (2.1, 0.25, 0.3)])
    return mix(ping, metal("ride", 1.6, 0.45, 510) * 0.35, biquad(noise("ride", 1.6), "highpass", 6000) * env_exp(1.6, 0.3) * 0.2)


def drum_tom(freq):
    def make():
        body = partials(freq, 0.6, [(1, 1.0, 0.22), (1.5, 0.2, 0.08)], sweep_to=1.4, sweep_time=0.05)
        return mix(body, biquad(noise("tom%d" % freq, 0.02), "lowpass", 2000) * 0.3)
    return make


def drum_clap():
    events = [(i * 0.011, biquad(noise("clap%d" % i, 0.02), "bandpass", 1200, 1.0) * env_exp(0.02, 0.004)) for i in range(3)]
    tail = biquad(noise("claptail", 0.25), "bandpass", 1200, 1.0) * env_exp(0.25, 0.06)
    return place(0.3, events + [(0.033, tail)])


def drum_rimshot():
    return mix(partials(1700, 0.08, [(1, 0.8, 0.012), (2.3, 0.4, 0.01)]),
               biquad(noise("rim", 0.05), "bandpass", 4000, 1.0) * env_exp(0.05, 0.008))


def drum_cowbell():
    t = t_axis(0.45)
    sq = np.sign(np.sin(2 * np.pi * 540 * t)) + np.sign(np.sin(2 * np.pi * 800 * t))
    return biquad(sq, "bandpass", 800, 1.5) * env_exp(0.45, 0.09)


def drum_woodblock():
    return partials(1000, 0.15, [(1, 1.0, 0.025), (2.7, 0.3, 0.01)])


def drum_claves():
    return partials(2500, 0.15, [(1, 1.0, 0.035)])


def drum_triangle():
    return partials(4200, 2.0, [(1, 1.0, 0.8), (2.4, 0.3, 0.5), (3.6, 0.15, 0.4)]) * env_exp(2.0, 10, 0.001)


def drum_tambourine():
    jingles = metal("tamb", 0.45, 0.1, 1200) * 0.7
    n = biquad(noise("tamb", 0.45), "highpass", 6000) * env_exp(0.45, 0.09)
    return mix(jingles, n)


def drum_bongo(freq):
    def make():
        return partials(freq, 0.25, [(1, 1.0, 0.07), (1.6, 0.25, 0.03)], sweep_to=1.15, sweep_time=0.02)
    return make


def drum_conga():
    return mix(partials(210, 0.45, [(1, 1.0, 0.13), (1.5, 0.2, 0.05)], sweep_to=1.1, sweep_time=0.02),
               biquad(noise("conga", 0.03), "bandpass", 1500) * 0.4)


def drum_timpani():
    return partials(90, 2.0, [(1, 1.0, 0.7), (1.5, 0.5, 0.5), (1.99, 0.3, 0.4), (2.44, 0.15, 0.3)], sweep_to=1.03, sweep_time=0.05)


def drum_gong():
    dur = 3.5
    t = t_axis(dur)
    body = partials(110, dur, [(1, 1.0, 1.4), (1.52, 0.6, 1.1), (2.31, 0.5, 0.9), (2.9, 0.35, 0.7), (4.1, 0.2, 0.5)])
    swell = 0.6 + 0.4 * np.clip(t / 0.25, 0, 1)
    return body * swell * (1 + 0.08 * np.sin(2 * np.pi * 3 * t))


def drum_bell():
    return bell(hz("e6"), 1.6)


def drum_xylophone():
    return marimba(hz("c6"), 0.6)


def drum_snap():
    return mix(biquad(noise("snap", 0.05), "bandpass", 2500, 2.0) * env_exp(0.05, 0.008) * 2,
               partials(2100, 0.05, [(1, 0.4, 0.006)]))


def drum_castanets():
    click = lambda i: mix(partials(2800, 0.04, [(1, 0.8, 0.006), (1.9, 0.3, 0.004)]),  # noqa: E731
                          biquad(noise("cast%d" % i, 0.02), "bandpass", 3500) * env_exp(0.02, 0.004))
    return place(0.15, [(0.0, click(0)), (0.035, click(1) * 0.8)])


def drum_agogo():
    return place(0.7, [(0.0, partials(900, 0.45, [(1, 1.0, 0.12), (2.6, 0.3, 0.05)])),
                       (0.18, partials(680, 0.5, [(1, 1.0, 0.14), (2.6, 0.3, 0.05)]))])


def drum_shaker():
    n = biquad(noise("shaker", 0.3), "highpass", 5000)
    return n * env_adsr(0.3, 0.06, 0.2)


DRUMS = [
    ("00 vessző - rázócsörgő.wav", drum_shaker),
    ("01 A - nagydob.wav", drum_kick),
    ("02 B - pergődob.wav", drum_snare),
    ("03 C - zárt lábcintányér.wav", drum_hat_closed),
    ("04 D - nyitott lábcintányér.wav", drum_hat_open),
    ("05 E - cintányér.wav", drum_crash),
    ("06 F - kísérő cintányér.wav", drum_ride),
    ("07 G - magas tam-tam.wav", drum_tom(220)),
    ("08 H - közép tam-tam.wav", drum_tom(150)),
    ("09 I - mély tam-tam.wav", drum_tom(100)),
    ("10 J - taps.wav", drum_clap),
    ("11 K - peremütés.wav", drum_rimshot),
    ("12 L - kolomp.wav", drum_cowbell),
    ("13 M - fakocka.wav", drum_woodblock),
    ("14 N - ritmusfa.wav", drum_claves),
    ("15 O - triangulum.wav", drum_triangle),
    ("16 P - csörgődob.wav", drum_tambourine),
    ("17 Q - magas bongó.wav", drum_bongo(420)),
    ("18 R - mély bongó.wav", drum_bongo(290)),
    ("19 S - konga.wav", drum_conga),
    ("20 T - üstdob.wav", drum_timpani),
    ("21 U - gong.wav", drum_gong),
    ("22 V - csengő.wav", drum_bell),
    ("23 W - xilofon.wav", drum_xylophone),
    ("24 X - csettintés.wav", drum_snap),
    ("25 Y - kasztanyetta.wav", drum_castanets),
    ("26 Z - agogó.wav", drum_agogo),
]


def clack(freq=1400):
    # The start click: a short woody knock; the games' blank-removing click
    # is the same knock lower down.
    return mix(partials(freq, 0.09, [(1, 1.0, 0.012), (2.3, 0.5, 0.008), (3.9, 0.2, 0.005)]),
               biquad(noise("clack", 0.03), "bandpass", 2500, 1.0) * env_exp(0.03, 0.006) * 0.8)


def alarm():
    # Asking for help is nothing to be afraid of: a bright doorbell, twice.
    ding = lambda n: bell(hz(n), 0.9)  # noqa: E731
    return fade_out(place(1.7, [(0.0, ding("e6")), (0.3, ding("c6")), (0.8, ding("e6")), (1.1, ding("c6"))]), 0.2)


def praise_chime():
    return place(0.3, [(0.0, marimba(hz("c6"), 0.3) * 0.5), (0.09, marimba(hz("g6"), 0.3) * 0.5)])


def error_chime():
    return place(0.35, [(0.0, marimba(hz("e5"), 0.3) * 0.45), (0.12, marimba(hz("c5"), 0.3) * 0.45)])


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        assert w.getframerate() == RATE and w.getnchannels() == 1 and w.getsampwidth() == 2, path
        return np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0


def speak(text, tmpdir):
    raw = os.path.join(tmpdir, "raw.wav")
    clean = os.path.join(tmpdir, "clean.wav")
    # A female variant, a little slower and higher, sounds friendlier to a child.
    subprocess.run(["espeak-ng", "-v", "hu+f3", "-s", "125", "-p", "60", "-w", raw, text], check=True)
    subprocess.run(["sox", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", clean,
                    "highpass", "80", "silence", "1", "0.02", "0.5%", "reverse",
                    "silence", "1", "0.02", "0.5%", "reverse", "norm", "-1"], check=True)
    return read_wav(clean)


def main():
    data = sys.argv[1]
    hangok = os.path.join(data, "hangok")
    dob = os.path.join(hangok, "dob")
    forgol = os.path.join(data, "forgol")
    for folder in (hangok, dob, forgol):
        os.makedirs(folder, exist_ok=True)

    write_wav(os.path.join(data, "null.wav"), silence(0.1))
    write_wav(os.path.join(forgol, "clack 1.wav"), fade_out(normalise(clack(), 0.8), 0.005))
    write_wav(os.path.join(forgol, "alarm.wav"), normalise(alarm(), 0.8))

    with tempfile.TemporaryDirectory() as tmp:
        for table, chime in ((PRAISE, praise_chime), (ERRORS, error_chime)):
            for name, text in table:
                voice = speak(text, tmp) * 0.89
                write_wav(os.path.join(hangok, name), np.concatenate([normalise(chime(), 0.6), voice, silence(0.05)]))
    for name, make in JINGLES:
        write_wav(os.path.join(hangok, name), normalise(make()))
    for name, make in DRUMS:
        write_wav(os.path.join(dob, name), fade_out(normalise(make(), 0.85), 0.01))

    # Default lists: every switch on, so that a fresh installation is heard;
    # the help alarm is how the adult notices that the child asks for help.
    write_lines(os.path.join(forgol, "grathang.ini"),
                [switch(True)] * 5
                + [name for name, _ in JINGLES])
    write_lines(os.path.join(forgol, "helyeshang.ini"), [name for name, _ in PRAISE])
    write_lines(os.path.join(forgol, "hibahang.ini"), [name for name, _ in ERRORS])


if __name__ == "__main__":
    main()
