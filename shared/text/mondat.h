#pragma once

#include <QString>
#include <QStringList>

// A sentence cut at its blanks into words, and the same words as tokens with a
// trailing full stop or comma split off as a token of its own. Question and
// exclamation marks stay on their word.
class mondat {
public:
    QString value() const { return m_value; }
    void value(const QString& vNewValue);

    // The token count.
    int szavakszáma() const { return m_tokenszám; }
    // Token sorszám (from 1), or "" outside 1 .. the token count.
    QString szó(int sorszám) const;
    int szavak_száma_írásjelek_nélkül() const;
    // The word count.
    int szavak_írásjellel_egybeírva_száma() const { return m_szószám; }
    // Word sorszám (from 1) with its punctuation, or "" outside the words.
    QString szó_írásjellel_egybeírva(int sorszám) const;

private:
    void vágás(const QString& vNewValue);

    QString m_value;
    int m_tokenszám = 0;
    QStringList m_tokenek; // entry 0 stays empty
    QStringList m_szavak;  // entry 0 stays empty
    int m_szószám = 0;
};
