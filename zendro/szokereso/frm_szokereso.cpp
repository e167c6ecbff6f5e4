/*
 * Runs the word-finding game from drawing a task to filling the solved column. A new task clears
 * the old one, shows the picture and the word to find, and lays the sentence out as one clickable
 * label per token. Mouse and arrow keys both choose through the same click handler, and the choice
 * is stored nowhere but in the red colour of a label. "Kész" compares that label with the searched
 * word; a right answer goes through the reward and leads to the next task. An empty `feladat_`
 * means there is no task, and the input handlers then do nothing.
 */
#include "zendro/szokereso/frm_szokereso.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/szokereso/frm_szokereso_beall.h"

#include <QKeyEvent>
#include <cmath>

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("szókereső.mht");
const QString kFeladat = QStringLiteral("Keresd meg a mondatban a szót, és kattints rá!");

// The edge of a bordered picture box: its children are placed from the
// outer corner, its drawing from the inner one.
double perem(const windows::PictureBox& doboz) { return (windows::placeOf(&doboz).width - doboz.scaleWidth()) / 2; }

} // namespace

frm_szókereső::frm_szókereső()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this),
      Label_feladat(&ügyfélterület), pic_szó(&ügyfélterület), pic_kép(&ügyfélterület), pic_mondat(&ügyfélterület),
      cmd_kész(&ügyfélterület), Frame1(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Szókereső"));
    // The given measures are those of the whole window, so the border is taken off to get the
    // inner area.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 10515 - keret.width(), 6690 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(46, QLatin1Char(' ')), Qt::Key_F2, [this] { beáll(); });
    menüpont(mnu_fájl, QStringLiteral("&Beállítások"), Qt::Key_F3,
             [] { windows::window<frm_szókereső_beáll>().megjelenítés(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(19, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label_feladat, 60, 120, 6495, 495);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(kFeladat);
    windows::place(&pic_szó, 1080, 600, 4455, 495);
    windows::place(&pic_kép, 1080, 1200, 4455, 4455);
    pic_kép.setFocusPolicy(Qt::ClickFocus);
    windows::place(&pic_mondat, 60, 5640, 6495, 495);
    // Label 0 is made once and keeps its click handler for the life of the window; szavak_kirakása
    // adds only the labels from 1 up.
    Label_szó.push_back(std::make_unique<játékkészlet::Kattintható<QLabel>>(&pic_mondat));
    Label_szó[0]->kattintáskor = [this] { label_szó_Click(0); };
    windows::place(Label_szó[0].get(), 720, 120, 240, 195);
    windows::place(&cmd_kész, 1620, 6240, 3375, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    windows::place(&Frame1, 6600, 120, 3855, 6495);
    const double bal[kHelyek] = {120, 1920, 120, 2040, 120, 2040};
    const double felső[kHelyek / 2] = {240, 2280, 4320};
    // Two places to a row: place 3 is in row 3 / 2 = 1, so its picture stands at 2040, 2280 and
    // its caption at 2280 + 1680 = 3960.
    for (int i = 0; i < kHelyek; ++i) {
        const auto k = std::size_t(i);
        Pic_megoldva[k].setParent(&Frame1);
        windows::place(&Pic_megoldva[k], bal[i], felső[i / 2], 1695, 1695);
        Label_megoldva[k].setParent(&Frame1);
        windows::place(&Label_megoldva[k], bal[i], felső[i / 2] + 1680, 1695, 375);
        Label_megoldva[k].setAlignment(Qt::AlignCenter);
        Label_megoldva[k].setTextFormat(Qt::PlainText);
    }

    // Loading: scale, style, fit the fixed captions, then the first task.
    billentyűelőnézet();
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    Module_hasznos::szöveg_illesztés(Label_feladat, QString());
    Module_hasznos::szöveg_illesztés(cmd_kész, QString());
    megoldások_törlése();
    beáll();
}

frm_szókereső::~frm_szókereső() = default;

void frm_szókereső::feladat_törlése()
{
    // Deletes the labels from 1 up. The vector owns them although `pic_mondat` is their Qt parent;
    // a deleted child leaves its parent's list, so nothing is deleted twice.
    Label_szó.resize(1);
    Label_szó[0]->clear();
    // A label 0 left red would count as the choice in the next task, since piros() goes by colour
    // alone.
    szín(0, kFekete);
    pic_kép.Cls();
    pic_kép.clearPicture();
    pic_szó.Cls();
    // cmd_kész_Click takes the searched word from this Tag, so it is emptied together with the
    // task.
    pic_szó.Tag = QVariant();
    pic_mondat.Cls();
    cmd_kész.setEnabled(false);
    feladat_.reset();
}

void frm_szókereső::beáll()
{
    feladat_törlése();
    // The settings are read from the dialog's own object for each new task; the game keeps no copy
    // that could fall behind.
    feladat_ = szókereső::feladat_készítés(windows::window<frm_szókereső_beáll>().beállítások);
    if (!feladat_) {
        // The window stays open without a task; "Új játék" or other
        // settings try again.
        játékkészlet::nincs_feladat();
        return;
    }
    // A picture that cannot be read leaves the box empty; the sentence is
    // the task, and it stands.
    pic_kép.loadPicture(Module_hasznos::képadatbázis[std::size_t(feladat_->kép)][Module_hasznos::mező_kép]);
    Module_hasznos::szöveg_illesztés(pic_szó, feladat_->szó());
    szavak_kirakása();
}

void frm_szókereső::szavak_kirakása()
{
    const mondat& m = feladat_->m;
    // The sentence is fitted only for its size; the words stand in labels
    // from where the centred sentence would begin.
    Module_hasznos::szöveg_illesztés(pic_mondat, m.value());
    pic_mondat.Cls();
    const int pont = pic_mondat.Font.pointSize();
    // Whole sentence, space and single tokens are all measured with the same font and size, so the
    // pieces add up in one scale.
    const auto méret = [&](const QString& s) { return windows::measurer().measure(pic_mondat.Font, pont, s); };
    const windows::TextSize egész = méret(m.value());
    const double szóköz = std::round(méret(QStringLiteral(" ")).width);
    QFont betű(QStringLiteral("Times New Roman CE"));
    betű.setPointSize(pont);
    const double p = perem(pic_mondat);
    const double felső = pic_mondat.scaleHeight() / 2 - egész.height / 2;
    // Half the box less half the text: in a box 6400 wide a sentence of 4000 begins at 3200 - 2000
    // = 1200.
    double bal = pic_mondat.scaleWidth() / 2 - egész.width / 2;
    for (int k = 0; k < m.szavakszáma(); ++k) {
        // Tokens are counted from 1 and labels from 0, so label k shows token k + 1.
        const QString token = m.szó(k + 1);
        if (k > 0) {
            auto címke = std::make_unique<játékkészlet::Kattintható<QLabel>>(&pic_mondat);
            // k is captured by value, so each label keeps its own index after the loop has moved
            // on.
            címke->kattintáskor = [this, k] { label_szó_Click(k); };
            Label_szó.push_back(std::move(címke));
            const windows::Twips előző = windows::placeOf(Label_szó[std::size_t(k - 1)].get());
            // The previous label's place includes the edge p, which is taken off here and added
            // again when placing. With p 30, a label at 730 of width 400 and a space of 60, a word
            // begins at 730 - 30 + 400 + 60 = 1160, a punctuation mark at 1100, close to its word.
            bal = előző.left - p + előző.width + (szókereső::írásjel(token) ? 0 : szóköz);
        }
        QLabel& címke = *Label_szó[std::size_t(k)];
        címke.setFont(betű);
        címke.setTextFormat(Qt::PlainText);
        címke.setText(token);
        const windows::TextSize t = méret(token);
        windows::place(&címke, p + bal, p + felső, t.width, t.height);
        szín(k, kFekete);
        // A child added to a parent that is already visible stays hidden until it is shown.
        címke.show();
    }
}

void frm_szókereső::szín(int index, const QColor& szín)
{
    QLabel& címke = *Label_szó[std::size_t(index)];
    QPalette paletta = címke.palette();
    // piros() reads this same palette role and compares it with the exact red, so colour the
    // labels only through here.
    paletta.setColor(QPalette::WindowText, szín);
    címke.setPalette(paletta);
}

int frm_szókereső::piros() const
{
    // At most one label is red, because a new choice repaints them all; the first match is
    // therefore the only one.
    for (int i = 0; i < int(Label_szó.size()); ++i)
        if (Label_szó[std::size_t(i)]->palette().color(QPalette::WindowText) == kPiros)
            return i;
    return -1;
}

void frm_szókereső::label_szó_Click(int index)
{
    if (!feladat_ || index < 0 || index >= int(Label_szó.size()))
        return;
    // Clicking the red word again takes the choice back and disables "Kész"; another word takes
    // over the red.
    if (piros() != index) {
        for (int i = 0; i < int(Label_szó.size()); ++i)
            szín(i, i == index ? kPiros : kFekete);
        cmd_kész.setEnabled(true);
    } else {
        szín(index, kFekete);
        cmd_kész.setEnabled(false);
    }
    játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
}

bool frm_szókereső::Form_KeyDown(QKeyEvent& event)
{
    const int irány = event.key() == Qt::Key_Left ? -1 : event.key() == Qt::Key_Right ? 1 : 0;
    if (irány == 0)
        return false;
    // Arrows count as handled even without a task, while other keys are passed on with false.
    if (!feladat_)
        return true;
    QStringList feliratok;
    for (const auto& címke : Label_szó)
        feliratok << címke->text();
    // With nothing red, piros() hands over -1 as the starting point. A negative result means there
    // is nowhere to step and the choice stays.
    const int i = szókereső::lépés(feliratok, piros(), irány);
    if (i >= 0)
        label_szó_Click(i);
    return true;
}

void frm_szókereső::cmd_kész_Click()
{
    if (!feladat_)
        return;
    const int i = piros();
    if (i < 0) {
        Module_hasznos::hibahang_lejátszás();
        cmd_kész.setEnabled(false);
        return;
    }
    // A wrong word stays red and the button stays enabled, unlike the case above with no choice.
    if (!szókereső::helyes(Label_szó[std::size_t(i)]->text(), pic_szó.Tag.toString())) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    megoldás_elfogadása();
}

void frm_szókereső::megoldás_elfogadása()
{
    // The window may be closed while the reward runs, so the guard is asked before its members are
    // touched again.
    játékkészlet::Ablakőr őr(this);
    // Word and picture path are copied before the reward begins. The callbacks hold them by
    // reference, so they are good only until this method returns.
    const QString szó = pic_szó.Tag.toString();
    const QString kép = Module_hasznos::képadatbázis[std::size_t(feladat_->kép)][Module_hasznos::mező_kép];
    játékkészlet::jutalmazás(
        oszlop_,
        [&](int hely) {
            Module_hasznos::szöveg_illesztés(Label_megoldva[std::size_t(hely)], szó);
            Pic_megoldva[std::size_t(hely)].loadPicture(kép);
        },
        [&] {
            if (őr)
                megoldások_törlése();
        });
    // beáll replaces `feladat_`, the word and the labels, so it comes last, after the reward has
    // used them.
    if (őr)
        beáll();
}

void frm_szókereső::megoldások_törlése()
{
    // Pictures, captions and the column's own count are emptied together; otherwise the count and
    // what is seen would disagree.
    for (int i = 0; i < kHelyek; ++i) {
        Pic_megoldva[std::size_t(i)].clearPicture();
        Label_megoldva[std::size_t(i)].clear();
    }
    oszlop_.ürítés();
}

bool frm_szókereső::bezárás()
{
    windows::unload<frm_szókereső_beáll>();
    return true;
}

} // namespace zendro
