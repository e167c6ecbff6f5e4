#pragma once

#include <QString>

// The program's data root: its own folder followed by a separator, where
// pictures, sounds, music, help pages and the sibling programs are found.
// Fixed once at start-up; tests point it at a temporary folder.
const QString& adatgyökér();
void adatgyökér_beállítás(const QString& gyökér);

// The upkeep mode of the word list: on only when the environment variable
// OZVEL_KARBANTARTO_MOD is "1" at start-up (tests switch it directly). The
// first collection then takes "c:\ozvel\" as its data root, and its word
// game offers to add an unknown word to the list.
bool karbantartó_mód();
void karbantartó_mód_beállítás(bool be);
