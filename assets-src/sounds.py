#!/usr/bin/env python3
"""Synthesises the game's music and sounds with sox into assets/Sounds/ as OGG.

    python3 assets-src/sounds.py          # (re)makes what changed or is missing
    python3 assets-src/sounds.py --force  # remakes everything

Vorbis output differs from run to run, so assets-src/sounds.stamp remembers a hash of each
sound's recipe and a sound is only remade when its recipe changes. Sounds named by records
(castSound, collisionSound, ...) are made too, by the spell family their name suggests."""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from art import records  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
STAMP = os.path.join(HERE, "sounds.stamp")
RATE = "22050"

NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9,
        "A#": 10, "B": 11}


def hz(name):
    n, octave = name[:-1], int(name[-1])
    return round(440.0 * 2 ** ((NOTE[n] + 12 * (octave + 1) - 69) / 12.0), 2)


class Job:
    """Builds one sound from sox commands in a scratch folder."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.n = 0
        self.log = []

    def f(self):
        self.n += 1
        return os.path.join(self.tmp, "p%03d.wav" % self.n)

    def sox(self, *args):
        self.log.append(" ".join(args))
        subprocess.run(["sox", "-q", "-V1"] + list(args), check=True)

    def synth(self, dur, *tones_and_effects, channels=1):
        out = self.f()
        self.sox("-n", "-r", RATE, "-c", str(channels), out, "synth", str(dur),
                 *tones_and_effects)
        if channels > 1:
            mono = self.f()
            self.sox(out, "-c", "1", mono, "remix", "-")
            out = mono
        return out

    def chord(self, dur, kind, notes, *effects):
        tones = []
        for n in notes:
            tones += [kind, str(hz(n))]
        return self.synth(dur, *tones, *effects, channels=len(notes))

    def fit(self, src, dur):
        """Exactly dur seconds long."""
        out = self.f()
        self.sox(src, out, "pad", "0", str(dur), "trim", "0", str(dur))
        return out

    def cat(self, parts):
        out = self.f()
        self.sox(*parts, out)
        return out

    def mix(self, parts, *effects):
        out = self.f()
        if len(parts) == 1:
            self.sox(parts[0], out, *effects)
        else:
            self.sox("-m", *parts, out, *effects)
        return out

    def silence(self, dur):
        return self.synth(dur, "sine", "1", "vol", "0")

    def finish(self, src, dst, quality="0", *effects):
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        self.sox(src, "-C", quality, dst, *effects)


# ---------------------------------------------------------------- music

def music_background(j):
    """Slow A minor: a soft pad, a harp arpeggio and a low drone; 8 chords of 3 s."""
    prog = [("A2", "C4", "E4"), ("F2", "A3", "C4"), ("C3", "E4", "G4"), ("G2", "B3", "D4"),
            ("A2", "C4", "E4"), ("F2", "A3", "C4"), ("E2", "G#3", "B3"), ("A2", "C4", "E4")]
    pad, harp = [], []
    for bass, a, b in prog:
        pad.append(j.fit(j.chord(3, "sine", [bass, a, b], "tremolo", "0.5", "30",
                                 "fade", "q", "0.6", "3", "0.9", "vol", "0.45"), 3))
        arp = [bass, a, b, a, b, a]
        arp[2] = b[:-1] + str(int(b[-1]) + 1) if bass == "A2" else b
        for n in arp:
            harp.append(j.fit(j.synth(0.5, "pluck", str(hz(n.replace("2", "3")))),
                              0.5))
    drone = j.synth(24, "sine", str(hz("A1")), "tremolo", "0.2", "40", "vol", "0.3")
    return j.mix([j.cat(pad), j.cat(harp), drone], "reverb", "60", "50", "80",
                 "lowpass", "3500", "gain", "-n", "-9")


def music_battle(j):
    """D minor at 120 beats a minute: drums, a pulsing bass and a brass-like lead; 16 s."""
    beat = 0.5
    prog = ["D2", "A#1", "F2", "C2"] * 2
    bass, kick, snare, lead = [], [], [], []
    melody = ["D4", "F4", "A4", "G4", "F4", "E4", "D4", "C4",
              "D4", "F4", "A4", "C5", "A#4", "A4", "G4", "A4"]
    for i, root in enumerate(prog):
        for k in range(4):
            bass.append(j.fit(j.synth(beat / 2, "square", str(hz(root)), "lowpass", "500",
                                      "fade", "0.01", str(beat / 2), "0.08", "vol", "0.5"),
                              beat / 2))
            bass.append(j.fit(j.synth(beat / 2, "square", str(hz(root)), "lowpass", "400",
                                      "fade", "0.01", str(beat / 2), "0.1", "vol", "0.35"),
                              beat / 2))
            kick.append(j.fit(j.synth(0.22, "sine", "110:45", "fade", "0", "0.22", "0.18"),
                              beat) if k % 2 == 0 else
                        j.fit(j.synth(0.15, "whitenoise", "highpass", "1800", "fade", "0",
                                      "0.15", "0.13", "vol", "0.45"), beat))
        for k in range(2):
            n = melody[(i * 2 + k) % len(melody)]
            lead.append(j.fit(j.chord(1.0, "sawtooth", [n, n], "lowpass", "1400",
                                      "fade", "0.04", "1.0", "0.3", "vol", "0.3"), 1.0))
    return j.mix([j.cat(bass), j.cat(kick), j.cat(lead)], "reverb", "25", "50", "40",
                 "gain", "-n", "-8")


# ---------------------------------------------------------------- effects

def button(j):
    return j.mix([j.synth(0.07, "sine", "1300:700", "fade", "0", "0.07", "0.06", "vol", "0.6"),
                  j.synth(0.02, "whitenoise", "highpass", "3000", "vol", "0.3")],
                 "gain", "-n", "-10")


def cast_hit(family, j, hit):
    F = {
        "Physical": (
            lambda: j.synth(0.35, "brownnoise", "bandpass", "1100", "900", "fade", "0.08",
                            "0.35", "0.25"),
            lambda: j.mix([j.synth(0.3, "sine", "120:40", "fade", "0", "0.3", "0.25"),
                           j.synth(0.08, "whitenoise", "lowpass", "2500", "fade", "0", "0.08",
                                   "0.07", "vol", "0.6")])),
        "Fire": (
            lambda: j.synth(0.5, "brownnoise", "lowpass", "1400", "tremolo", "22", "60",
                            "fade", "0.05", "0.5", "0.3"),
            lambda: j.mix([j.synth(0.6, "brownnoise", "lowpass", "500", "fade", "0", "0.6",
                                   "0.55"),
                           j.synth(0.3, "whitenoise", "highpass", "2500", "tremolo", "40",
                                   "90", "fade", "0", "0.3", "0.28", "vol", "0.4")])),
        "Cold": (
            lambda: j.synth(0.5, "sine", "1800:2600", "sine", "2400:3300", "tremolo", "14",
                            "50", "fade", "0.05", "0.5", "0.3", channels=2),
            lambda: j.mix([j.chord(0.45, "pluck", ["C7", "E7", "G7"]),
                           j.synth(0.2, "whitenoise", "highpass", "5000", "fade", "0", "0.2",
                                   "0.18", "vol", "0.4")])),
        "Nature": (
            lambda: j.synth(0.4, "pluck", str(hz("E4")), "pluck", str(hz("B4")), "fade", "0",
                            "0.4", "0.2", channels=2),
            lambda: j.synth(0.45, "pinknoise", "bandpass", "3000", "1500", "tremolo", "30",
                            "70", "fade", "0.02", "0.45", "0.35")),
        "Chaos": (
            lambda: j.synth(0.5, "sawtooth", "110:70", "sawtooth", "114:72", "lowpass", "900",
                            "fade", "0.05", "0.5", "0.3", channels=2),
            lambda: j.synth(0.55, "sawtooth", "80:40", "overdrive", "20", "lowpass", "1200",
                            "fade", "0", "0.55", "0.5")),
        "Holy": (
            lambda: j.chord(0.6, "sine", ["A5", "E6", "A6"], "fade", "0.1", "0.6", "0.4"),
            lambda: j.chord(0.7, "pluck", ["A5", "C#6", "E6"], "fade", "0", "0.7", "0.5")),
        "Heal": (
            lambda: j.cat([j.fit(j.synth(0.12, "sine", str(hz(n)), "fade", "0.01", "0.12",
                                         "0.06"), 0.1) for n in ("C5", "E5", "G5", "C6")]),
            lambda: j.chord(0.6, "sine", ["C5", "G5", "E6"], "tremolo", "8", "40", "fade",
                            "0", "0.6", "0.5")),
        "Buff": (
            lambda: j.synth(0.45, "sine", "500:1200", "tremolo", "12", "40", "fade", "0.05",
                            "0.45", "0.2"),
            lambda: j.chord(0.4, "triangle", ["G5", "D6"], "fade", "0", "0.4", "0.35")),
        "Debuff": (
            lambda: j.synth(0.45, "triangle", "900:300", "fade", "0.02", "0.45", "0.2"),
            lambda: j.synth(0.5, "sine", "300:150", "sine", "310:155", "tremolo", "6", "60",
                            "fade", "0", "0.5", "0.4", channels=2)),
        "Arrow": (
            lambda: j.synth(0.3, "pinknoise", "bandpass", "2400", "800", "fade", "0.02", "0.3",
                            "0.2", "vol", "0.8"),
            lambda: j.mix([j.synth(0.12, "sine", "300:120", "fade", "0", "0.12", "0.1"),
                           j.synth(0.05, "whitenoise", "lowpass", "3000", "vol", "0.5")])),
        "Blade": (
            lambda: j.synth(0.25, "whitenoise", "bandpass", "3200", "1200", "fade", "0.06",
                            "0.25", "0.18"),
            lambda: j.mix([j.chord(0.35, "pluck", ["E6", "A#6"], "fade", "0", "0.35", "0.3"),
                           j.synth(0.06, "whitenoise", "highpass", "2000", "vol", "0.5")])),
        "Bullet": (
            lambda: j.synth(0.3, "whitenoise", "lowpass", "1800", "overdrive", "10", "fade",
                            "0", "0.3", "0.28"),
            lambda: j.synth(0.12, "brownnoise", "lowpass", "900", "fade", "0", "0.12",
                            "0.1")),
        "Claw": (
            lambda: j.synth(0.25, "whitenoise", "bandpass", "2000", "1500", "tremolo", "50",
                            "80", "fade", "0", "0.25", "0.2"),
            lambda: j.mix([j.synth(0.2, "whitenoise", "bandpass", "1500", "1200", "tremolo",
                                   "35", "90", "fade", "0", "0.2", "0.18"),
                           j.synth(0.15, "sine", "160:70", "fade", "0", "0.15", "0.12")])),
        "Roar": (
            lambda: j.synth(0.6, "sawtooth", "90:70", "sawtooth", "93:66", "tremolo", "25",
                            "50", "lowpass", "700", "fade", "0.05", "0.6", "0.3", channels=2),
            lambda: j.synth(0.7, "sawtooth", "100:60", "sawtooth", "104:58", "tremolo", "22",
                            "60", "lowpass", "800", "fade", "0.05", "0.7", "0.4", channels=2)),
    }
    src = F[family][1 if hit else 0]()
    return j.mix([src], "reverb", "20", "50", "30", "gain", "-n", "-9")


FAMILIES = ["Physical", "Fire", "Cold", "Nature", "Chaos", "Holy", "Heal", "Buff", "Debuff",
            "Arrow", "Blade", "Bullet", "Claw", "Roar"]
FAMILY_WORDS = [
    ("Arrow", ("arrow", "bolt", "shot")), ("Bullet", ("bullet", "gun", "musket")),
    ("Blade", ("blade", "sword", "slash", "knife")), ("Claw", ("claw", "bite", "fang")),
    ("Roar", ("roar", "growl", "howl")), ("Physical", ("blunt", "crush", "smash")),
    ("Fire", ("fire", "flame", "burn", "ember", "meteor", "lava")),
    ("Cold", ("cold", "ice", "frost", "freeze", "chill", "snow", "blizzard")),
    ("Nature", ("nature", "poison", "thorn", "root", "vine", "leaf", "venom", "wind")),
    ("Chaos", ("chaos", "shadow", "curse", "void", "demon", "dark", "soul")),
    ("Holy", ("holy", "light", "smite", "divine", "sun", "bless")),
    ("Heal", ("heal", "regen", "mend", "cure", "resurrect", "revive")),
    ("Buff", ("buff", "shield", "barrier", "protect", "haste", "rally", "ward")),
    ("Debuff", ("debuff", "weaken", "slow", "fear", "stun")),
]


def family_for(name, obj):
    low = name.lower()
    for fam, words in FAMILY_WORDS:
        if any(w in low for w in words):
            return fam
    dt = str(obj.get("damageType", ""))
    if dt in FAMILIES:
        return dt
    return "Physical"


def recipes(recs):
    out = [("Sounds/Music/Background", "music", music_background),
           ("Sounds/Music/Battle", "music", music_battle),
           ("Sounds/UI/Button", "fx", button)]
    for fam in FAMILIES:
        out.append(("Sounds/Spells/%s Cast" % fam, "fx",
                    lambda j, f=fam: cast_hit(f, j, False)))
        out.append(("Sounds/Spells/%s Hit" % fam, "fx", lambda j, f=fam: cast_hit(f, j, True)))
    known = {r[0] for r in out}
    for key, val, obj, rel in recs.refs(records.SOUND_KEYS):
        if val in known:
            continue
        known.add(val)
        if key in ("backgroundMusic", "battleMusic"):
            fn = music_battle if key == "battleMusic" else music_background
            out.append((val, "music", fn))
        elif key == "buttonSound":
            out.append((val, "fx", button))
        else:
            fam = family_for(val, obj)
            hit = key == "collisionSound" or "hit" in val.lower() or "land" in val.lower()
            out.append((val, "fx", lambda j, f=fam, h=hit: cast_hit(f, j, h)))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--force", action="store_true")
    args = ap.parse_args()
    if not shutil.which("sox"):
        sys.exit("sox is missing: run scripts/setup (packages sox, libsox-fmt-all)")
    stamps = {}
    if os.path.exists(STAMP) and not args.force:
        with open(STAMP) as f:
            stamps = json.load(f)
    made, new_stamps = 0, {}
    for res, kind, fn in recipes(records.Records(ASSETS)):
        dst = os.path.join(ASSETS, res + ".ogg")
        with tempfile.TemporaryDirectory() as tmp:
            j = Job(tmp)
            # the recipe is the list of sox commands, minus the scratch folder's name
            src = fn(j)
            recipe = "\n".join(j.log).replace(tmp, "")
            digest = hashlib.sha1((kind + recipe).encode()).hexdigest()
            new_stamps[res] = digest
            if stamps.get(res) == digest and os.path.exists(dst):
                continue
            # music: mono, quality 0 keeps a loop near 100 kB; effects a little better
            j.finish(src, dst, "0" if kind == "music" else "2")
            made += 1
    for res in set(stamps) - set(new_stamps):
        p = os.path.join(ASSETS, res + ".ogg")
        if os.path.exists(p):
            os.remove(p)
    with open(STAMP, "w") as f:
        json.dump(new_stamps, f, indent=1, sort_keys=True)
        f.write("\n")
    print("made %d sounds (%d known)" % (made, len(new_stamps)))


if __name__ == "__main__":
    main()
