#include "shared/text/kapcsolodo_szavak.h"

#include "shared/text/blanks.h"

#include "platform/rnd.h"

#include <vector>

void kapcsolódó_szavak::value(const QString& vNewValue)
{
    m_szöveg = blanks::trim(vNewValue);
    m_szavak = QStringList{QString()};
    // Empty pieces in front of the first word are overwritten by the next
    // piece; after it they stay as empty words (a trailing comma gives one).
    QString maradék = m_szöveg + u',';
    while (!maradék.isEmpty()) {
        if (!m_szavak.first().isEmpty())
            m_szavak.append(QString());
        const qsizetype vessző = maradék.indexOf(u',');
        m_szavak.last() = blanks::trim(maradék.left(vessző));
        maradék = blanks::trim(maradék.mid(vessző + 1));
    }
}

QString kapcsolódó_szavak::value() const { return m_szavak.join(QStringLiteral(", ")); }

QString kapcsolódó_szavak::kevert_szólista(int& szószám) const
{
    const int utolsó = szószám_első_tag_a_0();
    if (szószám == 0 || szószám > utolsó)
        szószám = utolsó;
    if (szószám < 0)
        return QString();
    // Each draw picks among the words not yet taken, so every order is equally
    // likely and no draw ever has to be repeated.
    std::vector<int> szabad(static_cast<size_t>(utolsó) + 1);
    for (int i = 0; i <= utolsó; ++i)
        szabad[static_cast<size_t>(i)] = i;
    QStringList választott;
    for (int k = 0; k <= szószám; ++k) {
        const auto hely = static_cast<size_t>(rnd::below(static_cast<int>(szabad.size())));
        választott << m_szavak.at(szabad[hely]);
        szabad.erase(szabad.begin() + static_cast<std::ptrdiff_t>(hely));
    }
    return választott.join(QStringLiteral(", "));
}

QString kapcsolódó_szavak::egy_szó(int sorszám) const
{
    if (sorszám < 0 || sorszám > szószám_első_tag_a_0())
        return QStringLiteral("!!!HIBA!!!");
    return m_szavak.at(sorszám);
}

bool kapcsolódó_szavak::kapcsolódik_e(const QString& szó) const { return m_szavak.contains(szó, Qt::CaseSensitive); }

int kapcsolódó_szavak::szószám_első_tag_a_0() const { return static_cast<int>(m_szavak.size()) - 1; }
