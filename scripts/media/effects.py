#!/usr/bin/env python3
"""Builds the effect sounds of both collections' games.

    effects.py <data folder>

The first collection's games look for theirs under zendro/hang/, the second
collection's under forgol/, by exactly these names, blanks and letter case
included. Each one answers a single action of the child (a
key press, a step, a drop) and may come many times a minute, so they are
short and kept well below full scale; only the crash at the end of a chase is
allowed to ring out.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (RATE, bell, biquad, env_adsr, env_exp, fade_out, hz, marimba, mix,  # noqa: E402
                   noise, normalise, partials, place, rng_for, t_axis, write_wav)
from sounds import clack  # noqa: E402

# Peaks: effects that come with every key press or step stay quieter than
# the ones that mark a result.
SOFT = 0.55
MEDIUM = 0.65


def ring(freq, dur, parts):
    # A struck partial sound cut at its length: faded, so the cut does not click.
    return fade_out(partials(freq, dur, parts), 0.02)


def slide():
    # A block pushed one column aside: a short brush of noise rising in pitch.
    dur = 0.13
    t = t_axis(dur)
    brush = biquad(noise("csusz", dur), "bandpass", 1600, 0.9) * np.sin(np.pi * t / dur) ** 2
    glide = partials(380, dur, [(1, 0.25, 0.05)], sweep_to=0.8, sweep_time=0.04)
    return fade_out(mix(brush, glide), 0.01)


def turn():
    # Turning the block's letters: three quick ratchet clicks.
    def click(i):
        return mix(partials(2600 - 300 * i, 0.03, [(1, 0.7, 0.004), (1.8, 0.3, 0.003)]),
                   biquad(noise("forog%d" % i, 0.02), "highpass", 3000) * env_exp(0.02, 0.003) * 0.6)
    return place(0.12, [(i * 0.035, click(i)) for i in range(3)])


def tick():
    # A letter vanishing: a small bright pling; several may follow each other.
    return fade_out(marimba(hz("g6"), 0.14), 0.02)


def step():
    # One row of falling: a soft, low woodblock tap.
    return fade_out(partials(700, 0.06, [(1, 1.0, 0.012), (2.4, 0.25, 0.006)]), 0.005)


def soft_drum():
    # The tap of a marked letter or a placed word: a muffled hand drum.
    body = partials(170, 0.3, [(1, 1.0, 0.08), (1.52, 0.25, 0.035)], sweep_to=1.15, sweep_time=0.015)
    slap = biquad(noise("Drums021", 0.02), "lowpass", 1800) * env_exp(0.02, 0.004) * 0.3
    return fade_out(mix(body, slap), 0.03)


def key_click():
    # The highlight moving under the arrow keys: the shortest possible click.
    return mix(partials(2200, 0.035, [(1, 0.8, 0.005)]),
               biquad(noise("adbildep", 0.015), "highpass", 4000) * env_exp(0.015, 0.002) * 0.5)


def right_box():
    # A jar in its box: a glassy clink and a rising answer.
    clink = ring(2640, 0.3, [(1, 0.5, 0.08), (2.32, 0.25, 0.05), (4.1, 0.1, 0.03)])
    return fade_out(place(0.45, [(0.0, clink), (0.0, marimba(hz("c6"), 0.3) * 0.6),
                                 (0.1, marimba(hz("g6"), 0.35) * 0.6)]), 0.05)


def glass_crack():
    # A jar breaking: a sharp crack and a few shards.
    rng = rng_for("crack")
    dur = 0.5
    burst = biquad(noise("crack", dur), "highpass", 2500) * env_exp(dur, 0.04)
    shards = [(rng.uniform(0.02, 0.3),
               ring(rng.uniform(3000, 6500), 0.15, [(1, 0.5, 0.03), (1.7, 0.2, 0.02)]))
              for _ in range(7)]
    thud = ring(140, 0.12, [(1, 0.6, 0.03)])
    return fade_out(place(dur, [(0.0, burst), (0.0, thud)] + shards), 0.05)


def engine(name, dur, low, high, firing):
    """A motor: a buzzing tone gliding from low to high Hz, pulsed by its
    cylinders `firing` times a second, darkened by a low-pass."""
    t = t_axis(dur)
    freq = low + (high - low) * np.clip(t / dur, 0, 1)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    buzz = sum(np.sin(k * phase) / k for k in range(1, 9))
    pulse = 0.6 + 0.4 * np.sin(2 * np.pi * firing * t)
    rumble = biquad(noise(name, dur), "lowpass", 400) * 0.3
    return biquad(buzz * pulse + rumble, "lowpass", 900) * env_adsr(dur, 0.03, 0.12)


def car():
    # One step of the child's car: a short, bright "brrm".
    return engine("kocsi", 0.3, 95, 125, 22)


def cash_desk():
    # The cash desk reached: the drawer's clunk, then the till's bell.
    clunk = mix(biquad(noise("kassza", 0.08), "lowpass", 900) * env_exp(0.08, 0.02),
                partials(220, 0.1, [(1, 0.5, 0.025)]))
    ring = mix(bell(hz("e7"), 0.7) * 0.5, bell(hz("c7"), 0.7) * 0.35)
    return fade_out(place(0.85, [(0.0, clunk), (0.12, ring)]), 0.1)


def tow_truck():
    # The trucks' move: a deep diesel growl with a rattle of the tow chain,
    # quieter than the car so that the child's own moves stay in front.
    growl = engine("vont", 0.35, 55, 60, 11)
    links = [(0.04 + 0.07 * i, biquad(noise("lanc%d" % i, 0.025), "bandpass", 5200, 2.0)
              * env_exp(0.025, 0.004) * 0.5) for i in range(4)]
    return fade_out(place(0.35, [(0.0, growl)] + links), 0.03)


def crash():
    # Caught by a truck: a heavy thud, clanking metal and settling glass.
    rng = rng_for("crash")
    dur = 1.8
    thud = mix(biquad(noise("crash", 0.5), "lowpass", 300) * env_exp(0.5, 0.12),
               partials(60, 0.6, [(1, 0.9, 0.15)], sweep_to=1.6, sweep_time=0.04))
    crunch = biquad(noise("crunch", 0.7), "bandpass", 1800, 0.7) * env_exp(0.7, 0.15) * 0.7
    clanks = [(rng.uniform(0.05, 0.5),
               ring(rng.uniform(400, 1200), 0.5, [(1, 0.35, 0.12), (2.76, 0.2, 0.08), (5.4, 0.1, 0.05)]))
              for _ in range(5)]
    tinkle = [(rng.uniform(0.3, 1.3),
               ring(rng.uniform(3500, 7000), 0.2, [(1, 0.18, 0.05)]))
              for _ in range(9)]
    return fade_out(place(dur, [(0.0, thud), (0.02, crunch)] + clanks + tinkle), 0.3)


def not_a_word():
    # A word not taken: a soft falling "boing", no scolding.
    dur = 0.32
    tone = partials(300, dur, [(1, 1.0, 0.12), (2, 0.3, 0.06)], sweep_to=1.45, sweep_time=0.08)
    return fade_out(tone * env_adsr(dur, 0.005, 0.08), 0.02)


# Name under zendro/hang/, the sound, its peak.
EFFECTS = [
    ("csusz.wav", slide, SOFT),
    ("forog.wav", turn, SOFT),
    ("fokozat.wav", tick, SOFT),
    ("lep.wav", step, SOFT),
    ("Drums021.wav", soft_drum, MEDIUM),
    ("adbildep.wav", key_click, SOFT),
    ("clack 1.wav", clack, SOFT),
    ("clack 2.wav", lambda: clack(1050), SOFT),
    ("ok.wav", right_box, MEDIUM),
    ("crack.wav", glass_crack, MEDIUM),
    ("kocsi.wav", car, SOFT),
    ("kassza.wav", cash_desk, MEDIUM),
    ("vont.wav", tow_truck, SOFT),
    ("crash.wav", crash, MEDIUM),
    ("valt.wav", not_a_word, MEDIUM),
]


def pointing():
    # The pointer reaching a game on the map: a soft, short bubble rising.
    dur = 0.12
    tone = partials(520, dur, [(1, 1.0, 0.05), (2, 0.2, 0.03)], sweep_to=0.7, sweep_time=0.03)
    return fade_out(tone * env_adsr(dur, 0.004, 0.04), 0.01)


def card_flip():
    # A card turning over, or the keyboard cell moving on: a light swish.
    dur = 0.16
    t = t_axis(dur)
    swish = biquad(noise("moving", dur), "bandpass", 2400, 1.1) * np.sin(np.pi * t / dur) ** 2
    return fade_out(swish, 0.01)


def soft_kick():
    # One step on the board: a small, dry kick.
    body = partials(120, 0.14, [(1, 1.0, 0.035)], sweep_to=2.2, sweep_time=0.012)
    click = biquad(noise("rd_kick_2", 0.01), "lowpass", 3000) * env_exp(0.01, 0.002) * 0.3
    return fade_out(mix(body, click), 0.02)


def kerchunk():
    # A column pushed or the row turned: a latch and the heavier thud after it.
    latch = mix(partials(1300, 0.05, [(1, 0.6, 0.008), (2.1, 0.3, 0.005)]),
                biquad(noise("ker", 0.03), "bandpass", 3000) * env_exp(0.03, 0.006) * 0.5)
    thud = mix(partials(95, 0.2, [(1, 1.0, 0.05), (1.6, 0.3, 0.03)], sweep_to=1.3, sweep_time=0.02),
               biquad(noise("chunk", 0.08), "lowpass", 700) * env_exp(0.08, 0.02) * 0.6)
    return fade_out(place(0.3, [(0.0, latch), (0.07, thud)]), 0.03)


def swallow():
    # A pair of cards vanishing: a round "gulp" falling in pitch.
    dur = 0.24
    tone = partials(330, dur, [(1, 1.0, 0.09), (2, 0.25, 0.05)], sweep_to=1.9, sweep_time=0.05)
    return fade_out(tone * env_adsr(dur, 0.01, 0.08), 0.02)


def coin_on_table():
    # A step that is not allowed: a coin dropped on a table, no scolding.
    rng = rng_for("cointabl")
    hits = [(0.0, 1.0), (0.09, 0.6), (0.15, 0.4), (0.19, 0.25), (0.22, 0.15)]
    events = [(at, ring(rng.uniform(3900, 4300), 0.2, [(1, 0.6 * v, 0.05), (2.4, 0.3 * v, 0.03)])) for at, v in hits]
    return fade_out(place(0.45, events), 0.05)


def twig():
    # A step taken back: a small twig snapping.
    crack = biquad(noise("branch", 0.05), "bandpass", 2200, 1.4) * env_exp(0.05, 0.008)
    splinter = biquad(noise("branch2", 0.04), "highpass", 4000) * env_exp(0.04, 0.006) * 0.5
    return fade_out(place(0.12, [(0.0, crack), (0.02, splinter)]), 0.01)


# Name under forgol/, the sound, its peak.
FORGOL_EFFECTS = [
    ("clack 2.wav", lambda: clack(1050), SOFT),
    ("grafhang.wav", pointing, SOFT),
    ("moving.wav", card_flip, SOFT),
    ("rd_kick_2.wav", soft_kick, SOFT),
    ("kerchunk.wav", kerchunk, SOFT),
    ("swallow1.wav", swallow, MEDIUM),
    ("cointabl.wav", coin_on_table, SOFT),
    ("branch.wav", twig, SOFT),
]


def main():
    for folder, effects in ((os.path.join(sys.argv[1], "zendro", "hang"), EFFECTS),
                            (os.path.join(sys.argv[1], "forgol"), FORGOL_EFFECTS)):
        os.makedirs(folder, exist_ok=True)
        for name, make, peak in effects:
            sound = make()
            # The build checks the level by the highest sample; a sound whose
            # deepest trough is larger is turned over, which sounds the same.
            if -sound.min() > sound.max():
                sound = -sound
            write_wav(os.path.join(folder, name), normalise(sound, peak))


if __name__ == "__main__":
    main()
