#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace testsupport {

// A collection's start-up steps with every shared step replaced by a line in
// `lépések`; the sound and music settings answer as the test says. The
// collection's test derives from it for its own steps.
template <class Indulás>
class LépésNapló : public Indulás {
public:
    QStringList lépések;
    bool kattintás = true;
    bool zene_be = true;

    void adatgyökér_rögzítés() override { lépések << "adatgyökér"; }
    void véletlen_magozás() override { lépések << "magozás"; }
    void jutalom_kezdet() override { lépések << "jutalom"; }
    void hang(const QString& út) override { lépések << "hang " + QFileInfo(út).fileName(); }
    bool hang_a_főablakban() override
    {
        lépések << "hangbeállítás";
        return kattintás;
    }
    void zenebeállítás_betöltés() override { lépések << "zenebeállítás"; }
    bool zene_engedélyezve() override
    {
        lépések << "zene engedélyezve?";
        return zene_be;
    }
    void zeneidőzítő(bool be) override { lépések << (be ? "időzítő be" : "időzítő ki"); }
    void zene(const QString& út) override { lépések << "zene " + út; }
    void rajztábla_mentés_törlés() override { lépések << "autosave"; }
    void indító_újraindítás() override { lépések << "indító"; }
};

// What every collection's start-up logs up to its own steps, and at the end.
inline QStringList közös_indulás_napló(bool kattintás, bool zene)
{
    QStringList l{"adatgyökér", "magozás", "jutalom", "hang *", "hangbeállítás"};
    if (kattintás)
        l << "hang clack 1.wav";
    l << "zenebeállítás" << "zene engedélyezve?" << (zene ? "időzítő be" : "időzítő ki");
    return l;
}
inline const QStringList kKilépésNapló{"hang ", "zene ", "autosave", "indító"};

} // namespace testsupport
