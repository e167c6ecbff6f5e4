#pragma once

#include "shared/text/inout.h"
#include "shared/text/variant.h"

#include <QString>
#include <QStringList>

// A text that knows its Hungarian letters. The letters are those of the text
// at the last split (`value` set or `csere`); the members that cut, insert or
// change the length edit the text alone, and a caller that needs the new
// letters sets `value` again.
//
// Arguments that a member may change are references, so the caller sees the
// clamped value. Each such member takes a Variant variable, a whole-number
// variable of any width (which is how most callers hold a position; it gets
// the written value back just the same), or a temporary, for a caller that
// passes a literal and does not care.
class trimla {
public:
    trimla();

    QString value() const { return m_value; }
    void value(const QString& newvalue) { betűkre_bont(newvalue); }

    Variant jobbrólvágott(Variant& hossz) const;
    Variant jobbrólvágott(Variant&& hossz) const { return jobbrólvágott(hossz); }
    template <inout::NumberVariable T>
    Variant jobbrólvágott(T& hossz) const
    {
        return inout::throughVariant(hossz, [this](Variant& v) { return jobbrólvágott(v); });
    }

    void levág_jobbról(Variant& hossz);
    void levág_jobbról(Variant&& hossz) { levág_jobbról(hossz); }
    template <inout::NumberVariable T>
    void levág_jobbról(T& hossz)
    {
        inout::throughVariant(hossz, [this](Variant& v) { levág_jobbról(v); });
    }

    Variant balrólvágott(Variant& hossz) const;
    Variant balrólvágott(Variant&& hossz) const { return balrólvágott(hossz); }
    template <inout::NumberVariable T>
    Variant balrólvágott(T& hossz) const
    {
        return inout::throughVariant(hossz, [this](Variant& v) { return balrólvágott(v); });
    }

    void levág_balról(Variant& hossz);
    void levág_balról(Variant&& hossz) { levág_balról(hossz); }
    template <inout::NumberVariable T>
    void levág_balról(T& hossz)
    {
        inout::throughVariant(hossz, [this](Variant& v) { levág_balról(v); });
    }

    void beszúr(Variant& hely, const QString& beszúrandószöveg);
    void beszúr(Variant&& hely, const QString& beszúrandószöveg) { beszúr(hely, beszúrandószöveg); }
    template <inout::NumberVariable T>
    void beszúr(T& hely, const QString& beszúrandószöveg)
    {
        inout::throughVariant(hely, [&](Variant& v) { beszúr(v, beszúrandószöveg); });
    }

    Variant beszúr_nem_változik(Variant& hely, const QString& beszúrandószöveg) const;
    Variant beszúr_nem_változik(Variant&& hely, const QString& beszúrandószöveg) const
    {
        return beszúr_nem_változik(hely, beszúrandószöveg);
    }
    template <inout::NumberVariable T>
    Variant beszúr_nem_változik(T& hely, const QString& beszúrandószöveg) const
    {
        return inout::throughVariant(hely, [&](Variant& v) { return beszúr_nem_változik(v, beszúrandószöveg); });
    }

    Variant lenght() const { return Variant(static_cast<long long>(m_value.size())); }
    void lenght(const Variant& újhossz);

    Variant töltelékkarakter() const { return m_töltelékkarakter; }
    void töltelékkarakter(const Variant& újkarakter);

    void csere(const QString& cserélendő, const QString& AmireCserél);

    Variant szövegnyelv() const { return Variant(m_szövegnyelv); }
    void szövegnyelv(const Variant& újnyelv);

    Variant szóbetűje(int& sorszám) const;
    Variant szóbetűje(int&& sorszám) const { return szóbetűje(sorszám); }
    template <inout::NumberVariable T>
    Variant szóbetűje(T& sorszám) const
    {
        return inout::throughInt(sorszám, [this](int& n) { return szóbetűje(n); });
    }

    bool EzabetűMagánhangzóE(int sorszám) const;

    QString magyarright(int betűszám) const;
    QString magyarleft(int betűszám) const;

    // Empty until the first split, then the number of letters.
    Variant MAGYARBETŰKSZÁMA() const;
    // The count follows the text; setting it changes nothing.
    void MAGYARBETŰKSZÁMA(const Variant&) {}

    QString VesszősSzöveg() const;
    bool vanebenne(const QString& kérdés) const;
    QString Névelővel(bool nagybetűvel) const;

private:
    void betűkre_bont(const QString& újszöveg);
    int betűszám() const { return static_cast<int>(m_betűk.size()); }

    QString m_value;
    Variant m_töltelékkarakter;
    bool m_bontva = false;
    int m_szövegnyelv;
    QStringList m_betűk; // letter n at index n - 1
};
