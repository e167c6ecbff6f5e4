#include "zendro/tomzi/szobeszuras.h"

#include "platform/textfile.h"
#include "shared/wordtools/szotarban_van.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace tomzi {

namespace {

// The list's lines one after another, ended as the look-up ends them: by
// CR LF, LF or a lone CR. Read in pieces, so that only the line at hand is
// held, not the list.
class Sorok {
public:
    explicit Sorok(QFile& fájl) : fájl_(fájl) {}

    std::optional<QByteArray> következő()
    {
        QByteArray sor;
        for (;;) {
            // The last line may lack its line end; a final line end
            // makes no empty line after it.
            if (hol_ >= darab_.size() && !tölt())
                return sor.isEmpty() ? std::nullopt : std::optional(sor);
            const char* eleje = darab_.constData() + hol_;
            const char* const határ = darab_.constData() + darab_.size();
            const char* p = eleje;
            while (p < határ && *p != '\n' && *p != '\r')
                ++p;
            sor.append(eleje, p - eleje);
            hol_ = p - darab_.constData();
            if (p == határ)
                continue;
            ++hol_;
            // A CR LF may be split between two pieces.
            if (*p == '\r' && (hol_ < darab_.size() || tölt()) && darab_.at(hol_) == '\n')
                ++hol_;
            return sor;
        }
    }

    bool hibás() const { return hiba_; }

private:
    // The next piece; false at the end of the file or on a read error.
    bool tölt()
    {
        darab_ = fájl_.read(64 * 1024);
        hol_ = 0;
        if (darab_.isEmpty()) {
            hiba_ = hiba_ || fájl_.error() != QFileDevice::NoError;
        }
        return !darab_.isEmpty();
    }

    QFile& fájl_;
    QByteArray darab_;
    qsizetype hol_ = 0;
    bool hiba_ = false;
};

} // namespace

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
    Sorok olvasó(be);
    // The whole list is read even after the word's place: a list that is
    // not sorted may hold the word further on, and then nothing is written.
    while (jó && !b.megvolt) {
        const std::optional<QByteArray> sor = olvasó.következő();
        if (!sor)
            break;
        const QString szöveg = textfile::decode(*sor);
        if (szöveg == szó) {
            b.megvolt = true;
            break;
        }
        if (!beírva && szótár_keresés::kódpont_előbb(előző, szó) && szótár_keresés::kódpont_előbb(szó, szöveg)) {
            jó = ki.write(szóbájtok) == szóbájtok.size();
            beírva = true;
            b.előző = előző;
            b.következő = szöveg;
        }
        jó = jó && ki.write(*sor + "\r\n") == sor->size() + 2;
        előző = szöveg;
    }
    if (olvasó.hibás())
        jó = false;
    if (!beírva && !b.megvolt && (előző.isEmpty() || szótár_keresés::kódpont_előbb(előző, szó))) {
        jó = jó && ki.write(szóbájtok) == szóbájtok.size();
        beírva = true;
        b.előző = előző;
    }
    if (b.megvolt || !beírva || !jó) {
        ki.cancelWriting();
        if (!b.megvolt)
            b.hiba = QStringLiteral("A szó nem került be a szójegyzékbe; a régi szójegyzék megmaradt.");
        b.előző.clear();
        b.következő.clear();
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
