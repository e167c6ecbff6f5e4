#pragma once

#include <QString>
#include <QStringList>

// The family's maker, as the about boxes name it under "Fejlesztő:".
namespace névjegy {

// The maker's name, a contact person, the mailing address and a telephone
// number, in that order. The name is the launcher's per-user setting
// "Maker Name" (so every about box says the same); the family ships without
// a maker of its own, so the rest are neutral placeholders.
QStringList készítő_sorai();

} // namespace névjegy
