#include "launcher/zizava/szerkeszto_megnyitas.h"

#include "launcher/editor/frm_ozvel_kepek.h"
#include "launcher/zizava/indito.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace zizava {

namespace {

// Hides the launcher's window once the editor has the focus. Withdrawn
// before the manager has mapped the editor, the launcher would leave the
// manager without a window of ours to focus: it hands the focus to another
// program's window, and the editor opens without the keys.
class Indítórejtő : public QObject {
public:
    Indítórejtő(QWidget& szerkesztő, QWidget& indítóablak) : QObject(&szerkesztő), indító_(&indítóablak)
    {
        szerkesztő.installEventFilter(this);
        // A manager that never activates the editor leaves the launcher
        // standing no longer than this.
        QTimer::singleShot(kLegfeljebbMs, this, &Indítórejtő::rejtés);
    }

    static constexpr int kLegfeljebbMs = 3000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &Indítórejtő::rejtés);
        return QObject::eventFilter(watched, event);
    }

private:
    void rejtés()
    {
        auto* szerkesztő = static_cast<QWidget*>(parent());
        if (indító_ && szerkesztő->isVisible())
            indító_->hide();
        deleteLater();
    }

    QPointer<QWidget> indító_;
};

} // namespace

void szerkesztő_megnyitás(QWidget& indítóablak)
{
    static QPointer<frm_ozvel_képek> nyitott;
    if (nyitott) {
        nyitott->activateWindow();
        return;
    }
    auto* szerkesztő = new frm_ozvel_képek({futás().indítómappa, futás().vége, &indítóablak});
    if (!szerkesztő->betöltve()) {
        delete szerkesztő;
        return;
    }
    nyitott = szerkesztő;
    new Indítórejtő(*szerkesztő, indítóablak);
    szerkesztő->show();
    szerkesztő->activateWindow();
}

} // namespace zizava
