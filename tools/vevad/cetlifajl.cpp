#include "tools/vevad/cetlifajl.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vevad {

namespace {

// Room for the fourteen lines before the text, so that the limit falls on
// the text alone in any sensible file.
constexpr qint64 kFejléchely = 64 * 1024;

// One value a line, in the files' order; false at the first line that is
// missing or does not convert, the value then left as it was.
class Sorolvasó {
public:
    explicit Sorolvasó(textfile::Reader& r) : r_(r) {}

    bool szám(double& cél) { return érték(cél, számolvasás); }
    bool szín(qint32& cél) { return érték(cél, színolvasás); }
    bool jelző(bool& cél) { return érték(cél, textfile::parseBool); }
    bool szöveg(QString& cél)
    {
        if (r_.atEnd())
            return false;
        cél = r_.line();
        return true;
    }
    // A font size of nothing or less cannot be shown; one below a point
    // or past a thousand is brought within those.
    bool betűméret(double& cél)
    {
        double méret = cél;
        if (!szám(méret) || méret <= 0)
            return false;
        cél = std::clamp(méret, 1.0, 1000.0);
        return true;
    }

private:
    template <class T, class Olvasó>
    bool érték(T& cél, Olvasó olvasó)
    {
        if (r_.atEnd())
            return false;
        const auto v = olvasó(r_.line());
        if (v)
            cél = *v;
        return v.has_value();
    }

    textfile::Reader& r_;
};

bool megjelenés_olvasás(Sorolvasó& o, Megjelenés& m)
{
    return o.szám(m.szélesség) && o.szám(m.magasság) && o.szín(m.háttérszín) && o.szöveg(m.betűnév)
        && o.betűméret(m.betűméret) && o.jelző(m.félkövér) && o.jelző(m.dőlt) && o.jelző(m.aláhúzott)
        && o.jelző(m.áthúzott) && o.szín(m.szövegszín);
}

void megjelenés_írás(textfile::Writer& w, const Megjelenés& m)
{
    w.line(számsor(m.szélesség))
        .line(számsor(m.magasság))
        .number(m.háttérszín)
        .line(m.betűnév)
        .line(számsor(m.betűméret))
        .boolean(m.félkövér)
        .boolean(m.dőlt)
        .boolean(m.aláhúzott)
        .boolean(m.áthúzott)
        .number(m.szövegszín);
}

// The file's start, up to `határ` bytes; `hosszabb` tells whether it goes on.
std::optional<QByteArray> eleje(const QString& útvonal, qint64 határ, bool& hosszabb)
{
    QFile f;
    if (!regular_file::open(f, paths::local(útvonal)))
        return std::nullopt;
    QByteArray bájtok = f.read(határ);
    hosszabb = !f.atEnd() && !f.read(1).isEmpty();
    return bájtok;
}

} // namespace

QString számsor(double érték)
{
    // Single precision, as the files hold their places and sizes.
    const double v = double(float(érték));
    QString szöveg = QString::number(v, 'g', 7);
    if (szöveg.contains('e'))
        szöveg = QString::number(v, 'f', 0);
    return (v < 0 ? QString() : QStringLiteral(" ")) + szöveg + ' ';
}

std::optional<double> számolvasás(const QString& sor)
{
    QString t = sor.trimmed();
    if (t.count(',') + t.count('.') > 1)
        return std::nullopt;
    t.replace(',', '.');
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    // The files hold single-precision numbers: what that cannot hold does
    // not convert, rather than being written back as infinity.
    if (!ok || !std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return v;
}

std::optional<qint32> színolvasás(const QString& sor)
{
    const auto v = textfile::parseNumber(sor);
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(*v);
}

Olvasáseredmény cetlifájl_olvasás(const QString& útvonal, Cetliadat& cél)
{
    Olvasáseredmény e;
    bool hosszabb = false;
    const auto bájtok = eleje(útvonal, kSzövegkorlát + kFejléchely, hosszabb);
    if (!bájtok)
        return e;
    textfile::Reader r(textfile::splitLines(textfile::decode(*bájtok)));
    if (r.line() != kCetlijel) {
        e.állapot = Olvasás::rossz_jel;
        return e;
    }
    e.állapot = Olvasás::félbeszakadt;
    Sorolvasó o(r);
    double bal = cél.bal;
    double fent = cél.fent;
    if (!o.szám(bal) || !o.szám(fent))
        return e;
    cél.bal = bal;
    cél.fent = fent;
    e.helyolvasva = true;
    if (!megjelenés_olvasás(o, cél.megjelenés) || !o.szöveg(cél.idő))
        return e;

    // The text is the rest of the lines exactly as they stand, so that a
    // note reads back as it was written. There may be none: a file that
    // ends with the time label holds an empty note, not a broken one.
    QStringList sorok;
    while (!r.atEnd())
        sorok << r.line();
    QString szöveg = sorok.join(QStringLiteral("\r\n"));
    e.levágva = hosszabb || szöveg.size() > kSzövegkorlát;
    if (szöveg.size() > kSzövegkorlát)
        szöveg.truncate(kSzövegkorlát);
    cél.szöveg = szöveg;
    e.állapot = Olvasás::rendben;
    return e;
}

bool cetlifájl_írás(const QString& útvonal, const Cetliadat& cetli)
{
    textfile::Writer w;
    w.line(kCetlijel).line(számsor(cetli.bal)).line(számsor(cetli.fent));
    megjelenés_írás(w, cetli.megjelenés);
    w.line(cetli.idő);
    // Line by line, each ended by CR LF: an empty text is one empty line.
    QString szöveg = cetli.szöveg;
    szöveg.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& sor : szöveg.split('\n'))
        w.line(sor);
    return w.save(útvonal);
}

Olvasás alapértelmezés_olvasás(const QString& útvonal, Megjelenés& cél)
{
    auto r = textfile::Reader::open(útvonal);
    if (!r)
        return Olvasás::nem_olvasható;
    if (r->line() != kAlapjel)
        return Olvasás::rossz_jel;
    Sorolvasó o(*r);
    return megjelenés_olvasás(o, cél) ? Olvasás::rendben : Olvasás::félbeszakadt;
}

bool alapértelmezés_írás(const QString& útvonal, const Megjelenés& megjelenés)
{
    textfile::Writer w;
    w.line(kAlapjel);
    megjelenés_írás(w, megjelenés);
    return w.save(útvonal);
}

} // namespace vevad
