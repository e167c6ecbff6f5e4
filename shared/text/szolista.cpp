/*
 * Draws words at random from a list that starts with one blank entry, which the first added word
 * overwrites.
 */
#include "shared/text/szolista.h"

#include "platform/rnd.h"

szólista::szólista() : m_szavak{QString()} {}

void szólista::szóhozzáadás(const QString& beadottszó)
{
    if (m_szavak.contains(beadottszó, Qt::CaseSensitive))
        return;
    if (!m_szavak.first().isEmpty())
        m_szavak.append(QString());
    m_szavak.last() = beadottszó;
}

QString szólista::egyszó()
{
    rnd::randomize();
    const int i = rnd::below(static_cast<int>(m_szavak.size()));
    const QString szó = m_szavak.at(i);
    // The sole entry is blanked, not removed, since first() needs one.
    if (m_szavak.size() == 1)
        m_szavak.first() = QString();
    else
        m_szavak.removeAt(i);
    return szó;
}

bool szólista::van_tartalom() const { return !m_szavak.first().isEmpty(); }
