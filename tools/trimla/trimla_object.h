#pragma once

// ASCII names only in this header: moc reads it.
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

#include <functional>
#include <memory>

// One text-class object on the bus, at a path of its own. It belongs to the
// connection that created it: any program on the session bus can call the
// server, and one must not read or change another's text. The methods are
// those the generated adaptor calls, one per member; each turns a raised
// error into the D-Bus error of its kind and leaves the object as it was.
class TrimlaObject : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit TrimlaObject(const QString& owner, QObject* parent = nullptr);
    ~TrimlaObject() override;

    const QString& owner() const { return owner_; }

    // Answers the call being served, whose arguments are not of the types
    // `expected` (a D-Bus signature), with the service's type mismatch; a
    // caller that is not the owner is refused as for any call.
    void refuseArguments(const QString& expected);

    QDBusVariant value();
    void set_value(const QDBusVariant& ertek);
    QDBusVariant jobbrolvagott(const QDBusVariant& hossz, QDBusVariant& hossz_);
    QDBusVariant levag_jobbrol(const QDBusVariant& hossz);
    QDBusVariant balrolvagott(const QDBusVariant& hossz, QDBusVariant& hossz_);
    QDBusVariant levag_balrol(const QDBusVariant& hossz);
    QDBusVariant beszur(const QDBusVariant& hely, const QString& beszurandoszoveg, QString& beszurandoszoveg_);
    QDBusVariant beszur_nem_valtozik(const QDBusVariant& hely, const QString& beszurandoszoveg, QDBusVariant& hely_,
                                     QString& beszurandoszoveg_);
    QDBusVariant lenght();
    void set_lenght(const QDBusVariant& ertek);
    QDBusVariant toltelekkarakter();
    void set_toltelekkarakter(const QDBusVariant& ertek);
    QString csere(const QString& cserelendo, const QString& amirecserel, QString& amirecserel_);
    QDBusVariant szovegnyelv();
    void set_szovegnyelv(const QDBusVariant& ertek);
    QDBusVariant szobetuje(int sorszam, int& sorszam_);
    bool EzabetuMaganhangzoE(int sorszam, int& sorszam_);
    QString magyarright(int betuszam, int& betuszam_);
    QString magyarleft(int betuszam, int& betuszam_);
    QDBusVariant magyarbetukszama();
    void set_magyarbetukszama(const QDBusVariant& ertek);
    QString vesszosszoveg();
    bool vanebenne(const QString& kerdes, QString& kerdes_);

private:
    struct Text;
    // Runs one member for its caller: refuses a caller that is not the
    // owner, and answers a raised error with its D-Bus error.
    bool call(const std::function<void(Text&)>& member);

    QString owner_;
    std::unique_ptr<Text> text_;
};
