/*
 * Carries the members of a trimla object over D-Bus. Each method converts its arguments with
 * buszról where they are variants, runs the member inside call, and converts a result with buszra
 * where a variant is returned. call is the one gate to the text: it checks the owner and turns a
 * raised Hiba into an error reply. In-out arguments travel back as extra outputs, which are filled
 * with the sent values first.
 */
#include "tools/trimla/trimla_object.h"

#include "tools/trimla/dbus_ertek.h"
#include "tools/trimla/dbus_hibak.h"
#include "tools/trimla/szovegosztaly.h"

#include <QDBusConnection>
#include <QDBusMessage>

using namespace szövegosztály_szerver;

// Defined here and only declared in the class, so the header does not need the definition of
// trimla.
struct TrimlaObject::Text {
    trimla objektum;
};

TrimlaObject::TrimlaObject(const QString& owner, QObject* parent)
    : QObject(parent), owner_(owner), text_(std::make_unique<Text>())
{
}

// Has to be defined where Text is complete, because the unique_ptr needs the full type to delete
// it.
TrimlaObject::~TrimlaObject() = default;

// Returns true only when the member ran to its end. A local call skips the owner check, and its
// failure shows in the result alone, since there is no message to answer. Exceptions other than
// Hiba pass through.
bool TrimlaObject::call(const std::function<void(Text&)>& member)
{
    if (calledFromDBus() && message().service() != owner_) {
        sendErrorReply(QDBusError::AccessDenied, idegen_objektum());
        return false;
    }
    try {
        member(*text_);
        return true;
    } catch (const Hiba& h) {
        if (calledFromDBus())
            sendErrorReply(hibanév(h.fajta()), h.üzenet());
        return false;
    }
}

// The owner is checked first here as well, so another program gets the same refusal whether its
// arguments fit or not.
void TrimlaObject::refuseArguments(const QString& expected)
{
    if (!calledFromDBus())
        return;
    if (message().service() != owner_)
        sendErrorReply(QDBusError::AccessDenied, idegen_objektum());
    else
        sendErrorReply(hibanév(Hibafajta::típuseltérés),
                       rossz_argumentumok(message().member(), expected, message().signature()));
}

namespace {

// An argument the caller gets back comes back as sent unless the member
// wrote it back: a number sent as a text stays a text.
QDBusVariant visszaírva(const QDBusVariant& küldött, const Érték& előtte, const Érték& utána)
{
    // With the text "alma", a length of 9 passed to jobbrólvágott comes back as 4, while a length
    // of 1 returns the very variant that was sent.
    return utána == előtte ? küldött : buszra(utána);
}

// Runs a member on the value the caller sent for an in-out argument and
// gives what the caller gets back for it.
template <typename Tag>
QDBusVariant átadva(const QDBusVariant& küldött, Tag&& tag)
{
    Érték érték = buszról(küldött);
    // The member writes through its reference, so the comparison needs a copy from before the
    // call.
    const Érték előtte = érték;
    // If this raises, nothing is returned, and the caller's output keeps the value it was given
    // beforehand.
    tag(érték);
    return visszaírva(küldött, előtte, érték);
}

} // namespace

QDBusVariant TrimlaObject::value()
{
    // Stays an empty variant when the call fails; on the bus the error reply goes out in its
    // place.
    QDBusVariant eredmény;
    call([&](Text& t) { eredmény = buszra(t.objektum.value()); });
    return eredmény;
}

void TrimlaObject::set_value(const QDBusVariant& ertek)
{
    call([&](Text& t) { t.objektum.value(buszról(ertek)); });
}

QDBusVariant TrimlaObject::jobbrolvagott(const QDBusVariant& hossz, QDBusVariant& hossz_)
{
    QDBusVariant eredmény;
    // Set before the call, because neither a refusal nor a Hiba reaches the assignment inside the
    // lambda.
    hossz_ = hossz;
    call([&](Text& t) {
        // The inner lambda stores the result, and átadva then yields the value for the output, so
        // one run of the member fills both.
        hossz_ = átadva(hossz, [&](Érték& h) { eredmény = buszra(t.objektum.jobbrólvágott(h)); });
    });
    return eredmény;
}

QDBusVariant TrimlaObject::levag_jobbrol(const QDBusVariant& hossz)
{
    // The member has no result of its own, so the return value carries the argument back.
    QDBusVariant vissza = hossz;
    call([&](Text& t) {
        vissza = átadva(hossz, [&](Érték& h) { t.objektum.levág_jobbról(h); });
    });
    return vissza;
}

QDBusVariant TrimlaObject::balrolvagott(const QDBusVariant& hossz, QDBusVariant& hossz_)
{
    QDBusVariant eredmény;
    hossz_ = hossz;
    call([&](Text& t) {
        hossz_ = átadva(hossz, [&](Érték& h) { eredmény = buszra(t.objektum.balrólvágott(h)); });
    });
    return eredmény;
}

QDBusVariant TrimlaObject::levag_balrol(const QDBusVariant& hossz)
{
    QDBusVariant vissza = hossz;
    call([&](Text& t) {
        vissza = átadva(hossz, [&](Érték& h) { t.objektum.levág_balról(h); });
    });
    return vissza;
}

QDBusVariant TrimlaObject::beszur(const QDBusVariant& hely, const QString& beszurandoszoveg,
                                  QString& beszurandoszoveg_)
{
    // The place goes back as the return value and the text as the extra output.
    QDBusVariant vissza = hely;
    beszurandoszoveg_ = beszurandoszoveg;
    call([&](Text& t) {
        // beszúr takes a non-const reference, so it gets a copy; the caller's text goes back as it
        // was sent.
        QString szöveg = beszurandoszoveg;
        vissza = átadva(hely, [&](Érték& h) { t.objektum.beszúr(h, szöveg); });
    });
    return vissza;
}

QDBusVariant TrimlaObject::beszur_nem_valtozik(const QDBusVariant& hely, const QString& beszurandoszoveg,
                                               QDBusVariant& hely_, QString& beszurandoszoveg_)
{
    QDBusVariant eredmény;
    // The return value is taken by the new text here, so the place needs an output of its own,
    // unlike in beszur.
    hely_ = hely;
    beszurandoszoveg_ = beszurandoszoveg;
    call([&](Text& t) {
        QString szöveg = beszurandoszoveg;
        hely_ = átadva(hely, [&](Érték& h) { eredmény = buszra(t.objektum.beszúr_nem_változik(h, szöveg)); });
    });
    return eredmény;
}

QDBusVariant TrimlaObject::lenght()
{
    QDBusVariant eredmény;
    call([&](Text& t) { eredmény = buszra(t.objektum.lenght()); });
    return eredmény;
}

void TrimlaObject::set_lenght(const QDBusVariant& ertek)
{
    // The conversion happens inside call, so a Hiba raised by it would be answered like one from
    // the member.
    call([&](Text& t) { t.objektum.lenght(buszról(ertek)); });
}

QDBusVariant TrimlaObject::toltelekkarakter()
{
    QDBusVariant eredmény;
    call([&](Text& t) { eredmény = buszra(t.objektum.töltelékkarakter()); });
    return eredmény;
}

void TrimlaObject::set_toltelekkarakter(const QDBusVariant& ertek)
{
    call([&](Text& t) { t.objektum.töltelékkarakter(buszról(ertek)); });
}

QString TrimlaObject::csere(const QString& cserelendo, const QString& amirecserel, QString& amirecserel_)
{
    // Both texts go back as sent, this one as the output and cserelendo as the return value, while
    // csere works on copies.
    amirecserel_ = amirecserel;
    call([&](Text& t) {
        QString mit = cserelendo;
        QString mire = amirecserel;
        t.objektum.csere(mit, mire);
    });
    return cserelendo;
}

QDBusVariant TrimlaObject::szovegnyelv()
{
    QDBusVariant eredmény;
    call([&](Text& t) { eredmény = buszra(t.objektum.szövegnyelv()); });
    return eredmény;
}

void TrimlaObject::set_szovegnyelv(const QDBusVariant& ertek)
{
    call([&](Text& t) { t.objektum.szövegnyelv(buszról(ertek)); });
}

QDBusVariant TrimlaObject::szobetuje(int sorszam, int& sorszam_)
{
    QDBusVariant eredmény;
    sorszam_ = sorszam;
    // The output itself is handed to the member, so a limited position reaches the caller
    // directly: for "sziget" 99 comes back as 5.
    call([&](Text& t) { eredmény = buszra(t.objektum.szóbetűje(sorszam_)); });
    return eredmény;
}

bool TrimlaObject::EzabetuMaganhangzoE(int sorszam, int& sorszam_)
{
    // False also stands for a failed call, and on the bus only the error reply tells the two
    // apart.
    bool eredmény = false;
    sorszam_ = sorszam;
    call([&](Text& t) { eredmény = t.objektum.EzabetűMagánhangzóE(sorszam_); });
    return eredmény;
}

QString TrimlaObject::magyarright(int betuszam, int& betuszam_)
{
    QString eredmény;
    betuszam_ = betuszam;
    // A count beyond the limit raises, which leaves the result empty and the output as sent.
    call([&](Text& t) { eredmény = t.objektum.magyarright(betuszam_); });
    return eredmény;
}

QString TrimlaObject::magyarleft(int betuszam, int& betuszam_)
{
    QString eredmény;
    betuszam_ = betuszam;
    call([&](Text& t) { eredmény = t.objektum.magyarleft(betuszam_); });
    return eredmény;
}

QDBusVariant TrimlaObject::magyarbetukszama()
{
    QDBusVariant eredmény;
    call([&](Text& t) { eredmény = buszra(t.objektum.magyarbetűkszáma()); });
    return eredmény;
}

void TrimlaObject::set_magyarbetukszama(const QDBusVariant& ertek)
{
    call([&](Text& t) { t.objektum.magyarbetűkszáma(buszról(ertek)); });
}

QString TrimlaObject::vesszosszoveg()
{
    QString eredmény;
    call([&](Text& t) { eredmény = t.objektum.vesszősszöveg(); });
    return eredmény;
}

bool TrimlaObject::vanebenne(const QString& kerdes, QString& kerdes_)
{
    bool eredmény = false;
    kerdes_ = kerdes;
    call([&](Text& t) {
        // Only this copy is within the member's reach, so kerdes_ returns the question unchanged.
        QString kérdés = kerdes;
        eredmény = t.objektum.vanebenne(kérdés);
    });
    return eredmény;
}
