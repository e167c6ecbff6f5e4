/*
 * Holds the game's settings in a dialog: each number has a text box for typing and a spinner for
 * the accepted value, and the two may differ while the child types. A typed number reaches its
 * spinner as soon as it is in range, and leaving a box with a leaving rule forces its text into
 * range. Showing the dialog remembers values that "Mégsem" puts back, while OK settles the boxes,
 * hides the dialog and calls the `új_játék` hook. Loading and saving pass the same fields in the
 * same order, so a change to one must be made in the other.
 */
#include "forgolin/ravodoz/frmverem_beall.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QTimer>

namespace forgolin {

namespace {

// The leading whole number of a typed text, 0 when it begins with none.
int vezető_szám(const QString& szöveg)
{
    // Spaces around the number are ignored: " 12ab" gives 12, and "ab" or a lone sign gives 0.
    const QString t = szöveg.trimmed();
    qsizetype n = 0;
    if (n < t.size() && (t[n] == '-' || t[n] == '+'))
        ++n;
    // At most nine characters, sign included, are taken, so the value always fits an int.
    while (n < t.size() && t[n].isDigit() && n < 9)
        ++n;
    return t.left(n).toInt();
}

// Runs `kezelő` when the box loses the focus, and selects the box's whole
// text when it gets it, so that typing replaces the number.
class Dobozfigyelő : public QObject {
public:
    // The box is also the parent, so the watcher is deleted with it and needs no owner of its own.
    Dobozfigyelő(QLineEdit& doboz, std::function<void()> elhagyáskor)
        : QObject(&doboz), doboz_(doboz), elhagyáskor_(std::move(elhagyáskor))
    {
        doboz.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The selection waits for the event loop, because the mouse press that brought the focus
        // would otherwise set the cursor and undo it. The box is the timer's context, so nothing
        // runs once it is gone.
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, &doboz_, [d = &doboz_] { d->selectAll(); });
        else if (e->type() == QEvent::FocusOut && elhagyáskor_)
            elhagyáskor_();
        // False lets the box handle the event itself as well.
        return false;
    }

private:
    QLineEdit& doboz_;
    std::function<void()> elhagyáskor_;
};

} // namespace

frmverembeállítások::frmverembeállítások()
    : labelszóhossz(QStringLiteral("Szavak maximális hossza:"), this), txtszóhossz(this), udszóhossz(this),
      OKButton(QStringLiteral("OK"), this), framenyelv(QStringLiteral("Nyelv"), this),
      optnyelv{QRadioButton(QStringLiteral("&Magyar"), &framenyelv),
               QRadioButton(QStringLiteral("&Angol"), &framenyelv)},
      CancelButton(QStringLiteral("Mégsem"), this), Label1_1(QStringLiteral("Képek száma kezdéskor:"), this),
      txtképekszámakezdéskor(this), udképekszámakezdéskor(this), cmd_súgó(QStringLiteral("&Súgó"), this),
      Label1_0(QStringLiteral("Fokozat:"), this), txtfokozat(this), udfokozat(this), txtfokozatmásodpercben(this),
      labelváridmegfejt(QStringLiteral("Várakozás ideje megfejtés után (másodperc):"), this), txtváridmegfejt(this),
      udváridmegfejt(this), chbxképnevek(QStringLiteral("Képnevek megjelenítése"), this),
      chb_betűkiemelés(QStringLiteral("A kép nevében szereplő betűk kiemelése"), this)
{
    setWindowTitle(QStringLiteral("Forgolin Ravodoz Beállítások"));
    windows::setupWindow(this, 6210, 5370, windows::BorderStyle::fixedDialog);
    // No close box and no system menu: the dialog leaves by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    windows::keepOutOfTaskbar(*this);

    windows::place(&labelszóhossz, 120, 120, 3135, 495);
    labelszóhossz.setWordWrap(true);
    windows::place(&txtszóhossz, 3360, 120, 735, 495);
    windows::place(&udszóhossz, 4096, 120, 240, 495);
    windows::place(&OKButton, 4680, 360, 1455, 375);
    windows::place(&framenyelv, 120, 720, 4215, 855);
    windows::place(&optnyelv[0], 360, 360, 1335, 375);
    windows::place(&optnyelv[1], 2400, 360, 1455, 375);
    windows::place(&CancelButton, 4680, 840, 1455, 375);
    // As high as the box beside it, so that the line it centres reads level
    // with the number.
    windows::place(&Label1_1, 120, 1680, 2415, 330);
    windows::place(&txtképekszámakezdéskor, 3360, 1680, 720, 330);
    windows::place(&udképekszámakezdéskor, 4080, 1680, 255, 255);
    windows::place(&cmd_súgó, 4680, 1680, 1455, 375);
    windows::place(&Label1_0, 120, 2400, 2415, 330);
    windows::place(&txtfokozat, 3360, 2400, 720, 330);
    windows::place(&udfokozat, 4080, 2400, 255, 255);
    windows::place(&txtfokozatmásodpercben, 120, 2760, 4215, 495);
    windows::place(&labelváridmegfejt, 120, 3720, 3135, 600);
    labelváridmegfejt.setWordWrap(true);
    windows::place(&txtváridmegfejt, 3360, 3840, 840, 330);
    windows::place(&udváridmegfejt, 4200, 3840, 255, 255);
    windows::place(&chbxképnevek, 120, 4560, 4695, 360);
    windows::place(&chb_betűkiemelés, 120, 4920, 4575, 375);

    // `doboz_max` is the highest number the leaving rule accepts from the box, apart from the
    // spinner's `max`. With 0 the box gets no leaving rule, only the selection on focus.
    const struct {
        QLineEdit* doboz;
        játékkészlet::UpDown* fel;
        int min, max, érték, doboz_max;
    } párok[] = {{&txtszóhossz, &udszóhossz, 4, 10, 8, 10},
                 {&txtképekszámakezdéskor, &udképekszámakezdéskor, 5, 16, 10, 16},
                 {&txtfokozat, &udfokozat, 1, 5, 5, 10},
                 {&txtváridmegfejt, &udváridmegfejt, 0, 10, 2, 0}};
    for (const auto& p : párok) {
        QLineEdit* d = p.doboz;
        játékkészlet::UpDown* u = p.fel;
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        u->setMin(p.min);
        u->setMax(p.max);
        u->setValue(p.érték);
        d->setText(QString::number(p.érték));
        // The text is rewritten only when its number differs, so "08" stays beside a spinner at 8.
        // The test for empty text is needed by the waiting time: an empty box reads as 0, which is
        // a valid value there.
        u->Change = [d, u] {
            if (vezető_szám(d->text()) != u->Value() || d->text().isEmpty())
                d->setText(QString::number(u->Value()));
        };
        // A typed number within the spinner's range is its value at once.
        connect(d, &QLineEdit::textEdited, this, [u](const QString& t) {
            const int v = vezető_szám(t);
            // Numbers out of range are passed over while typing: on the way to "10" in the word
            // length box, "1" is below 4 and leaves the spinner alone.
            if (v >= u->Min() && v <= u->Max() && v != u->Value()) {
                const auto régi = u->Change;
                // With the handler off, the spinner cannot write into the box being edited.
                // Clearing the waiting time sets the spinner to 0, and the handler would put a "0"
                // into the box just emptied.
                u->Change = nullptr;
                u->setValue(v);
                u->Change = régi;
            }
        });
        if (p.doboz_max > 0)
            new Dobozfigyelő(*d, [this, d, u, min = p.min, max = p.doboz_max] { elhagyás(*d, *u, min, max); });
        else
            new Dobozfigyelő(*d, {});
    }
    connect(&txtfokozat, &QLineEdit::textChanged, this, [this] { txtfokozat_Change(); });
    // The box got its first text before the connection was made, so the sentence is filled in
    // here.
    txtfokozat_Change();

    for (int i = 0; i < 2; ++i)
        connect(&optnyelv[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool be) {
            // A change of language toggles both buttons; only the one switched on sets the code, 2
            // for the first and 4 for the second.
            if (be)
                nyelv_ = i == 0 ? 2 : 4;
        });
    optnyelv_Click(2);
    // `clicked` comes from the user only, so `setChecked` during loading does not call the hook.
    connect(&chbxképnevek, &QCheckBox::clicked, this, [this] {
        if (képnevek_váltás)
            képnevek_váltás();
    });
    OKButton.setDefault(true);
    OKButton.setAutoDefault(true);
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this,
            [] { súgó_megnyitása(QStringLiteral("Ravodoz  - Beállítások.mht")); });

    QFont betű(QStringLiteral("Times New Roman"));
    betű.setPointSizeF(11.25);
    double alja = 0;
    for (QWidget* v : windows::controls(this)) {
        v->setFont(betű);
        const windows::Twips t = windows::placeOf(v);
        // Places inside the frame count from the frame's corner.
        const double felső = v->parentWidget() == &framenyelv ? windows::placeOf(&framenyelv).top + t.top : t.top;
        // Finds the lowest bottom edge of the controls; the window's height is that plus a margin
        // of 500.
        alja = std::max(alja, felső + t.height);
    }
    windows::setClientSize(this, windows::scaleWidth(this), alja + 500);
    ablak_formázás(*this);
}

void frmverembeállítások::optnyelv_Click(int kód)
{
    // Any code but 4 counts as 2. The field is set directly because checking a button that is
    // already checked emits no signal.
    nyelv_ = kód == 4 ? 4 : 2;
    optnyelv[nyelv_ == 4 ? 1 : 0].setChecked(true);
}

void frmverembeállítások::txtfokozat_Change()
{
    // An empty box or a 0 leaves the last sentence standing. Level 5 gives 5 * 10 + 15 = 65
    // seconds.
    const int v = vezető_szám(txtfokozat.text());
    if (v > 0)
        txtfokozatmásodpercben.setText(QStringLiteral(" %1 másodpercenként kap új elemet.").arg(v * 10 + 15));
}

void frmverembeállítások::elhagyás(QLineEdit& doboz, játékkészlet::UpDown& fel, int legkisebb, int legnagyobb)
{
    int v = std::clamp(vezető_szám(doboz.text()), legkisebb, legnagyobb);
    // The level box takes up to 10 while the level ends at 5: both show 5.
    v = std::clamp(v, fel.Min(), fel.Max());
    fel.setValue(v);
    // Written even if the spinner did not change, since its handler would leave a text such as
    // "08" as it is.
    doboz.setText(QString::number(v));
}

void frmverembeállítások::showEvent(QShowEvent* event)
{
    // Remembered at every show, not at every activation: coming back from
    // the help browser would otherwise make the typed values the ones
    // "Mégsem" restores.
    megjegyzett_ = {udszóhossz.Value(), nyelv_, udképekszámakezdéskor.Value(), udfokozat.Value(),
                    chb_betűkiemelés.isChecked()};
    gombfeliratok_illesztése(*this);
    QDialog::showEvent(event);
}

void frmverembeállítások::OKButton_Click()
{
    // The box being edited goes through its leaving rule first.
    txtszóhossz.setFocus();
    // Moving the focus triggers no rule if this box already had it, so the three rules are run
    // outright. Their limits repeat those of the constructor's table.
    elhagyás(txtszóhossz, udszóhossz, 4, 10);
    elhagyás(txtképekszámakezdéskor, udképekszámakezdéskor, 5, 16);
    elhagyás(txtfokozat, udfokozat, 1, 10);
    hide();
    // The hook may be unset, and calling an empty `std::function` throws.
    if (új_játék)
        új_játék();
    accept();
}

void frmverembeállítások::CancelButton_Click()
{
    // The waiting time and the picture name switch are not among the remembered values, so they
    // keep their changes.
    udszóhossz.setValue(megjegyzett_.szóhossz);
    udképekszámakezdéskor.setValue(megjegyzett_.képek);
    udfokozat.setValue(megjegyzett_.fokozat);
    optnyelv_Click(megjegyzett_.nyelv);
    chb_betűkiemelés.setChecked(megjegyzett_.kiemelés);
    QDialog::reject();
}

void frmverembeállítások::closeEvent(QCloseEvent* event)
{
    // A close request counts as OK while the dialog is visible; on a hidden one it does nothing,
    // so no second game is started.
    event->ignore();
    if (isVisible())
        OKButton_Click();
}

void frmverembeállítások::beállítás_betöltés(const QString& útvonal)
{
    // Wide bounds for reading; the real limits are checked value by value below, so a word length
    // of 20 is dropped while a valid level beside it is still applied.
    constexpr int kTág = 1 << 30;
    int szóhossz = udszóhossz.Value(), képek = udképekszámakezdéskor.Value(), fokozat = udfokozat.Value(),
        várakozás = udváridmegfejt.Value(), nyelv = nyelv_, nevek = chbxképnevek.isChecked(),
        kiemelés = chb_betűkiemelés.isChecked();
    játékkészlet::Beállításmezők m;
    m.szám(szóhossz, -kTág, kTág)
        .szám(képek, -kTág, kTág)
        .szám(fokozat, -kTág, kTág)
        .szám(várakozás, -kTág, kTág)
        .szám(nyelv, -kTág, kTág)
        .szám(nevek, -kTág, kTág)
        .szám(kiemelés, -kTág, kTág);
    // No control has been touched yet, so a failed read leaves the settings as they were.
    if (!m.olvasás(útvonal))
        return;
    const auto be = [](játékkészlet::UpDown& u, int v) {
        if (v >= u.Min() && v <= u.Max())
            u.setValue(v);
    };
    be(udszóhossz, szóhossz);
    be(udképekszámakezdéskor, képek);
    be(udfokozat, fokozat);
    be(udváridmegfejt, várakozás);
    if (nyelv == 2 || nyelv == 4)
        optnyelv_Click(nyelv);
    if (nevek == 0 || nevek == 1)
        chbxképnevek.setChecked(nevek == 1);
    if (kiemelés == 0 || kiemelés == 1)
        chb_betűkiemelés.setChecked(kiemelés == 1);
}

bool frmverembeállítások::beállítás_mentés(const QString& útvonal, int nyelvkód) const
{
    // The language comes from the caller, not from the buttons, so a choice not yet in force need
    // not be stored.
    int szóhossz = udszóhossz.Value(), képek = udképekszámakezdéskor.Value(), fokozat = udfokozat.Value(),
        várakozás = udváridmegfejt.Value(), nyelv = nyelvkód;
    bool nevek = chbxképnevek.isChecked(), kiemelés = chb_betűkiemelés.isChecked();
    játékkészlet::Beállításmezők m;
    m.szám(szóhossz, 4, 10).szám(képek, 5, 16).szám(fokozat, 1, 5).szám(várakozás, 0, 10).szám(nyelv, 2, 4);
    m.jelölő(nevek).jelölő(kiemelés);
    return m.írás(útvonal);
}

} // namespace forgolin
