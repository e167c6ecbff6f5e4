#!/usr/bin/env python3
"""Writes the shipped list files: the tips of the day, the syllabifier's two
lists, the letter-pair list and the second collection's shipped default
settings.

    lists.py <data folder>
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from textlists import number, switch, write_lines  # noqa: E402

TIPS = [
    "Naponta egy rövid, 10–15 perces gyakorlás többet ér, mint hetente egy hosszú.",
    "Üljön a gyermek mellé, és dicsérje meg minden jó lépésért, ne csak a hibátlan eredményért.",
    "A játékok beállításait a „Beállítások” menüben találja: igazítsa a nehézséget a gyermek tudásához.",
    "Kezdje mindig olyan feladattal, amelyet a gyermek biztosan meg tud oldani – a siker kedvet ad a folytatáshoz.",
    "A hangbeállításokban kiválaszthatja, milyen hangok szóljanak helyes és hibás válasz után.",
    "Ha a zene elvonja a gyermek figyelmét, kapcsolja ki a „Zenei beállítások” ablakban.",
    "Minden ötödik gratuláció után jutalom jár: a gyermek dobolhat vagy rajzolhat egy kicsit.",
    "A „Kép- és szókészlet” szerkesztőjében saját képeket és szavakat is felvehet, például a gyermek kedvenc tárgyait.",
    "Új képnél a program javasolja a szó szótagolását, de mentés előtt mindig nézze át.",
    "A kifestőket a rajztábla „Színező megnyitása” gombjával veheti elő; a gyermek rajzát színezőként is elmentheti.",
    "A hasonló alakú betűket (b–d, d–p, m–n, n–u) érdemes külön is gyakorolni.",
    "A zöngés és zöngétlen párokat (b–p, d–t, g–k, v–f, z–sz) hallás után is gyakorolják: mondja ki tagoltan a szót.",
    "Ha a gyermek elfárad, tartsanak szünetet: a fáradt gyakorlás többet árt, mint használ.",
    "Olvasás előtt beszélgessenek a képről: a bővülő szókincs az olvasást is segíti.",
    "A betűket kézzel is formálhatják: homokba, gyurmából vagy ujjal a levegőbe rajzolva jobban megmaradnak.",
    "Tapsolják el együtt a szavak szótagjait, mielőtt a gyermek leírja őket.",
    "A rövid és a hosszú magánhangzók különbségét a hang nyújtásával, hangos kiejtéssel lehet érzékeltetni.",
    "Egy-egy játékot érdemes többször is elővenni: az ismétlés biztonságot ad.",
    "Ne javítsa ki azonnal a hibát: hagyjon időt, hogy a gyermek maga vegye észre.",
    "Jegyezze fel, mely betűkkel és betűpárokkal van nehézsége a gyermeknek, és ezeket gyakorolják gyakrabban.",
    "A csúcstartók listája ösztönző lehet, de a gyermeket a saját korábbi eredményéhez mérje, ne máséhoz.",
    "A betűk hangját gyakorolják, ne a nevüket: „m”, és nem „em”.",
    "A kétjegyű betűk (cs, gy, ly, ny, sz, ty, zs) egy hangot jelölnek, a játékok is egy betűnek számítják őket.",
    "A kis- és nagybetűk párosítása jó bevezetés az írott szövegek olvasásához.",
    "A mondatos játékokban először olvassák fel együtt a mondatot, és csak utána kezdjenek a feladatba.",
    "Az angol–magyar szótárban saját szójegyzéket is összeállíthat, és abból játékosan gyakorolhatnak.",
    "A program megjegyzi a beállításokat, így legközelebb ugyanott folytathatják.",
    "A képernyő előtt is fontos a jó testtartás és a megfelelő, nagyjából karnyújtásnyi távolság.",
    "A saját képkészletéről a szerkesztő „Biztonsági mentés” gombjával készíthet mentést.",
    "A gyermek sikereit ossza meg a családdal is: az otthoni dicséret is erősíti az önbizalmát.",
    "Ha a gyermek valamelyik játékot nagyon szereti, adja jutalomként egy nehezebb feladat után.",
    "Az olvasási nehézség nem lustaság: türelem és kitartó, játékos gyakorlás hoz eredményt.",
    "Hosszabb szavaknál először a szótagokat olvassák el külön, aztán egyben az egész szót.",
    "Tanév elején és végén nézzék meg együtt, mennyit fejlődött a gyermek: ez mindkettőjüket lelkesíti.",
    "Ha nem kér ötletet induláskor, vegye ki a pipát az „Ötletek kezdéskor” négyzetből.",
]

# Letter rewrites made before the split into letters: a doubled long
# consonant is written out as two letters, so that the hyphen falls between
# them (hosszú -> hosz-szú). Only six fit; tty and ddz are left out, tty
# because the editor's proposal for hattyú is expected to read hat-tyú.
REWRITES = [
    ("ssz", "szsz"),
    ("nny", "nyny"),
    ("lly", "lyly"),
    ("ggy", "gygy"),
    ("ccs", "cscs"),
    ("zzs", "zszs"),
]

VOWELS = set("aáeéiíoóöőuúüű")
# The 44 letters of the alphabet; a letter that begins a longer one stands
# after it, since the first match in list order wins.
ALPHABET = ["a", "á", "b", "cs", "c", "dzs", "dz", "d", "e", "é", "f", "gy", "g", "h", "i", "í",
            "j", "k", "ly", "l", "m", "ny", "n", "o", "ó", "ö", "ő", "p", "q", "r", "sz", "s",
            "ty", "t", "u", "ú", "ü", "ű", "v", "w", "x", "y", "zs", "z"]

# Pairs children mix up: mirrored and similar shapes, similar vowels,
# voiced and voiceless pairs, hissing sounds, short and long vowels, and the
# palatal digraphs. A round of the letter-pair game needs six names holding
# each letter without the other (English names too where the pair is offered
# in English), with some room for changes to the picture set; letters in too
# few starter names (q, w, x, y, dz, dzs, ly, ty, zs, í, ú, ü, ű) are left out.
LETTER_PAIRS = [
    ("b", "d"), ("d", "p"), ("b", "p"), ("m", "n"), ("n", "u"), ("h", "n"), ("f", "t"),
    ("a", "o"), ("a", "e"), ("e", "i"), ("o", "u"),
    ("d", "t"), ("g", "k"), ("k", "t"), ("h", "k"), ("m", "b"), ("r", "l"),
    ("z", "sz"), ("c", "sz"), ("c", "s"), ("s", "sz"), ("c", "cs"),
    ("a", "á"), ("e", "é"), ("o", "ó"), ("ö", "ő"),
    ("ny", "gy"), ("j", "gy"), ("g", "gy"), ("n", "ny"), ("d", "gy"),
]


def main():
    data = sys.argv[1]
    assert len(REWRITES) == 6 and len(ALPHABET) == 44 and len(LETTER_PAIRS) == 31
    write_lines(os.path.join(data, "TIPOFDAYakt.TXT"), TIPS)
    write_lines(os.path.join(data, "máscsere.txt"), [text for pair in REWRITES for text in pair])
    write_lines(os.path.join(data, "magánmással.txt"),
                [line for letter in ALPHABET
                 for line in (letter, "magánhangzó" if letter in VOWELS else "mássalhangzó")])
    write_lines(os.path.join(data, "betűpár.kvl"), ["%s-%s" % pair for pair in LETTER_PAIRS])
    # Without this default neither language is chosen and the pair list of the
    # letter-pair game would stay empty: Hungarian, animation on, medium
    # fineness, not syllabified, words up to 14 letters.
    write_lines(os.path.join(data, "forgol", "betűválogató.ini"),
                [switch(True), " 3 ", "True", "False", switch(False), " 14 "])
    # The other games' defaults hold the values of their dialogs' design.
    # Letter viewer: at most 12 letters, letters together, no picture choice,
    # the letter anywhere in the name, syllabified, Hungarian.
    write_lines(os.path.join(data, "forgol", "betűnézegető.ini"),
                [number(12), switch(False), switch(False), "False", "True", switch(True), "True", "False"])
    # Picture memory: 17 pairs, font size 12, pictures open for 2 seconds,
    # words of at most 12 letters, Hungarian, picture and word, help on but
    # not limited to open pictures, animation on at fineness 10, pictures
    # shown first, not syllabified.
    write_lines(os.path.join(data, "forgol", "móbrit.ini"),
                [number(17), number(12), number(2), number(12), "True", "False", "False", "True",
                 switch(True), switch(False), switch(True), number(10), switch(True), switch(False)])
    # Knight's move: an 8 × 8 board, words of at most 12 letters, 4 pictures,
    # Hungarian (language code 2), no reading after the end, filler letters
    # on with ".", pictures not shown first, no help, the knight's move.
    write_lines(os.path.join(data, "forgol", "lóugrás.ini"),
                [number(8), number(8), number(12), number(4), number(2), switch(False), switch(True), ".",
                 switch(False), switch(False), "True", "False", "True", "False"])


if __name__ == "__main__":
    main()
