#include "zendro/tomzi/szobeszuras.h"

#include "platform/textfile.h"
#include "shared/wordtools/szotarban_van.h"

#include <QFile>
#include <QSaveFile>

namespace tomzi {

Beszúrás szó_beszúrása(const QString& szó, const QString& lista, const QString& cél)
{
    Beszúrás b;
    QFile be(lista);
    if (!be.open(QIODevice::ReadOnly)) {
        b.hiba = QStringLiteral("A szójegyzék nem olvasható: ") + lista;
        return b;
    }
    QSaveFile ki(cél);
    if (!ki.open(QIODevice::WriteOnly)) {
        b.hiba = QStringLiteral("A szójegyzék nem írható: ") + cél;
        return b;
    }
    const QByteArray szóbájtok = textfile::encode(szó) + "\r\n";
    bool beírva = false;
    QString előző;
    bool jó = true;
    while (jó && !be.atEnd()) {
        QByteArray sor = be.readLine();
        while (sor.endsWith('\n') || sor.endsWith('\r'))
            sor.chop(1);
        const QString szöveg = textfile::decode(sor);
        if (szöveg == szó)
            b.megvolt = true;
        if (!beírva && !b.megvolt && szótár_keresés::kódpont_előbb(előző, szó)
            && szótár_keresés::kódpont_előbb(szó, szöveg)) {
            jó = ki.write(szóbájtok) == szóbájtok.size();
            beírva = true;
            b.előző = előző;
            b.következő = szöveg;
        }
        jó = jó && ki.write(sor + "\r\n") == sor.size() + 2;
        előző = szöveg;
    }
    if (be.error() != QFileDevice::NoError)
        jó = false;
    if (!beírva && !b.megvolt && (előző.isEmpty() || szótár_keresés::kódpont_előbb(előző, szó))) {
        jó = jó && ki.write(szóbájtok) == szóbájtok.size();
        beírva = true;
        b.előző = előző;
    }
    if (!beírva || !jó) {
        ki.cancelWriting();
        if (!b.megvolt)
            b.hiba = QStringLiteral("A szó nem került be a szójegyzékbe; a régi szójegyzék megmaradt.");
        return b;
    }
    be.close();
    if (!ki.commit()) {
        b.hiba = QStringLiteral("A szójegyzék nem írható: ") + cél + QStringLiteral("; a régi szójegyzék megmaradt.");
        return b;
    }
    b.sikerült = true;
    return b;
}

} // namespace tomzi
