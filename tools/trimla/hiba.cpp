/*
 * Turns each error kind into its Hungarian sentence and carries both in one exception, so a
 * catcher can branch on the kind or show the wording.
 */
#include "tools/trimla/hiba.h"

namespace szövegosztály_szerver {

namespace {

QString szövege(Hibafajta fajta)
{
    switch (fajta) {
    case Hibafajta::tartományon_kívül:
        return QString::fromUtf8("Az index a tartományon kívül esik.");
    case Hibafajta::típuseltérés:
        return QString::fromUtf8("Típuseltérés: itt számot kell megadni.");
    case Hibafajta::null_használata:
        return QString::fromUtf8("A Null érték itt nem használható.");
    case Hibafajta::túl_nagy:
        return QString::fromUtf8("Túl nagy érték: a szöveg legfeljebb 1 048 576 karakter lehet, "
                                 "a szám legfeljebb 32 bites.");
    }
    return {};
}

} // namespace

// The base class gets the sentence as UTF-8, so what() and üzenet() give the same text.
Hiba::Hiba(Hibafajta fajta) : std::runtime_error(szövege(fajta).toStdString()), fajta_(fajta) {}

QString Hiba::üzenet() const { return szövege(fajta_); }

} // namespace szövegosztály_szerver
