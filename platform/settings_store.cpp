#include "platform/settings_store.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <optional>

// The store holds only what the family writes: plain texts (numbers are
// texts too). Its files keep the INI layout that QSettings gives plain
// texts, so files written by earlier versions read unchanged, but nothing
// here ever hands a value to QSettings' own parser: a crafted value such as
// "@Variant(...)" nesting lists thousands deep overflows the stack inside
// it, and the program would die at every start until the file is deleted.
namespace settings_store {

namespace {

// The family's values are a few short lines; a larger file is not ours.
constexpr qint64 kLegnagyobbFájl = 1024 * 1024;

struct Bejegyzés {
    QString szakasz; // "" for keys outside every section
    QString kulcs;
    QString érték;
};
using Tartalom = QList<Bejegyzés>;

QString configHome()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    return configured.isEmpty() ? QDir::homePath() + "/.config" : configured;
}

// What was left out of a file is said once for each file, not at every
// read of every key.
void jelentés(const QString& fájl, const QString& mi)
{
    static QSet<QString> jelentett;
    if (jelentett.contains(fájl))
        return;
    jelentett.insert(fájl);
    qWarning().noquote() << "A beállítások tárolója" << fájl << mi
                         << "- ezeket az értékeket alapértéknek veszem, és a következő mentés kijavítja a fájlt.";
}

int hexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Keys and section names: "%XX" and "%UXXXX" stand for a character, a
// backslash for the slash of a key path.
QString kulcsból(QStringView nyers)
{
    QString kulcs;
    for (qsizetype i = 0; i < nyers.size(); ++i) {
        const QChar c = nyers[i];
        if (c == QLatin1Char('\\')) {
            kulcs += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool hosszú = i + 1 < nyers.size() && nyers[i + 1] == QLatin1Char('U');
            const qsizetype jegyek = hosszú ? 4 : 2;
            const qsizetype eleje = i + (hosszú ? 2 : 1);
            int érték = 0;
            qsizetype j = 0;
            for (; j < jegyek && eleje + j < nyers.size() && hexa(nyers[eleje + j]) >= 0; ++j)
                érték = érték * 16 + hexa(nyers[eleje + j]);
            if (j == jegyek) {
                kulcs += QChar(char16_t(érték));
                i = eleje + jegyek - 1;
                continue;
            }
        }
        kulcs += c;
    }
    return kulcs;
}

QByteArray kulcsba(const QString& kulcs)
{
    static constexpr char jegy[] = "0123456789ABCDEF";
    QByteArray nyers;
    for (const QChar c : kulcs) {
        const char16_t u = c.unicode();
        if (u == '/') {
            nyers += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
                   || u == '-' || u == '.') {
            nyers += char(u);
        } else if (u <= 0xFF) {
            nyers += '%';
            nyers += jegy[u >> 4];
            nyers += jegy[u & 0xF];
        } else {
            nyers += "%U";
            for (int eltolás = 12; eltolás >= 0; eltolás -= 4)
                nyers += jegy[(u >> eltolás) & 0xF];
        }
    }
    return nyers;
}

// The character of the escape whose letter stands at `i`; `i` ends on the
// escape's last character.
QChar kibontva(QStringView nyers, qsizetype& i)
{
    const QChar k = nyers[i];
    switch (k.unicode()) {
    case 'a': return QLatin1Char('\a');
    case 'b': return QLatin1Char('\b');
    case 'f': return QLatin1Char('\f');
    case 'n': return QLatin1Char('\n');
    case 'r': return QLatin1Char('\r');
    case 't': return QLatin1Char('\t');
    case 'v': return QLatin1Char('\v');
    case 'x': {
        uint kód = 0;
        while (i + 1 < nyers.size() && hexa(nyers[i + 1]) >= 0)
            kód = std::min<uint>(kód * 16 + uint(hexa(nyers[++i])), 0xFFFF);
        return QChar(char16_t(kód));
    }
    default:
        break;
    }
    if (k < QLatin1Char('0') || k > QLatin1Char('7'))
        return k; // \" \\ \' \? and anything else stand for themselves
    uint kód = uint(k.unicode() - '0');
    while (i + 1 < nyers.size() && nyers[i + 1] >= QLatin1Char('0') && nyers[i + 1] <= QLatin1Char('7'))
        kód = std::min<uint>(kód * 8 + uint(nyers[++i].unicode() - '0'), 0xFFFF);
    return QChar(char16_t(kód));
}

// A value as text: quotes and escapes undone. nullopt when it is not a
// plain text: a list (a comma outside quotes) or a typed value ("@Variant(",
// "@ByteArray(", "@Rect(" and the like; a text of the family that begins
// with "@" is written with the "@" doubled).
std::optional<QString> értékből(QStringView nyers)
{
    QString érték;
    bool idézőjelben = false;
    qsizetype fontos = 0; // blanks outside quotes at either end do not count
    for (qsizetype i = 0; i < nyers.size(); ++i) {
        const QChar c = nyers[i];
        if (c == QLatin1Char('"')) {
            idézőjelben = !idézőjelben;
            continue;
        }
        if (!idézőjelben && c == QLatin1Char(';'))
            break;
        if (!idézőjelben && c == QLatin1Char(','))
            return std::nullopt;
        if (!idézőjelben && c.isSpace()) {
            if (!érték.isEmpty())
                érték += c;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < nyers.size())
            érték += kibontva(nyers, ++i);
        else
            érték += c;
        fontos = érték.size();
    }
    érték.truncate(fontos);
    if (érték.startsWith(QLatin1Char('@'))) {
        if (!érték.startsWith(QLatin1String("@@")))
            return std::nullopt;
        érték.remove(0, 1);
    }
    return érték;
}

QByteArray értékbe(const QString& szöveg)
{
    static constexpr char jegy[] = "0123456789abcdef";
    const QString érték = szöveg.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + szöveg : szöveg;
    QString ki;
    bool idézőjel = false;
    // After "\x1" a following "a" would read as part of the escape.
    bool hexaUtán = false;
    for (const QChar c : érték) {
        const char16_t u = c.unicode();
        if (u == ';' || u == ',' || u == '=')
            idézőjel = true;
        const char* név = nullptr;
        switch (u) {
        case '\a': név = "\\a"; break;
        case '\b': név = "\\b"; break;
        case '\f': név = "\\f"; break;
        case '\n': név = "\\n"; break;
        case '\r': név = "\\r"; break;
        case '\t': név = "\\t"; break;
        case '\v': név = "\\v"; break;
        case '"': név = "\\\""; break;
        case '\\': név = "\\\\"; break;
        default: break;
        }
        if (!név && ((hexaUtán && hexa(c) >= 0) || u < 0x20)) {
            ki += QLatin1String("\\x");
            if (u >= 0x10)
                ki += QLatin1Char(jegy[(u >> 4) & 0xF]);
            ki += QLatin1Char(jegy[u & 0xF]);
            hexaUtán = true;
            continue;
        }
        hexaUtán = false;
        if (név)
            ki += QLatin1String(név);
        else
            ki += c;
    }
    if (idézőjel || ki.startsWith(QLatin1Char(' ')) || ki.endsWith(QLatin1Char(' ')))
        ki = QLatin1Char('"') + ki + QLatin1Char('"');
    return ki.toUtf8();
}

// Keys outside every section stand under "[General]"; a section of that
// name is written "[%General]".
QString szakaszból(QStringView nyers)
{
    if (nyers.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return {};
    if (nyers.compare(QLatin1String("%General"), Qt::CaseInsensitive) == 0)
        return nyers.mid(1).toString();
    return kulcsból(nyers);
}

QByteArray szakaszba(const QString& szakasz)
{
    if (szakasz.isEmpty())
        return "General";
    if (szakasz.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return '%' + szakasz.toUtf8();
    return kulcsba(szakasz);
}

Tartalom olvasás(const QString& fájlnév)
{
    Tartalom tartalom;
    QFile fájl;
    if (!regular_file::open(fájl, fájlnév))
        return tartalom;
    if (fájl.size() > kLegnagyobbFájl) {
        jelentés(fájlnév, QStringLiteral("túl nagy, egy értékét sem olvasom"));
        return tartalom;
    }
    // Asking for the whole limit at once would reserve a megabyte for every
    // look-up of a small file.
    const QString szöveg = QString::fromUtf8(fájl.read(fájl.size()));
    QString szakasz;
    bool kihagyott = false;
    for (QStringView sor : QStringView(szöveg).split(QLatin1Char('\n'))) {
        sor = sor.trimmed();
        if (sor.isEmpty() || sor.startsWith(QLatin1Char(';')) || sor.startsWith(QLatin1Char('#')))
            continue;
        if (sor.startsWith(QLatin1Char('['))) {
            const qsizetype vége = sor.indexOf(QLatin1Char(']'));
            szakasz = szakaszból(sor.mid(1, vége < 0 ? -1 : vége - 1));
            continue;
        }
        const qsizetype egyenlő = sor.indexOf(QLatin1Char('='));
        if (egyenlő <= 0)
            continue;
        const QString kulcs = kulcsból(sor.left(egyenlő).trimmed());
        const std::optional<QString> érték = értékből(sor.mid(egyenlő + 1));
        if (!érték) {
            kihagyott = true;
            continue;
        }
        tartalom.append({szakasz, kulcs, *érték});
    }
    if (kihagyott)
        jelentés(fájlnév, QStringLiteral("olyan értéket is tart, amely nem egyszerű szöveg"));
    return tartalom;
}

bool írás(const QString& fájlnév, const Tartalom& tartalom)
{
    QByteArray bájtok;
    QStringList szakaszok;
    for (const Bejegyzés& b : tartalom) {
        if (!szakaszok.contains(b.szakasz))
            szakaszok.append(b.szakasz);
    }
    for (const QString& szakasz : szakaszok) {
        if (!bájtok.isEmpty())
            bájtok += '\n';
        bájtok += '[' + szakaszba(szakasz) + "]\n";
        for (const Bejegyzés& b : tartalom) {
            if (b.szakasz == szakasz)
                bájtok += kulcsba(b.kulcs) + '=' + értékbe(b.érték) + '\n';
        }
    }
    QDir().mkpath(QFileInfo(fájlnév).absolutePath());
    return regular_file::save(fájlnév, [&bájtok](QIODevice& fájl) { return fájl.write(bájtok) == bájtok.size(); });
}

const Bejegyzés* keres(const Tartalom& tartalom, const QString& szakasz, const QString& kulcs)
{
    // A later line of the same key wins, as it would have in QSettings.
    for (auto it = tartalom.crbegin(); it != tartalom.crend(); ++it) {
        if (it->szakasz == szakasz && it->kulcs == kulcs)
            return &*it;
    }
    return nullptr;
}

} // namespace

QString fileOf(const QString& application)
{
    return configHome() + "/ozvel/" + application + ".ini";
}

QString value(const QString& application, const QString& section, const QString& key,
              const QString& fallback)
{
    const Tartalom tartalom = olvasás(fileOf(application));
    const Bejegyzés* b = keres(tartalom, section, key);
    return b ? b->érték : fallback;
}

bool setValue(const QString& application, const QString& section, const QString& key,
              const QString& value)
{
    return setValues(application, section, {{key, value}});
}

bool setValues(const QString& application, const QString& section,
               const QList<std::pair<QString, QString>>& values)
{
    const QString fájl = fileOf(application);
    Tartalom újak;
    for (const auto& [key, value] : values)
        újak.append({section, key, value});
    Tartalom tartalom;
    // What the file held besides is kept, once each, and what was no plain
    // text is not written again: a damaged store heals at the first save.
    for (const Bejegyzés& b : olvasás(fájl) + újak) {
        auto it = std::find_if(tartalom.begin(), tartalom.end(), [&b](const Bejegyzés& megvan) {
            return megvan.szakasz == b.szakasz && megvan.kulcs == b.kulcs;
        });
        if (it == tartalom.end())
            tartalom.append(b);
        else
            it->érték = b.érték;
    }
    if (írás(fájl, tartalom))
        return true;
    qWarning().noquote() << "A beállítások tárolója nem írható:" << fájl;
    return false;
}

bool contains(const QString& application, const QString& section, const QString& key)
{
    return keres(olvasás(fileOf(application)), section, key) != nullptr;
}

} // namespace settings_store
