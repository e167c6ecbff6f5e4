/*
 * Shows the launcher's message window modally, and passes window scaling and label fitting on to
 * Module_hasznos with the launcher's profile.
 */
#include "shared/editor_support/module1.h"

#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/kerdes_billentyui.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QLabel>

namespace Module1 {

void üzenet_kiírás(QString& felirat, QString& üzenet, std::int32_t& betűméret)
{
    indító::frm_üzenet& ablak = windows::window<indító::frm_üzenet>();
    ablak.Label_üzenet.setText(üzenet);
    if (felirat.isEmpty())
        felirat = kSzerkesztőFelirat;
    ablak.setWindowTitle(felirat);
    if (betűméret > 6) {
        QFont f = ablak.Label_üzenet.font();
        f.setPointSize(betűméret);
        ablak.Label_üzenet.setFont(f);
    }
    // The key that closes the message ends with it, as a question's does.
    const KérdésBillentyűi billentyűk(ablak);
    ablak.exec();
}

void üzenet_kiírás(const QString& felirat, const QString& üzenet, std::int32_t betűméret)
{
    QString f = felirat;
    QString ü = üzenet;
    // The copies are non-const, so this picks the reference overload, which may write the default
    // caption into f. Passing the const parameters straight on would make this function call
    // itself without end.
    üzenet_kiírás(f, ü, betűméret);
}

void ablak_méretezés(QWidget& ablak, double& arány)
{
    Module_hasznos::ablak_méretezés(ablak, arány, windows::Profile::launcher());
}

void szöveg_illesztés(QLabel& címke, QString& szöveg)
{
    Module_hasznos::szöveg_illesztés(címke, szöveg, windows::Profile::launcher());
}

} // namespace Module1
