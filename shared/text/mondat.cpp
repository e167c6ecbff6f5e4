#include "shared/text/mondat.h"

#include "shared/text/blanks.h"
#include "shared/text/text_memo.h"

void mondat::value(const QString& vNewValue)
{
    // The games cut the sentences of the whole picture set again at every
    // opening, to choose the pictures a task can use: each sentence is cut
    // once, and its lists are shared, not copied.
    thread_local TextMemo<mondat> vágott;
    *this = vágott.get(vNewValue, [](const QString& szöveg) {
        mondat m;
        m.vágás(szöveg);
        return m;
    });
}

void mondat::vágás(const QString& vNewValue)
{
    m_value = blanks::trim(vNewValue);
    while (m_value.contains(QStringLiteral("  ")))
        m_value.replace(QStringLiteral("  "), QStringLiteral(" "));

    m_tokenek = QStringList{QString()};
    m_szavak = QStringList{QString()};
    m_tokenszám = 0;
    m_szószám = 0;
    // Cut at single blanks; an empty sentence is one empty word.
    for (const QString& darab : m_value.split(u' ')) {
        ++m_tokenszám;
        ++m_szószám;
        m_tokenek << darab;
        m_szavak << darab;
        if (darab.endsWith(u'.') || darab.endsWith(u',')) {
            ++m_tokenszám;
            m_tokenek.last().chop(1);
            m_tokenek << darab.right(1);
        }
    }
}

QString mondat::szó(int sorszám) const
{
    if (sorszám < 1 || sorszám > m_tokenszám)
        return QString();
    return m_tokenek.at(sorszám);
}

int mondat::szavak_száma_írásjelek_nélkül() const
{
    // A token counts when it is not a piece of ".,?!": that leaves out the
    // marks, runs of them such as "?!", and empty tokens.
    int szám = 0;
    for (int i = 1; i <= m_tokenszám; ++i) {
        if (!QStringLiteral(".,?!").contains(m_tokenek.at(i)))
            ++szám;
    }
    return szám;
}

QString mondat::szó_írásjellel_egybeírva(int sorszám) const
{
    if (sorszám < 1 || sorszám > m_szószám)
        return QString();
    return m_szavak.at(sorszám);
}
