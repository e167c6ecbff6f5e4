#pragma once

#include <QString>
#include <functional>

class QWidget;

// The editor's questions and messages, each in one place so that tests can
// answer them instead of a user.
namespace szerkesztő_párbeszéd {

// Yes/No question with the question icon; `alapNem` makes No the default.
// True for Yes.
using Kérdező = std::function<bool(QWidget* szülő, const QString& cím, const QString& kérdés, bool alapNem)>;
// A message in the launcher's message window "Kép- és szókészlet"; an
// empty caption becomes "Képkészlet-szerkesztő".
using Üzenő = std::function<void(const QString& cím, const QString& üzenet)>;

Kérdező& kérdező();
Üzenő& üzenő();

bool kérdés(QWidget* szülő, const QString& cím, const QString& kérdés, bool alapNem = false);
void üzenet(const QString& cím, const QString& üzenet);
// The refusal to start, in the message window with its design caption
// "Kép- és szókészlet".
void tiltás(const QString& üzenet);

} // namespace szerkesztő_párbeszéd
