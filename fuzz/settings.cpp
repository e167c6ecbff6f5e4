/*
 * Puts fuzzed bytes through the readers of settings, sounds, music, browser state and notes, and
 * checks that what they accept survives being written and read again. The helpers follow one
 * pattern: write a part of the input to a file, read it, write the values out, and compare a
 * second read with what was written. Where a size bound is tested, a file past it must be refused
 * and the helper stops there. Most helpers work in the run's folder, which they also name by its
 * drive C path; store and music use places of their own.
 */
#include "fuzz/families.h"
#include "shared/editor_support/bongeszo.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/textfile.h"
#include "shared/audio/hangfajlok.h"
#include "shared/gamekit/beallitasfajl.h"
#include "tools/vevad/cetlifajl.h"
#include "zendro/betuvadasz/frm_betuvadasz_beall.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <limits>

namespace fuzz {

namespace {

// Every kind of field the game kit knows, numbers with ranges at the edges.
struct Everything {
    // These defaults matter to the round trip in gameKit, whose second struct has to start from
    // other values.
    int level = 3;
    int wide = 0;
    int narrow = 0;
    // Its range in mezők is 7 to 7, so this must still be 7 whatever a file says.
    int fixed = 7;
    bool box = false;
    bool option = true;
    bool minusOne = false;
    QString name = QStringLiteral("név");
    QString other;

    // Ties the members to their keys, and the numbers to their ranges. narrow and other get no
    // key: the store leaves them out, while a settings file still has to carry them, since gameKit
    // compares whole structs.
    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(level, 1, 5, QStringLiteral("level"))
            .jelölő(box, QStringLiteral("box"))
            .igaz_hamis(option, QStringLiteral("option"))
            .szöveg(name, QStringLiteral("name"))
            .szám(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), QStringLiteral("wide"))
            .mínusz_egy(minusOne, QStringLiteral("minus"))
            .szám(narrow, -100, 100)
            .szöveg(other)
            .szám(fixed, 7, 7, QStringLiteral("fixed"));
    }
    // wide is left out because its range is the whole of int, which no value can break.
    bool inRange() const { return level >= 1 && level <= 5 && narrow >= -100 && narrow <= 100 && fixed == 7; }
    bool operator==(const Everything&) const = default;
};

// Values read from a file, written and read again into a struct that
// started elsewhere, come back unchanged.
template <class T, class Same>
void roundTrip(const QString& path, const QString& copy, T& read, T& fresh, Same same)
{
    // The result of this first read is ignored on purpose: whatever it leaves in the struct,
    // defaults included, must be writable and come back the same. Only the read of the copy has to
    // succeed.
    játékkészlet::olvasás(read, path);
    if (check(játékkészlet::írás(read, copy), "settings can be written"))
        check(játékkészlet::olvasás(fresh, copy) && same(fresh, read), "written settings read back unchanged");
}

void gameKit(const QString& folder, const QByteArray& gameFile, const QByteArray& huntFile)
{
    writeRaw(folder + QStringLiteral("/minden.ini"), gameFile);
    writeRaw(folder + QStringLiteral("/vadász.ini"), huntFile);
    // The folder and MINDEN.ini below differ in letter case from what was created, accented
    // letters included, so the readers must find files regardless of case.
    const QString windowsFolder = QStringLiteral("c:\\fuzz\\BEÁLLÍTÁS\\");

    Everything read;
    // Apart from fixed, which allows one value only, every member starts away from its default. A
    // member still at its default in read is therefore noticed if the copy fails to carry it over.
    Everything fresh{.level = 5, .wide = 1, .narrow = -1, .fixed = 7, .box = true, .option = false,
                     .minusOne = true, .name = QStringLiteral("más"), .other = QStringLiteral("x")};
    roundTrip(windowsFolder + QStringLiteral("MINDEN.ini"), windowsFolder + QStringLiteral("ki\\minden.ini"), read,
              fresh, std::equal_to<>());
    check(read.inRange(), "numbers are kept within their range");

    zendro::VadászBeállítások hunt;
    zendro::VadászBeállítások other;
    // With all marks cleared at the start, one that is set in hunt but lost on the way shows up as
    // a difference.
    other.bejelölve.fill(false);
    roundTrip(windowsFolder + QStringLiteral("vadász.ini"), windowsFolder + QStringLiteral("ki\\vadász.ini"), hunt,
              other, [](const auto& a, const auto& b) { return a.bejelölve == b.bejelölve; });
}

// The per-user store: a fresh application for every input, so that no
// input reads what an earlier one left.
void store(const QByteArray& ini)
{
    // The first input uses the names fuzz0 and fuzz0ki, the second fuzz1 and fuzz1ki, and so on
    // for the life of the process.
    static int counter = 0;
    const QString application = QStringLiteral("fuzz%1").arg(counter++);
    const QString copy = application + QStringLiteral("ki");
    writeRaw(settings_store::fileOf(application), ini);

    Everything read;
    // m is tied to the members of read: loading through it fills read, and saving through it
    // writes what read then holds. read must therefore outlive m.
    játékkészlet::Beállításmezők m;
    read.mezők(m);
    m.tárolóból(application, QStringLiteral("Beállítások"));
    check(read.inRange(), "stored numbers are kept within their range");
    m.tárolóba(copy, QStringLiteral("Beállítások"));

    // Members without a key are not stored: they start as read.
    Everything fresh{.level = 5, .wide = 1, .narrow = read.narrow, .fixed = 7, .box = !read.box,
                     .option = !read.option, .minusOne = !read.minusOne, .name = QStringLiteral("más"),
                     .other = read.other};
    // fresh needs a field list of its own, as m would load into read again. Its three switches
    // began as the opposite of those in read, so they can only match if the copy set them.
    játékkészlet::Beállításmezők n;
    fresh.mezők(n);
    n.tárolóból(copy, QStringLiteral("Beállítások"));
    check(fresh == read, "stored values read back unchanged");
    // Every input makes two files under new names, which would pile up over a long run if they
    // stayed.
    QFile::remove(settings_store::fileOf(application));
    QFile::remove(settings_store::fileOf(copy));
}

bool allSafe(const QStringList& names)
{
    // An empty list passes.
    return std::all_of(names.begin(), names.end(), közös::biztonságos_fájlnév);
}

void soundLists(const QString& folder, const Parts& parts)
{
    // root and local name the same folder, once as the readers are given it and once for writing
    // the files directly.
    const QString root = QStringLiteral("c:\\fuzz\\beállítás\\gyökér\\");
    const QString local = folder + QStringLiteral("/gyökér");
    // Empty files will do, since the lists are checked for names that exist and not for sound. The
    // names bring in spaces, dashes and accented letters, and without them no listed name could be
    // found.
    for (const char* sound : {"a.wav", "ő ű.wav", "siker - bravó.wav", "gratuláció - fanfár.wav", "hiba - majdnem.wav"})
        writeRaw(local + QStringLiteral("/hangok/") + QString::fromUtf8(sound), {});
    writeRaw(local + QStringLiteral("/forgol/grathang.ini"), parts[3]);
    writeRaw(local + QStringLiteral("/forgol/helyeshang.ini"), parts[4]);
    writeRaw(local + QStringLiteral("/forgol/hibahang.ini"), parts[5]);

    const közös::Hanglista_olvasás first = közös::hanglisták_olvasása(root);
    // One file too large ends the test even if the other two were read, because the code below
    // dereferences all the lists and the switches.
    const bool fit = parts[3].size() <= textfile::kSettingsMaxBytes && parts[4].size() <= textfile::kSettingsMaxBytes
                     && parts[5].size() <= textfile::kSettingsMaxBytes;
    if (!check(!fit || (first.kapcsolók && first.gratula && first.helyes && first.hiba),
               "every sound list is read unless too large to be one")
        || !fit)
        return;
    for (const auto* list : {&first.gratula, &first.helyes, &first.hiba}) {
        for (const QString& name : **list) {
            check(közös::biztonságos_fájlnév(name), "only bare file names are listed");
            // Found as the reader finds it: a name may differ in letter case.
            check(QFile::exists(paths::local(root + QStringLiteral("hangok\\") + name)),
                  "only existing sounds are listed");
        }
    }
    // A switch the files leave unset is written as false. That is why the second read is compared
    // with this array and not with the first read, where the switch may still be empty.
    std::array<bool, 5> switches{};
    for (std::size_t i = 0; i < switches.size(); ++i)
        switches[i] = (*first.kapcsolók)[i].value_or(false);
    // The writer answers with a text, and an empty one means success.
    if (!check(közös::hanglisták_írása(root, switches, *first.gratula, *first.helyes, *first.hiba).isEmpty(),
               "the sound lists can be written"))
        return;
    const közös::Hanglista_olvasás second = közös::hanglisták_olvasása(root);
    check(second.gratula == first.gratula && second.helyes == first.helyes && second.hiba == first.hiba,
          "written sound lists read back unchanged");
    for (std::size_t i = 0; i < switches.size(); ++i)
        check(second.kapcsolók && (*second.kapcsolók)[i] == switches[i], "written switches read back");
}

void music(const QByteArray& file)
{
    writeRaw(paths::local(QStringLiteral("c:\\ozvel\\forgol\\")) + QStringLiteral("/zenebeáll.ini"), file);
    const közös::Zenebeállítás_olvasás first = közös::zenebeállítás_olvasása(QStringLiteral("c:\\fuzz\\"));
    // The two sides must agree both ways: a small file that is not found fails the check just as a
    // large one that is read does.
    if (!check(first.van_fájl == (file.size() <= textfile::kSettingsMaxBytes),
               "the music file is read unless too large to be one")
        || !first.van_fájl)
        return;
    check(allSafe(first.lejátszólista), "the playlist holds bare file names only");
    // An unset switch becomes false here and is written out as such, so the second read must hold
    // a definite value.
    const bool on = first.zene_enged.value_or(false);
    if (!check(közös::zenebeállítás_írása(on, first.lejátszólista), "the music file can be written"))
        return;
    const közös::Zenebeállítás_olvasás second = közös::zenebeállítás_olvasása(QStringLiteral("c:\\fuzz\\"));
    check(second.zene_enged == on && second.lejátszólista == first.lejátszólista,
          "the written music file reads back unchanged");
}

void browserState(const QString& folder, const QByteArray& file)
{
    writeRaw(folder + QStringLiteral("/kszerkpth.ini"), file);
    const auto first = böngésző::állapot_olvasás(QStringLiteral("c:\\fuzz\\beállítás\\kszerkpth.ini"));
    // The reader's bound is repeated here and has to change along with it: a file of 65536 bytes
    // must be read and one of 65537 refused.
    constexpr qsizetype limit = 64 * 1024;
    if (!check(first.has_value() == (file.size() <= limit), "the browser's state is read unless too large")
        || !first)
        return;
    const QString copy = QStringLiteral("c:\\fuzz\\beállítás\\ki\\kszerkpth.ini");
    if (check(böngésző::állapot_írás(*first, copy), "the browser's state can be written"))
        check(böngésző::állapot_olvasás(copy) == first, "the written state reads back unchanged");
}

// A note file and a default look: whatever is read is written back, and
// from then on reading and writing change nothing. The text never exceeds
// its limit.
void notes(const QString& folder, const QByteArray& note, const QByteArray& look)
{
    writeRaw(folder + QStringLiteral("/cetli.vevad"), note);
    writeRaw(folder + QStringLiteral("/vevad.def"), look);
    paths::makeFolder(folder + QStringLiteral("/ki"));
    const QString windowsFolder = QStringLiteral("c:\\fuzz\\beállítás\\");

    vevad::Cetliadat read;
    const vevad::Olvasáseredmény first = vevad::cetlifájl_olvasás(windowsFolder + QStringLiteral("cetli.vevad"), read);
    // This check and the next come before the result is looked at, so they must hold for a note
    // that could not be read too.
    check(read.szöveg.size() <= vevad::kSzövegkorlát, "a note's text is cut at its limit");
    check(read.megjelenés.betűméret > 0, "a note's font size is positive");
    if (first.állapot == vevad::Olvasás::rendben) {
        // The note goes from read to the copy, into again, over the same copy, and into third.
        // Only third and again must match in full, as the first writing may settle details of the
        // look; the text alone must equal that of read.
        const QString copy = windowsFolder + QStringLiteral("ki\\cetli.vevad");
        vevad::Cetliadat again;
        vevad::Cetliadat third;
        if (check(vevad::cetlifájl_írás(copy, read), "a note can be written")
            && check(vevad::cetlifájl_olvasás(copy, again).állapot == vevad::Olvasás::rendben,
                     "a written note reads back")
            && check(vevad::cetlifájl_írás(copy, again), "a note can be written again"))
            check(vevad::cetlifájl_olvasás(copy, third).állapot == vevad::Olvasás::rendben && third == again,
                  "a note read back is written unchanged");
        check(again.szöveg == read.szöveg, "a note's text reads back as it was");
    }

    vevad::Megjelenés look1;
    if (vevad::alapértelmezés_olvasás(windowsFolder + QStringLiteral("vevad.def"), look1) != vevad::Olvasás::rendben)
        return;
    const QString copy = windowsFolder + QStringLiteral("ki\\vevad.def");
    // As with the note, the comparison is between the second and third looks, so the first writing
    // may still settle values.
    vevad::Megjelenés look2;
    vevad::Megjelenés look3;
    if (check(vevad::alapértelmezés_írás(copy, look1), "a default look can be written")
        && check(vevad::alapértelmezés_olvasás(copy, look2) == vevad::Olvasás::rendben, "a written look reads back")
        && check(vevad::alapértelmezés_írás(copy, look2), "a default look can be written again"))
        check(vevad::alapértelmezés_olvasás(copy, look3) == vevad::Olvasás::rendben && look3 == look2,
              "a look read back is written unchanged");
}

} // namespace

// Input: a settings file of every field kind, the letter hunt's settings
// file, the settings store's file, the three sound lists, the music file,
// the picture browser's state, a note file and a default look, in that
// order.
void settings(const QByteArray& input)
{
    // The helpers take their parts by position, from 0 to 9, so a new part belongs at the end:
    // inserting one earlier would shift what existing inputs feed to each reader.
    const Parts parts(input);
    const QString folder = freshFolder(QStringLiteral("beállítás"));
    gameKit(folder, parts[0], parts[1]);
    store(parts[2]);
    soundLists(folder, parts);
    music(parts[6]);
    browserState(folder, parts[7]);
    notes(folder, parts[8], parts[9]);
}

} // namespace fuzz
