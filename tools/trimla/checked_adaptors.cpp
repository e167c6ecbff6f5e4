/*
 * Answers D-Bus calls whose arguments do not fit the interface with an error that names the
 * expected types. Beside the generated adaptors' slots stand overloads that take just the raw
 * QDBusMessage. For members with arguments these overloads refuse unconditionally, so they count
 * on a fitting call being dispatched to the generated slot. For members without arguments the
 * overload also receives the correct call, so it checks the signature first and passes an empty
 * one on to the generated adaptor.
 */
#include "checked_adaptors.h"

#include "tools/trimla/trimla_factory.h"
#include "tools/trimla/trimla_object.h"

#include <QDBusMetaType>
#include <QMetaMethod>

namespace {

// The D-Bus signature of what the generated adaptor's method `name` takes:
// its parameters that are not written back. Read from the adaptor itself,
// so that it always follows the interface files.
QString expectedSignature(const QMetaObject& adaptor, const QString& name)
{
    // Starting at methodOffset() leaves out the slots inherited from the Qt base classes. The
    // first method of that name decides.
    for (int i = adaptor.methodOffset(); i < adaptor.methodCount(); ++i) {
        const QMetaMethod method = adaptor.method(i);
        if (QString::fromLatin1(method.name()) != name)
            continue;
        QString signature;
        for (int p = 0; p < method.parameterCount(); ++p) {
            // A reference that remains in the type name is an output parameter. Constant
            // references are not skipped, because moc normalizes them to plain types. Parameters
            // (QDBusVariant, QString, QDBusVariant&) therefore give "vs".
            if (method.parameterTypeName(p).endsWith('&'))
                continue;
            signature += QString::fromLatin1(QDBusMetaType::typeToSignature(method.parameterMetaType(p)));
        }
        return signature;
    }
    // An unknown name gives the same empty string as a member without arguments.
    return {};
}

} // namespace

CheckedTrimlaAdaptor::CheckedTrimlaAdaptor(TrimlaObject* parent) : TrimlaAdaptor(parent) {}

// Reads the generated class's meta object, not this object's own: there the search would begin at
// the overloads below, whose sole parameter is the message.
void CheckedTrimlaAdaptor::refuse(const QDBusMessage& m)
{
    parent()->refuseArguments(expectedSignature(TrimlaAdaptor::staticMetaObject, m.member()));
}

// Guards the members that take no arguments. True means that the refusal has already been made and
// the caller must not run the member.
bool CheckedTrimlaAdaptor::refused(const QDBusMessage& m)
{
    if (m.signature().isEmpty())
        return false;
    refuse(m);
    return true;
}

void CheckedTrimlaAdaptor::EzabetuMaganhangzoE(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::balrolvagott(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::beszur(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::beszur_nem_valtozik(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::csere(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::jobbrolvagott(const QDBusMessage& m) { refuse(m); }
QDBusVariant CheckedTrimlaAdaptor::lenght(const QDBusMessage& m)
{
    // The qualified name is needed, since the overload here hides the generated one. The empty
    // value merely satisfies the return type after a refusal.
    return refused(m) ? QDBusVariant() : TrimlaAdaptor::lenght();
}
void CheckedTrimlaAdaptor::levag_balrol(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::levag_jobbrol(const QDBusMessage& m) { refuse(m); }
QDBusVariant CheckedTrimlaAdaptor::magyarbetukszama(const QDBusMessage& m)
{
    return refused(m) ? QDBusVariant() : TrimlaAdaptor::magyarbetukszama();
}
void CheckedTrimlaAdaptor::magyarleft(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::magyarright(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::set_lenght(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::set_magyarbetukszama(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::set_szovegnyelv(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::set_toltelekkarakter(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::set_value(const QDBusMessage& m) { refuse(m); }
void CheckedTrimlaAdaptor::szobetuje(const QDBusMessage& m) { refuse(m); }
QDBusVariant CheckedTrimlaAdaptor::szovegnyelv(const QDBusMessage& m)
{
    return refused(m) ? QDBusVariant() : TrimlaAdaptor::szovegnyelv();
}
QDBusVariant CheckedTrimlaAdaptor::toltelekkarakter(const QDBusMessage& m)
{
    return refused(m) ? QDBusVariant() : TrimlaAdaptor::toltelekkarakter();
}
QDBusVariant CheckedTrimlaAdaptor::value(const QDBusMessage& m)
{
    return refused(m) ? QDBusVariant() : TrimlaAdaptor::value();
}
void CheckedTrimlaAdaptor::vanebenne(const QDBusMessage& m) { refuse(m); }
QString CheckedTrimlaAdaptor::vesszosszoveg(const QDBusMessage& m)
{
    return refused(m) ? QString() : TrimlaAdaptor::vesszosszoveg();
}

CheckedFactoryAdaptor::CheckedFactoryAdaptor(TrimlaFactory* parent) : FactoryAdaptor(parent) {}

QDBusObjectPath CheckedFactoryAdaptor::Create(const QDBusMessage& m)
{
    // The same check as refused(), written out because the signature comes from the factory's
    // adaptor and the refusal goes to the factory.
    if (m.signature().isEmpty())
        return FactoryAdaptor::Create();
    parent()->refuseArguments(expectedSignature(FactoryAdaptor::staticMetaObject, m.member()));
    return {};
}

void CheckedFactoryAdaptor::Release(const QDBusMessage& m)
{
    // Release takes an argument, so a call that ends up here did not fit and is refused without a
    // check.
    parent()->refuseArguments(expectedSignature(FactoryAdaptor::staticMetaObject, m.member()));
}
