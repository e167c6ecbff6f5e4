/*
 * Runs a word-sorting round around one picture: draws the picture, deals its words as cards into
 * the lower box and judges the sorting when the button is pressed. új_feladat starts each round.
 * The card table calls kész_gomb_frissítése after a drop, which enables the button once the lower
 * box is empty, and cmd_kész_Click then hands each card's word and box to the rules in kapcsolat.
 * The picture's index is kept in pic_kép.Tag, -1 for none, and feladat reads it from there, so the
 * Tag has to be right before these methods run.
 */
#include "zendro/kapcsolat/frm_kapcsolat.h"

#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "zendro/kapcsolat/kapcsolat.h"

namespace zendro {

namespace {

const QString kSúgóoldal = QStringLiteral("kapcsolat.mht");
// How long the message of a wrong sorting stays, in tenths of a second.
constexpr std::int16_t kÜzenetidő = 150;

} // namespace

frm_kapcsolat::frm_kapcsolat()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), Label1(&ügyfélterület),
      Label2(&ügyfélterület), Label3(&ügyfélterület), pic_kapocs_tároló(&ügyfélterület), pic_kép(&ügyfélterület),
      pic_nemkapocs_tároló(&ügyfélterület), pic_összesszó(&ügyfélterület), Pic_eredetiszavak(&pic_összesszó),
      cmd_kész(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Kapcsolat"));
    // The design sizes are those of the whole window, so the frame is taken off to get the client
    // area.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 9600 - keret.width(), 7260 - keret.height());

    menüsor.addMenu(&mnu_fájl);
    menüsor.addMenu(&mnu_súgó);
    menüpont(mnu_fájl, QStringLiteral("&Új játék") + QString(21, QLatin1Char(' ')), Qt::Key_F2,
             [this] { új_feladat(); });
    mnu_fájl.addSeparator();
    menüpont(mnu_fájl, QStringLiteral("&Kilép"), {}, [this] { close(); });
    menüpont(mnu_súgó, QStringLiteral("&Súgó") + QString(18, QLatin1Char(' ')), Qt::Key_F1,
             [] { játékkészlet::súgó_megnyitás(kSúgóoldal); });

    windows::place(&Label1, 120, 0, 8895, 375);
    Label1.setText(QStringLiteral("Csoportosítsd a szavakat!"));
    windows::place(&Label2, 120, 360, 3135, 255);
    Label2.setText(QStringLiteral("A képhez kapcsolódó szavak"));
    windows::place(&Label3, 6360, 360, 3135, 255);
    Label3.setText(QStringLiteral("A képhez nem kapcsolódó szavak"));
    for (QLabel* l : {&Label1, &Label2, &Label3})
        l->setAlignment(Qt::AlignCenter);
    windows::place(&pic_kapocs_tároló, 120, 600, 3135, 2895);
    // The headings reach a pixel onto the boxes below them: drawn above the
    // boxes, the tails of their letters stay in sight.
    Label2.raise();
    Label3.raise();
    windows::place(&pic_kép, 3360, 600, 2895, 2895);
    windows::place(&pic_nemkapocs_tároló, 6360, 600, 3135, 2895);
    windows::place(&pic_összesszó, 120, 3600, 9375, 3135);
    windows::place(&Pic_eredetiszavak, 720, 480, 2175, 375);
    windows::setBackColor(&Pic_eredetiszavak, palette().color(QPalette::Base));
    Pic_eredetiszavak.ForeColor = palette().color(QPalette::Text);
    Pic_eredetiszavak.setCursor(Qt::OpenHandCursor);
    Pic_eredetiszavak.hide();
    windows::place(&cmd_kész, 3480, 6840, 2295, 375);
    cmd_kész.setText(QStringLiteral("Kész"));
    cmd_kész.setDefault(true);
    connect(&cmd_kész, &QPushButton::clicked, this, [this] { cmd_kész_Click(); });

    szókártya::Kártyaasztal::Szabályok szabályok;
    szabályok.tárolóba_igazítás = true;
    szabályok.széttolás = true;
    asztal_ = new szókártya::Kártyaasztal(*this, Pic_eredetiszavak, szabályok);
    // The order of these three calls gives the boxes their numbers and must match the enum Doboz:
    // kapocs 0, nemkapocs 1, összes 2.
    asztal_->doboz(pic_kapocs_tároló);
    asztal_->doboz(pic_nemkapocs_tároló);
    asztal_->doboz(pic_összesszó);
    asztal_->ejtés_után = [this] { kész_gomb_frissítése(); };
    pic_kapocs_tároló.kattintáskor = [this] { asztal_->szétszórás(kapocs); };
    pic_nemkapocs_tároló.kattintáskor = [this] { asztal_->szétszórás(nemkapocs); };
    pic_összesszó.kattintáskor = [this] { asztal_->szétszórás(összes); };

    // Loading: scale, style, fit the captions, then the first task.
    méretezés(0.95);
    Module_hasznos::ablak_formázás(*this);
    menü_igazítás();
    // Read after the scaling, because kártyák_törlése puts card 0 back at this place before each
    // task.
    const windows::Twips minta = windows::placeOf(&Pic_eredetiszavak);
    kártya_bal_ = minta.left;
    kártya_tető_ = minta.top;
    feliratok_illesztése();
    // An unset Tag would read as 0, which is a real picture index; -1 tells the first draw that
    // there is no previous picture.
    pic_kép.Tag = -1;
    új_feladat();
}

frm_kapcsolat::~frm_kapcsolat() = default;

void frm_kapcsolat::feliratok_illesztése()
{
    for (QWidget* w : std::initializer_list<QWidget*>{&Label1, &Label2, &Label3, &cmd_kész})
        Module_hasznos::szöveg_illesztés(*w, QString());
}

// Empties the picture and the cards but leaves pic_kép.Tag alone, since új_feladat still needs the
// previous picture's index after this call.
void frm_kapcsolat::kártyák_törlése()
{
    pic_kép.clearPicture();
    pic_kép.Cls();
    asztal_->törlés(összes, kártya_bal_, kártya_tető_);
    windows::Twips t = windows::placeOf(&Pic_eredetiszavak);
    // Card 0 gets a sixth of the lower box as its width again, at the unscaled size 9375 / 6,
    // about 1562 twips; its height stays as it is.
    t.width = windows::placeOf(&pic_összesszó).width / 6;
    windows::place(&Pic_eredetiszavak, t);
    cmd_kész.setEnabled(false);
}

void frm_kapcsolat::új_feladat()
{
    kártyák_törlése();
    // The Tag still holds the picture of the last round here, so the draw can avoid it.
    const std::optional<int> kép = kapcsolat::kép_sorsolás(feladat());
    if (!kép) {
        // Without a picture the Tag must not keep the old index, or the button could be enabled
        // for a task that is gone.
        pic_kép.Tag = -1;
        játékkészlet::nincs_feladat();
        return;
    }
    Module_hasznos::kép_felirattal(pic_kép, std::int16_t(*kép), true, false);
    pic_kép.Tag = *kép;
    // Cards are made in the order of szavak, related words first, and that order decides which
    // misplaced card is reported first.
    for (const QString& szó : kapcsolat::szavak(*kép))
        asztal_->új_kártya(szó);
    asztal_->szétszórás(összes);
}

void frm_kapcsolat::kész_gomb_frissítése()
{
    // Both conditions are needed: an empty lower box means a finished sorting only while there is
    // a task.
    cmd_kész.setEnabled(feladat() >= 0 && asztal_->kártyák_dobozban(összes).empty());
}

void frm_kapcsolat::cmd_kész_Click()
{
    const int kép = feladat();
    if (kép < 0 || !cmd_kész.isEnabled())
        return;
    std::vector<kapcsolat::Kártya> kártyák;
    // The vector keeps the card table's order, so the index that első_hibás returns can be used on
    // it directly. A card outside the left box counts as sorted among the unrelated words.
    for (int i = 0; i < asztal_->kártyaszám(); ++i)
        kártyák.push_back({asztal_->kártya(i).Tag.toString(), asztal_->doboza(&asztal_->kártya(i)) == kapocs});
    const játékkészlet::Ablakőr őr(this);
    if (const std::optional<int> hibás = kapcsolat::első_hibás(kép, kártyák)) {
        const kapcsolat::Kártya& k = kártyák[std::size_t(*hibás)];
        Module_hasznos::időzített_üzenet(
            kapcsolat::hibaüzenet(k.szó, Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név],
                                  k.kapcsolódó_dobozban),
            kÜzenetidő);
        // Nothing is moved or disabled after a wrong sorting, so the child can correct the card
        // and press the button again.
        return;
    }
    játékkészlet::gratuláció()();
    // The window may be closed while the congratulation is showing; the guard is asked before its
    // members are touched again.
    if (őr)
        új_feladat();
}

} // namespace zendro
