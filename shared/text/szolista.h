#pragma once

#include <QString>
#include <QStringList>

// The word bag: distinct words, handed out in random order, each once.
class szólista {
public:
    szólista();

    // Adds the word unless the bag already holds it (case-sensitive).
    void szóhozzáadás(const QString& beadottszó);
    // Draws a word at random and takes it out; "" when the bag is empty.
    QString egyszó();
    bool van_tartalom() const;

private:
    // Never empty: an empty bag is one empty entry, so an empty word added to
    // an empty bag is already "there" and is not kept.
    QStringList m_szavak;
};
