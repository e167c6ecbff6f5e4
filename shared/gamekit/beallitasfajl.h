#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The games' settings, as files of one value a line (code page 1250, CR LF)
// or as values of the per-user settings store. A settings struct names its
// members once, in file order, and the same list reads and writes them:
//
//     void mezők(játékkészlet::Beállításmezők& m) {
//         m.szám(szint, 1, 5).jelölő(hang).igaz_hamis(nagybetű).szöveg(név);
//     }
namespace játékkészlet {

class Beállításmezők {
public:
    // A number kept within a control's range: " 5 " in a file.
    Beállításmezők& szám(int& érték, int legkisebb, int legnagyobb, const QString& kulcs = {});
    // A spinner's number that refuses a value outside its range: such a
    // line keeps the value, as a line that is no number does.
    Beállításmezők& szám_ha_tartományban(int& érték, int legkisebb, int legnagyobb, const QString& kulcs = {});
    // A check box: " 0 " or " 1 ".
    Beállításmezők& jelölő(bool& érték, const QString& kulcs = {});
    // An option button or list selection: "True" or "False".
    Beállításmezők& igaz_hamis(bool& érték, const QString& kulcs = {});
    // The same as -1 for on and 0 for off, as one game writes them.
    Beállításmezők& mínusz_egy(bool& érték, const QString& kulcs = {});
    // Option button `sorszám` of a group whose chosen button is `választott`,
    // "True" or "False" a line. Read as the buttons are set one after the
    // other: "True" chooses this button and so clears its partners, "False"
    // clears it when it was the chosen one (the group then has none, -1).
    Beállításmezők& opció(int& választott, int sorszám, const QString& kulcs = {});
    // A text as it was typed.
    Beállításmezők& szöveg(QString& érték, const QString& kulcs = {});

    // Values of the settings store, written as plain texts ("5", "0" or "1",
    // "True" or "False"). A stored text that is not exactly of its kind (a
    // person may have edited it) reads as `alap`, the control's default.
    Beállításmezők& tárolt_szám(int& érték, int legkisebb, int legnagyobb, int alap, const QString& kulcs);
    Beállításmezők& tárolt_jelölő(bool& érték, bool alap, const QString& kulcs);
    Beállításmezők& tárolt_igaz_hamis(bool& érték, bool alap, const QString& kulcs);

    // Reads the file line by line. A line that is missing or cannot be read
    // as its kind keeps the value it had; numbers are taken into their
    // range. False when the file cannot be opened: every value stays.
    bool olvasás(const QString& útvonal);
    // The same, but the first line that is missing or cannot be read as its
    // kind ends the reading: that value and every one after it keep what
    // they had, as a reader that gives up at its first error leaves them.
    bool olvasás_első_hibáig(const QString& útvonal);
    // The same over lines already read, for a file whose layout moves with
    // its content: its caller cuts the lines into fixed parts.
    void sorokból(const QStringList& sorok);
    // The file's bytes, as `írás` writes them.
    QByteArray bájtok() const;
    // Makes sure of the file's folder and writes the whole file or nothing.
    // A failure leaves the values in force for the run and logs one line.
    bool írás(const QString& útvonal) const;

    // The same values under the given keys of a section of the settings
    // store; members without a key are passed over. A stored text that is
    // not of its kind keeps the value, as in a file. False when the section
    // holds none of the keys: nothing is stored yet. The values go to the
    // store in one save; false when it failed and the store is as it was.
    bool tárolóból(const QString& alkalmazás, const QString& szakasz);
    bool tárolóba(const QString& alkalmazás, const QString& szakasz) const;

private:
    struct Mező {
        QString kulcs;
        // Reads one line's text; false leaves the value.
        std::function<bool(const QString& sor)> olvas;
        std::function<QString()> ír;
    };
    // A switch written as a number: `igaz` when on, 0 when off; any number
    // other than 0 reads as on.
    Beállításmezők& számjelző(bool& érték, int igaz, const QString& kulcs);
    bool olvasás(const QString& útvonal, bool első_hibáig);
    void olvasás(const QStringList& sorok, bool első_hibáig);
    Beállításmezők& hozzáad(const QString& kulcs, std::function<bool(const QString&)> olvas,
                            std::function<QString()> ír);
    std::vector<Mező> mezők_;
};

// A settings file in the collection's settings folder ("c:\ozvel\zendro\").
QString beállításfájl(const QString& név);
// A settings file in the collection's folder under the data root.
QString adatfájl(const QString& név);

// Reads or writes a settings struct that names its members in `mezők` and
// may tie some of them together in `kapcsolatok` (applied after reading).
template <class T>
bool olvasás(T& beállítások, const QString& útvonal)
{
    Beállításmezők m;
    beállítások.mezők(m);
    const bool volt = m.olvasás(útvonal);
    if constexpr (requires { beállítások.kapcsolatok(); })
        beállítások.kapcsolatok();
    return volt;
}

template <class T>
bool írás(T& beállítások, const QString& útvonal)
{
    Beállításmezők m;
    beállítások.mezők(m);
    return m.írás(útvonal);
}

} // namespace játékkészlet
