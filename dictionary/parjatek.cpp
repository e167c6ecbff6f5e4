/*
 * Reads the games' stored direction, writes their counter lines and draws pairs at random from the
 * game's own copy of the glossary. Two flags on each copied pair hold the state of a round: a draw
 * sets the first, putting a pair back clears it and sets the second, and the error rate counts the
 * second. Later edits of the glossary do not reach a table already built, and an index stays good
 * for the table's whole life.
 */
#include "dictionary/parjatek.h"

#include "platform/rnd.h"
#include "platform/textfile.h"

namespace szótár {

Nyelvirány nyelvirány(const QString& tárolt)
{
    const std::optional<qint64> n = textfile::parseNumber(tárolt);
    if (!n || *n < 0 || *n > 2)
        return Nyelvirány::magyarról;
    return Nyelvirány(*n);
}

QString számszöveg(int szám)
{
    return szám < 0 ? QString::number(szám) : QLatin1Char(' ') + QString::number(szám);
}

QString számláló(int hányadik, int hány)
{
    return számszöveg(hányadik) + QLatin1Char('/') + számszöveg(hány);
}

QString hibaarány_sor(int arány)
{
    return QStringLiteral("Hibaarány: ") + számszöveg(arány) + QLatin1Char('%');
}

Párhúzó::Párhúzó(const Szószedet& szószedet, bool első_jelentés)
{
    párok_.reserve(std::size_t(szószedet.darab()));
    for (const Szószedet::Pár& p : szószedet.párok()) {
        QString magyar = p.magyar;
        // "macska, cica" becomes "macska"; a side without a comma stays whole.
        if (első_jelentés && magyar.contains(QLatin1Char(',')))
            magyar = magyar.left(magyar.indexOf(QLatin1Char(',')));
        párok_.push_back({magyar, p.angol});
    }
}

void Párhúzó::újrakezd()
{
    for (Játékpár& p : párok_)
        p.kérdezett = p.hibázott = false;
}

namespace {

// One of the candidates, each equally likely.
std::optional<int> egyet(const std::vector<int>& jelöltek)
{
    if (jelöltek.empty())
        return std::nullopt;
    return jelöltek[std::size_t(rnd::below(int(jelöltek.size())))];
}

} // namespace

std::optional<int> Párhúzó::következő()
{
    std::vector<int> jelöltek;
    for (int i = 0; i < darab(); ++i)
        if (!pár(i).kérdezett)
            jelöltek.push_back(i);
    const std::optional<int> i = egyet(jelöltek);
    if (i)
        párok_[std::size_t(*i)].kérdezett = true;
    return i;
}

void Párhúzó::vissza(int i)
{
    if (i < 0 || i >= darab())
        return;
    párok_[std::size_t(i)].kérdezett = false;
    // This mark outlives a later right answer; only újrakezd takes it off.
    párok_[std::size_t(i)].hibázott = true;
}

void Párhúzó::hibázott(int i)
{
    if (i >= 0 && i < darab())
        párok_[std::size_t(i)].hibázott = true;
}

int Párhúzó::hibaarány() const
{
    if (párok_.empty())
        return 0;
    int hibák = 0;
    for (const Játékpár& p : párok_)
        hibák += p.hibázott ? 1 : 0;
    // Multiplied before dividing, as whole numbers: 2 missed of 3 give 200 / 3 = 66, where 2 / 3
    // first would give 0.
    return hibák * 100 / darab();
}

std::vector<int> Párhúzó::másik_párok(int hány, int kivéve) const
{
    std::vector<int> jelöltek;
    for (int i = 0; i < darab(); ++i)
        if (i != kivéve)
            jelöltek.push_back(i);
    std::vector<int> húzott;
    while (int(húzott.size()) < hány && !jelöltek.empty()) {
        const int hely = rnd::below(int(jelöltek.size()));
        húzott.push_back(jelöltek[std::size_t(hely)]);
        // Taking the drawn index out keeps the draws different and ends the loop when the table
        // runs short.
        jelöltek.erase(jelöltek.begin() + hely);
    }
    return húzott;
}

} // namespace szótár
