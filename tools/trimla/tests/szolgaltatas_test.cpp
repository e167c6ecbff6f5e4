/*
 * Drives the server as a separate process over the test's private bus and checks what clients
 * observe: replies, written-back arguments, error names, ownership, limits and lifetime. Each test
 * opens a client, has the factory create an object, and sends its calls to the returned path. A
 * reply carries the result first, if there is one, and then the arguments the member may have
 * changed. Variant results are unpacked into the class's value type, so number 1 and text "1" stay
 * distinct in comparisons.
 */
#include "testsupport/varakozas.h"
#include "tools/trimla/dbus_ertek.h"
#include "testsupport/qt_printers.h"
#include "tools/trimla/tests/privat_busz.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <functional>

using namespace szövegosztály_szerver;

namespace {

// The service's own errors start with this; the tests add the kind, such as "TypeMismatch".
const QString kHibák = QStringLiteral("hu.ozvel.trimla_string.Error.");

// A result of type "v" as the class's value.
Érték é(const QVariant& argumentum) { return buszról(argumentum.value<QDBusVariant>()); }

bool válasz(const QDBusMessage& m) { return m.type() == QDBusMessage::ReplyMessage; }

// Waits, with the event loop running, until the condition holds.
bool kivárja(const std::function<bool()>& feltétel, int ms = testsupport::eseményHatárMs)
{
    // Polls the condition between short rounds of event handling, each held to about 50 ms, so
    // that a long queue cannot carry the wait far past its deadline.
    QDeadlineTimer határidő(ms);
    while (!határidő.hasExpired()) {
        if (feltétel())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // One last look catches a condition that came true during the final round.
    return feltétel();
}

// The interface element named `név` as a canonical text: elements in order,
// their attributes sorted, comments and layout dropped.
QString felület(const QString& xml, const QString& név)
{
    // The depth is 0 outside the wanted interface, so everything is skipped until its start
    // element arrives, and it returns to 0 at the matching end. An element closed in its own tag
    // reads as a start and an end, so both spellings give the same text. An interface that is not
    // found gives an empty string.
    QXmlStreamReader r(xml);
    QString kimenet;
    int mélység = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (mélység == 0 && !(r.name() == QLatin1String("interface")
                                  && r.attributes().value(QLatin1String("name")) == név))
                continue;
            ++mélység;
            QStringList jellemzők;
            for (const QXmlStreamAttribute& a : r.attributes())
                jellemzők << a.name().toString() + u'=' + a.value().toString();
            // Attribute order has no meaning in XML; without sorting, a mere reordering would
            // count as a difference.
            jellemzők.sort();
            kimenet += u'<' + r.name().toString() + u' ' + jellemzők.join(u' ') + u'>';
        } else if (r.isEndElement() && mélység > 0) {
            --mélység;
            kimenet += QStringLiteral("</") + r.name().toString() + u'>';
        }
    }
    return kimenet;
}

} // namespace

class Szolgáltatás : public PrivátBusz {
protected:
    // Returns the new object's path, or an empty string after recording the failure, so callers
    // can stop on an empty or unexpected path.
    QString létrehoz(const QDBusConnection& k)
    {
        const QDBusMessage m = gyárhívás(k, QStringLiteral("Create"));
        EXPECT_TRUE(válasz(m)) << m.errorName().toStdString() << " " << m.errorMessage().toStdString();
        return válasz(m) ? m.arguments().value(0).value<QDBusObjectPath>().path() : QString();
    }
};

TEST_F(Szolgáltatás, AClientOnAFreshBusStartsTheServiceAndUsesTheClass)
{
    QFile fájl(szolgáltatásfájl);
    ASSERT_TRUE(fájl.open(QIODevice::ReadOnly));
    // The folder's single quote is escaped twice. For the shell it becomes quote, backslash,
    // quote, quote; then the service file's own escaping doubles the backslash. The C++ literal
    // doubles both once more, hence four here.
    EXPECT_TRUE(QString::fromUtf8(fájl.readAll()).contains(QStringLiteral("/ozvel tár'\\\\''ja/bin/trimla'\n")));

    QDBusConnection k = ügyfél();
    // Asked before the first call, because that call is what starts the server.
    EXPECT_FALSE(fut(k));
    const QString út = létrehoz(k);
    ASSERT_TRUE(út.startsWith(QStringLiteral("/hu/ozvel/trimla_string/objects/")));
    EXPECT_TRUE(fut(k));

    EXPECT_EQ(é(hív(k, út, "magyarbetukszama").arguments().value(0)), Érték()); // nothing before the first value
    ASSERT_TRUE(válasz(hív(k, út, "set_value", {v(QString::fromUtf8("rajzszög"))})));
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték("rajzszög"));
    // Eight characters but seven letters, since "sz" counts as one.
    EXPECT_EQ(é(hív(k, út, "magyarbetukszama").arguments().value(0)), Érték(7));
    EXPECT_EQ(hív(k, út, "vesszosszoveg").arguments(), QVariantList{QString::fromUtf8(",r,a,j,z,sz,ö,g,")});
    const QDBusMessage ötödik = hív(k, út, "szobetuje", {5});
    EXPECT_EQ(é(ötödik.arguments().value(0)), Érték("sz"));
    // The index was within range, so it comes back as it was sent.
    EXPECT_EQ(ötödik.arguments().value(1), QVariant(5));
    // Letter 2 is "a", a vowel; the index follows the result.
    EXPECT_EQ(hív(k, út, "EzabetuMaganhangzoE", {2}).arguments(), (QVariantList{true, 2}));
}

TEST_F(Szolgáltatás, WriteBacksCrossTheBusAsTheClassWritesThem)
{
    QDBusConnection k = ügyfél();
    const QString út = létrehoz(k);
    ASSERT_TRUE(válasz(hív(k, út, "set_value", {v(QStringLiteral("alma"))})));

    // A read with a negative length cuts nothing, and the caller gets 0 back in its place.
    const QDBusMessage jobbról = hív(k, út, "jobbrolvagott", {v(-3)});
    EXPECT_EQ(é(jobbról.arguments().value(0)), Érték("alma"));
    EXPECT_EQ(é(jobbról.arguments().value(1)), Érték(0));
    const QDBusMessage szövegként = hív(k, út, "jobbrolvagott", {v(QStringLiteral("1"))});
    // The text "1" is accepted as a number, so one of four characters is cut.
    EXPECT_EQ(é(szövegként.arguments().value(0)), Érték("alm"));
    EXPECT_EQ(é(szövegként.arguments().value(1)), Érték("1")); // not written back: as sent
    // The member that really cuts leaves a negative length as sent, unlike the read above. It has
    // no result, so the length is the reply's first argument.
    EXPECT_EQ(é(hív(k, út, "levag_jobbrol", {v(-3)}).arguments().value(0)), Érték(-3));

    const QDBusMessage beszúr = hív(k, út, "beszur", {v(0), QStringLiteral("X")});
    // Position 0 is below the first, so it is raised to 1 and "X" goes in front.
    EXPECT_EQ(é(beszúr.arguments().value(0)), Érték(1));
    EXPECT_EQ(beszúr.arguments().value(1), QVariant(QStringLiteral("X")));
    const QDBusMessage nem_változik = hív(k, út, "beszur_nem_valtozik", {v(99), QStringLiteral("Y")});
    EXPECT_EQ(é(nem_változik.arguments().value(0)), Érték("XalmaY"));
    // The text is now "Xalma", five characters, so 99 is clamped to 6, the place behind the last
    // one.
    EXPECT_EQ(é(nem_változik.arguments().value(1)), Érték(6));
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték("Xalma"));

    // The letters are still those of "alma": only assigning value splits.
    const QDBusMessage betű = hív(k, út, "szobetuje", {99});
    EXPECT_EQ(é(betű.arguments().value(0)), Érték("a"));
    // The table has four letters, so 99 comes back as 4. Had the insertion split the text again,
    // this would be 5.
    EXPECT_EQ(betű.arguments().value(1), QVariant(4));
    EXPECT_EQ(hív(k, út, "csere", {QStringLiteral("a"), QStringLiteral("b")}).arguments(),
              (QVariantList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték("Xblmb"));
    // The question is answered from the letters a, l, m, a, not from the changed text.
    EXPECT_EQ(hív(k, út, "vanebenne", {QStringLiteral("l")}).arguments(), (QVariantList{true, QStringLiteral("l")}));
}

TEST_F(Szolgáltatás, ErrorsComeByNameAndLeaveTheObjectAsItWas)
{
    QDBusConnection k = ügyfél();
    const QString út = létrehoz(k);
    struct Eset {
        const char* tag;
        QVariantList argumentumok;
        const char* hiba;
    };
    // With no value assigned there is no letter table, so even position 0, which is valid later,
    // is out of range.
    const Eset előtte[] = {
        {"EzabetuMaganhangzoE", {0}, "SubscriptOutOfRange"},
        {"magyarleft", {1}, "SubscriptOutOfRange"},
    };
    for (const Eset& e : előtte) {
        const QDBusMessage m = hív(k, út, e.tag, e.argumentumok);
        EXPECT_EQ(m.errorName(), kHibák + e.hiba) << e.tag;
    }
    ASSERT_TRUE(válasz(hív(k, út, "set_value", {v(QStringLiteral("ab"))})));
    // The text "ab" sets the limits: magyarleft takes at most its length, 2, and magyarright at
    // most the letter count plus one, 3. An empty byte array in a variant is how null crosses the
    // bus, and a fractional number is refused rather than rounded.
    const Eset utána[] = {
        {"magyarleft", {3}, "SubscriptOutOfRange"},
        {"magyarright", {4}, "SubscriptOutOfRange"},
        {"set_lenght", {v(QStringLiteral("hat"))}, "TypeMismatch"},
        {"set_lenght", {v(2147483647)}, "TooLarge"},
        {"set_value", {v(QByteArray())}, "InvalidUseOfNull"},
        {"set_value", {v(1.5)}, "TypeMismatch"},
        {"beszur", {v(QStringLiteral("x")), QStringLiteral("y")}, "TypeMismatch"},
    };
    for (const Eset& e : utána) {
        const QDBusMessage m = hív(k, út, e.tag, e.argumentumok);
        EXPECT_EQ(m.errorName(), kHibák + e.hiba) << e.tag;
        EXPECT_FALSE(m.errorMessage().isEmpty()) << e.tag;
    }
    // After all the refused calls, both the text and its letters must be those of the one
    // successful assignment.
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték("ab"));
    EXPECT_EQ(é(hív(k, út, "magyarbetukszama").arguments().value(0)), Érték(2));

    // The bus's own error for a path with no object.
    EXPECT_EQ(hív(k, QStringLiteral("/hu/ozvel/trimla_string/objects/999"), "value").errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
}

// Arguments of other D-Bus types than the member takes, too many or too
// few, are the service's own type mismatch in Hungarian, not Qt's English
// "No such method"; the object stays as it was, and another program's
// object is still refused as such.
TEST_F(Szolgáltatás, ArgumentsOfTheWrongDBusTypeAreATypeMismatch)
{
    QDBusConnection k = ügyfél();
    const QString út = létrehoz(k);
    ASSERT_TRUE(válasz(hív(k, út, "set_value", {v(QStringLiteral("rajzszög"))})));
    // Values without the v() wrapper travel as plain texts or numbers, which is the mistake most
    // rows make where a variant is due. The last column is the part of the message that names the
    // expected signature, or says that one argument is missing or none is taken.
    const struct {
        const char* tag;
        QVariantList argumentumok;
        const char* várt;  // in the message
    } esetek[] = {
        {"set_value", {QStringLiteral("ab")}, "„v”"},
        {"set_value", {42}, "„v”"},
        {"set_value", {}, "egyet sem"},
        {"jobbrolvagott", {QStringLiteral("1")}, "„v”"},
        {"beszur", {v(1), 2}, "„vs”"},
        {"szobetuje", {v(1)}, "„i”"},
        {"magyarleft", {QStringLiteral("2")}, "„i”"},
        {"vanebenne", {1, 2}, "„s”"},
        {"value", {QStringLiteral("x")}, "nem vár argumentumot"},
        {"vesszosszoveg", {1}, "nem vár argumentumot"},
    };
    for (const auto& e : esetek) {
        const QDBusMessage m = hív(k, út, e.tag, e.argumentumok);
        EXPECT_EQ(m.errorName(), kHibák + "TypeMismatch") << e.tag;
        EXPECT_TRUE(m.errorMessage().startsWith(QString::fromUtf8("Típuseltérés"))) << e.tag;
        EXPECT_TRUE(m.errorMessage().contains(QString::fromUtf8(e.várt))) << m.errorMessage().toStdString();
    }
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték(QString::fromUtf8("rajzszög")));
    EXPECT_TRUE(válasz(hív(k, út, "vesszosszoveg")));

    // The path is sent as a plain string here, while Release takes an object path, a D-Bus type of
    // its own.
    const QDBusMessage release = gyárhívás(k, QStringLiteral("Release"), {út});
    EXPECT_EQ(release.errorName(), kHibák + "TypeMismatch");
    EXPECT_TRUE(release.errorMessage().contains(QString::fromUtf8("„o”")));
    EXPECT_EQ(gyárhívás(k, QStringLiteral("Create"), {1}).errorName(), kHibák + "TypeMismatch");

    QDBusConnection másik = ügyfél();
    // The argument is wrong as well, yet the answer is the refusal: ownership is decided before
    // the types are looked at, so a stranger learns nothing about the member.
    EXPECT_EQ(hív(másik, út, "set_value", {42}).errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(é(hív(k, út, "value").arguments().value(0)), Érték(QString::fromUtf8("rajzszög")));
}

TEST_F(Szolgáltatás, AClientsObjectsAreItsOwnAndGoWithIt)
{
    QDBusConnection a = ügyfél();
    QString út;
    QString b_útja;
    // Kept outside the block, since the connection is closed by name after its handle is gone.
    QString b_neve;
    {
        QDBusConnection b = ügyfél();
        b_neve = b.name();
        út = létrehoz(a);
        ASSERT_TRUE(válasz(hív(a, út, "set_value", {v(QStringLiteral("titok"))})));
        const QString tiltva = QStringLiteral("org.freedesktop.DBus.Error.AccessDenied");
        EXPECT_EQ(hív(b, út, "value").errorName(), tiltva);
        EXPECT_EQ(hív(b, út, "set_value", {v(QStringLiteral("más"))}).errorName(), tiltva);
        EXPECT_EQ(gyárhívás(b, "Release", {QVariant::fromValue(QDBusObjectPath(út))}).errorName(), tiltva);
        EXPECT_EQ(é(hív(a, út, "value").arguments().value(0)), Érték("titok"));
        b_útja = létrehoz(b);
        // The refusal works both ways: the first client cannot read the second one's object
        // either.
        EXPECT_EQ(hív(a, b_útja, "value").errorName(), tiltva);
    }
    kilép(b_neve); // the connection closes once no handle of it is left
    // The server hears of the departure some time after the connection closes, so the answer is
    // polled until it changes from access denied to unknown object. The first client still holds
    // its own object meanwhile, which keeps the server from leaving as idle.
    EXPECT_TRUE(kivárja([&] {
        return hív(a, b_útja, "value").errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
    }));

    EXPECT_TRUE(válasz(gyárhívás(a, "Release", {QVariant::fromValue(QDBusObjectPath(út))})));
    // A second release finds nothing, and is an error rather than a silent success.
    EXPECT_EQ(gyárhívás(a, "Release", {QVariant::fromValue(QDBusObjectPath(út))}).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    EXPECT_EQ(hív(a, út, "value").errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
}

TEST_F(Szolgáltatás, OneClientHoldsAtMostAThousandObjects)
{
    QDBusConnection k = ügyfél();
    QString utolsó;
    for (int i = 0; i < 1000; ++i) {
        // Only the last path is kept; one is enough to free a place later.
        utolsó = létrehoz(k);
        ASSERT_FALSE(utolsó.isEmpty()) << i;
    }
    // The thousand and first object is refused with the bus's standard limit error.
    EXPECT_EQ(gyárhívás(k, "Create").errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
    QDBusConnection másik = ügyfél();
    EXPECT_FALSE(létrehoz(másik).isEmpty()); // the cap is each client's own
    ASSERT_TRUE(válasz(gyárhívás(k, "Release", {QVariant::fromValue(QDBusObjectPath(utolsó))})));
    // Releasing one object makes room for exactly the one created here, so the cap counts objects
    // held, not objects ever made.
    EXPECT_FALSE(létrehoz(k).isEmpty());
}

TEST_F(Szolgáltatás, TheServerLeavesAfterItsLastObjectIsReleased)
{
    QDBusConnection k = ügyfél();
    const QString út = létrehoz(k);
    ASSERT_TRUE(fut(k));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 600); // past the idle time: an object is held
    EXPECT_TRUE(fut(k));
    ASSERT_TRUE(válasz(gyárhívás(k, "Release", {QVariant::fromValue(QDBusObjectPath(út))})));
    // The server leaves only when its idle time has run out, so this must wait. Polling does not
    // disturb it, because the question goes to the bus daemon and neither reaches nor restarts the
    // server.
    EXPECT_TRUE(kivárja([&] { return !fut(k); }));
}

TEST_F(Szolgáltatás, TheInterfacesInTheRepositoryAreWhatTheServiceReports)
{
    QDBusConnection k = ügyfél();
    const QString út = létrehoz(k);
    // Built by hand because the fixture's helpers fix the interface to the service's own, while
    // introspection belongs to a standard one.
    const auto jelentett = [&](const QString& hol) {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("hu.ozvel.trimla_string"), hol,
                                                        QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                        QStringLiteral("Introspect"));
        return k.call(m).arguments().value(0).toString();
    };
    const auto tárolt = [](const char* fájlnév) {
        QFile f(QStringLiteral(TRIMLA_SOURCE_DIR "/") + QLatin1String(fájlnév));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fájlnév;
        return QString::fromUtf8(f.readAll());
    };
    const QString osztály = QStringLiteral("hu.ozvel.trimla_string.trimla");
    const QString gyár = QStringLiteral("hu.ozvel.trimla_string.Factory");
    const QString várt_osztály = felület(tárolt("hu.ozvel.trimla_string.trimla.xml"), osztály);
    // Makes sure the stored interface was really found: two missing ones would both give an empty
    // text and compare as equal.
    ASSERT_TRUE(várt_osztály.contains(QStringLiteral("value=EzabetűMagánhangzóE")));
    // Comparing canonical texts lets the stored file keep its comments and layout, while a changed
    // member, argument or annotation still fails the test.
    EXPECT_EQ(felület(jelentett(út), osztály), várt_osztály);
    EXPECT_EQ(felület(jelentett(QStringLiteral("/hu/ozvel/trimla_string")), gyár),
              felület(tárolt("hu.ozvel.trimla_string.Factory.xml"), gyár));
}
