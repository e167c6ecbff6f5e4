#pragma once

#include <QString>
#include <functional>

class QWidget;

// The editor's questions and messages, each in one place so that tests can
// answer them instead of a user.
namespace szerkesztő_párbeszéd {

enum class Válasz { Igen, Nem, Mégse };

// A question with the question icon and the buttons Igen and Nem, with
// Mégse too where `mégsével`; `alapNem` makes Nem the default. Closing the
// box answers Mégse where it is offered, Nem otherwise.
using Kérdező = std::function<Válasz(QWidget* szülő, const QString& cím, const QString& kérdés, bool alapNem,
                                     bool mégsével)>;
// A message in the launcher's message window "Kép- és szókészlet"; an
// empty caption becomes "Képkészlet-szerkesztő".
using Üzenő = std::function<void(const QString& cím, const QString& üzenet)>;

Kérdező& kérdező();
Üzenő& üzenő();

// Igen/Nem: true for Igen.
bool kérdés(QWidget* szülő, const QString& cím, const QString& kérdés, bool alapNem = false);
// Igen/Nem/Mégse.
Válasz kérdés_mégsével(QWidget* szülő, const QString& cím, const QString& kérdés);
void üzenet(const QString& cím, const QString& üzenet);
// The refusal to start, in the message window with its design caption
// "Kép- és szókészlet".
void tiltás(const QString& üzenet);

} // namespace szerkesztő_párbeszéd
