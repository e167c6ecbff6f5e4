#pragma once

#include <QString>

// The program's data root: its own folder followed by a separator, where
// pictures, sounds, music, help pages and the sibling programs are found.
// Fixed once at start-up; tests point it at a temporary folder.
const QString& adatgyökér();
void adatgyökér_beállítás(const QString& gyökér);
