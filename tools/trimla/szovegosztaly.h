#pragma once

#include "tools/trimla/ertek.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace szövegosztály_szerver {

// The longest text an object holds, in characters. Any program on the
// session bus can call the server, and `lenght` := 2,147,483,647 would
// otherwise pad a text to two thousand million characters.
inline constexpr qsizetype kSzöveghatár = 1024 * 1024;

// The text class the server publishes: a text and, beside it, the same text
// cut into Hungarian letters. Unlike the games' class, only assigning
// `value` splits; the compound words split at their seam in every
// language; the text "4" means English; and a wrong argument raises a
// `Hiba`, leaving the object as it was. Arguments a member may write back
// are references: they are changed only where the member writes back.
class trimla {
public:
    trimla();

    Érték value() const { return Érték(m_szöveg); }
    void value(const Érték& új);

    Érték jobbrólvágott(Érték& hossz) const;
    void levág_jobbról(Érték& hossz);
    Érték balrólvágott(Érték& hossz) const;
    void levág_balról(Érték& hossz);
    void beszúr(Érték& hely, QString& beszúrandószöveg);
    Érték beszúr_nem_változik(Érték& hely, QString& beszúrandószöveg) const;

    Érték lenght() const { return Érték(static_cast<qint32>(m_szöveg.size())); }
    void lenght(const Érték& újhossz);

    Érték töltelékkarakter() const { return m_töltelékkarakter; }
    void töltelékkarakter(const Érték& új);

    void csere(QString& cserélendő, QString& amirecserél);

    Érték szövegnyelv() const { return Érték(m_szövegnyelv); }
    void szövegnyelv(const Érték& új);

    Érték szóbetűje(qint32& sorszám) const;
    bool EzabetűMagánhangzóE(qint32& sorszám) const;
    QString magyarright(qint32& betűszám) const;
    QString magyarleft(qint32& betűszám) const;

    // Nothing until `value` is first assigned, then the letter count.
    Érték magyarbetűkszáma() const;
    void magyarbetűkszáma(const Érték&) {}

    QString vesszősszöveg() const;
    bool vanebenne(QString& kérdés) const;

private:
    // Position n of the letter table: letter n for 1 to the count, "" at 0
    // and above the count up to the split text's length; an error outside.
    const QString& táblahely(qint64 n) const;
    QString táblaszakasz(qint64 első, qint64 utolsó) const;
    qint32 betűszám() const { return m_betűk ? static_cast<qint32>(m_betűk->size()) : 0; }

    QString m_szöveg;
    Érték m_töltelékkarakter;
    qint32 m_szövegnyelv;
    // Absent until the first `value`; the letters of the text as it stood
    // then, with the length of that text as the table's last position.
    std::optional<QStringList> m_betűk;
    qsizetype m_táblavég = 0;
};

} // namespace szövegosztály_szerver
