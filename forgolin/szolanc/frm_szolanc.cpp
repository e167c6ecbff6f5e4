#include "forgolin/szolanc/frm_szolanc.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/szolanc/frm_szolanc_segito.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace forgolin {

namespace {

namespace mh = Module_hasznos;

const mh::képadat& rekord(int i) { return mh::képadatbázis[std::size_t(i)]; }

// The platform's outline of a dragged control: its frame, nothing inside.
// A dotted outline is slow to draw, and every task's cards have the size
// the last task's had: it is kept.
QPixmap körvonal(QSize méret)
{
    méret = méret.expandedTo(QSize(4, 4));
    const QString kulcs = QStringLiteral("forgolin-szólánc-körvonal-%1x%2").arg(méret.width()).arg(méret.height());
    QPixmap p;
    if (QPixmapCache::find(kulcs, &p))
        return p;
    p = QPixmap(méret);
    p.fill(Qt::transparent);
    QPainter g(&p);
    QPen toll(Qt::darkGray);
    toll.setWidth(2);
    toll.setStyle(Qt::DotLine);
    g.setPen(toll);
    g.drawRect(p.rect().adjusted(1, 1, -2, -2));
    g.end();
    QPixmapCache::insert(kulcs, p);
    return p;
}

} // namespace

frm_szólánc::frm_szólánc()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), lbl_feladat(&ügyfélterület),
      frm_rejtvény(&ügyfélterület), lbl_nincs_lánc(&frm_rejtvény), frm_szólánc_keret(&ügyfélterület),
      cmd_kérdőjel(&frm_szólánc_keret), vonszoló_(*this)
{
    setWindowTitle(QStringLiteral("Forgolin - Szólánc"));
    windows::setupWindow(this, 8505, 7680);
    // Loaded hidden: its loading reads "szólánc.ini" at every opening.
    windows::window<frm_szólánc_beállítások>();

    Játékmenü menü;
    menü.beállítások = QStringLiteral("&Beállítások") + QString(29, QLatin1Char(' '));
    menü.beállítások_billentyű = QKeySequence(Qt::CTRL | Qt::Key_B);
    menü.beállítások_kezelő = [this] { mnu_fájl_beállítások_Click(); };
    menü.új_játék = QStringLiteral("Új játék") + QString(33, QLatin1Char(' '));
    menü.új_játék_billentyű = QKeySequence(Qt::CTRL | Qt::Key_N);
    menü.kilép = QStringLiteral("&Kilép");
    menü.súgó_szóközök = 11;
    menü.súgóoldal = QStringLiteral("Szólánc  - A feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { mnu_fájl_újjáték_Click(); });

    windows::place(&lbl_feladat, 120, 0, 8295, 255);
    lbl_feladat.setAlignment(Qt::AlignCenter);
    windows::place(&frm_rejtvény, 120, 240, 8535, 5055);
    frm_rejtvény.setTitle(QStringLiteral("A képek"));
    const QColor ablakszín = palette().color(QPalette::Base);
    // The window and its two frames take the collection's colour before the
    // boxes go in, as the styling would give it them later: given then, it
    // was sent down to each of the 35 boxes again. Each box has its own
    // colour before it has a parent, so that only its joining resolves it.
    windows::setBackColor(this, windows::window<közös::frm_referencia>().backColor());
    for (QGroupBox* keret : {&frm_rejtvény, &frm_szólánc_keret})
        windows::setBackColor(keret, windows::backColor(this));
    for (std::size_t i = 0; i < kép.size(); ++i) {
        windows::PictureBox& k = kép[i];
        windows::setBackColor(&k, ablakszín);
        k.setParent(&frm_rejtvény);
        windows::place(&k, 120 + 1200 * double(i % 7), 240 + 1200 * double(i / 7), 1095, 1095);
        k.installEventFilter(this);
    }
    lbl_nincs_lánc.setAlignment(Qt::AlignCenter);
    lbl_nincs_lánc.setWordWrap(true);
    lbl_nincs_lánc.hide();
    windows::place(&frm_szólánc_keret, 120, 5280, 8535, 1980);
    frm_szólánc_keret.setTitle(QStringLiteral("A szólánc"));
    for (std::size_t i = 0; i < pic_eredménykép.size(); ++i) {
        windows::PictureBox& p = pic_eredménykép[i];
        windows::setBackColor(&p, ablakszín);
        p.setParent(&frm_szólánc_keret);
        windows::place(&p, 120 + 1200 * double(i), 240, 1095, 1095);
        p.installEventFilter(this);
        vonszoló_.célpont(&p);
    }
    const QString irányok[2] = {QStringLiteral("Balra"), QStringLiteral("Jobbra")};
    for (std::size_t i = 0; i < 2; ++i) {
        QPushButton& g = cmd_elcsúsztat[i];
        g.setParent(&frm_szólánc_keret);
        windows::place(&g, i == 0 ? 2040 : 6000, 1440, 1215, 495);
        g.setText(irányok[i]);
        connect(&g, &QPushButton::clicked, this, [this, i] { cmd_elcsúsztat_Click(int(i)); });
    }
    windows::place(&cmd_kérdőjel, 4200, 1440, 375, 375);
    cmd_kérdőjel.setText(QStringLiteral("?"));
    connect(&cmd_kérdőjel, &QPushButton::clicked, this, [this] { cmd_kérdőjel_Click(); });
    vonszoló_.ejtéskor = [this](QWidget* cél, QWidget* forrás, QPoint) {
        int hely = -1;
        int kártya = -1;
        for (std::size_t i = 0; i < pic_eredménykép.size(); ++i)
            if (cél == &pic_eredménykép[i])
                hely = int(i);
        for (std::size_t i = 0; i < kép.size(); ++i)
            if (forrás == &kép[i])
                kártya = int(i);
        if (hely >= 0 && kártya >= 0)
            pic_eredménykép_DragDrop(hely, kártya);
    };

    megnyitás(*this, lbl_feladat);
    új_feladat();
}

SzóláncBeállítások frm_szólánc::beáll() { return windows::window<frm_szólánc_beállítások>().beállítások; }

int frm_szólánc::tag(const windows::PictureBox& doboz)
{
    bool szám = false;
    const int i = doboz.Tag.toString().toInt(&szám);
    return szám ? i : -1;
}

void frm_szólánc::rajzolás(windows::PictureBox& doboz, int index) const
{
    const SzóláncBeállítások b = beáll();
    if (index < 0) {
        kép_felirattal(doboz, -1, false, false, false);
        doboz.Tag = -1;
        return;
    }
    // A picture that cannot be read leaves an empty box with the name; the
    // others are drawn all the same.
    kép_felirattal(doboz, std::int16_t(index), b.pontos_betűháttér, szótagolt_felirat(), false);
}

bool frm_szólánc::szótagolt_felirat() const
{
    return beáll().szavak_szótagolva && feladat_kapcsolás_ == szólánc::Kapcsolás::szótag;
}

void frm_szólánc::tábla_törlés()
{
    for (windows::PictureBox& k : kép) {
        k.hide();
        k.Tag = -1;
    }
    for (windows::PictureBox& p : pic_eredménykép) {
        p.Tag = -1;
        p.clearPicture();
        p.Cls();
    }
}

void frm_szólánc::új_feladat()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frm_rejtvény.hide();
    frm_szólánc_keret.hide();
    lbl_nincs_lánc.hide();
    tábla_törlés();
    const SzóláncBeállítások b = beáll();
    feladat_kapcsolás_ = b.kapcsolás();
    szólánc::Láncépítő építő(feladat_kapcsolás_, b.betűszám);
    const std::optional<szólánc::Feladat> f = építő.feladat(b.képekszáma);
    van_feladat_ = bool(f);
    int kártyák = b.képekszáma;
    if (f) {
        // Drawn as this task's settings say, whenever the hint is looked at.
        windows::window<frm_szólánc_segítő>().lánc_beállítása(
            f->lánc, [betűháttér = b.pontos_betűháttér, szótagolva = szótagolt_felirat()](
                         windows::PictureBox& doboz, int index) {
                kép_felirattal(doboz, std::int16_t(index), betűháttér, szótagolva, false);
            });
        kártyák = int(f->kártyák.size());
        for (int c = 0; c < kártyák; ++c)
            kép[std::size_t(c)].Tag = f->kártyák[std::size_t(c)];
    } else if (windows::isLoaded<frm_szólánc_segítő>()) {
        // No chain to hint at: the last task's one is gone with its cards.
        frm_szólánc_segítő& segítő = windows::window<frm_szólánc_segítő>();
        segítő.lánc_beállítása({}, nullptr);
        for (windows::PictureBox& p : segítő.pic_eredménykép)
            rajzolás(p, -1);
    }
    elrendezés(kártyák);
    if (f) {
        if (b.kezdőszó_felfedése)
            rajzolás(pic_eredménykép[0], f->lánc[0]);
        // The cards share one size, and a dotted outline is slow to draw.
        QPixmap keret;
        for (int c = 0; c < kártyák; ++c) {
            windows::PictureBox& k = kép[std::size_t(c)];
            rajzolás(k, tag(k));
            k.setVisible(tag(k) != tag(pic_eredménykép[0]));
            k.setEnabled(true);
            if (keret.size() != k.size().expandedTo(QSize(4, 4)))
                keret = körvonal(k.size());
            vonszoló_.húzható(&k, keret);
        }
    }
    frm_rejtvény.show();
    // Without a chain the row and its hint would be an empty game: the
    // message stands in their place once its window has closed.
    frm_szólánc_keret.setVisible(bool(f));
    if (!f)
        nincs_lánc_kiírás(szólánc::nincs_lánc_szöveg(b.kapcsolás()));
    QApplication::restoreOverrideCursor();
    if (!f)
        játékkészlet::nincs_feladat(szólánc::nincs_lánc_szöveg(b.kapcsolás()));
}

void frm_szólánc::nincs_lánc_kiírás(const QString& szöveg)
{
    // Over the cards' rows, as wide as a row of seven.
    const windows::Twips első = windows::placeOf(&kép[0]);
    const windows::Twips hetedik = windows::placeOf(&kép[szólánc::kLáncszavak - 1]);
    const windows::Twips keret = windows::placeOf(&frm_rejtvény);
    windows::place(&lbl_nincs_lánc, első.left, első.top, hetedik.left + hetedik.width - első.left,
                   std::max(keret.height - első.top - első.top / 2, első.height));
    lbl_nincs_lánc.setText(szöveg);
    // The largest size at which the wrapped lines fit whole: the text is
    // long, and a single row of cards leaves it little height.
    QFont betű(QStringLiteral("Times New Roman"));
    betű.setBold(true);
    for (int pont = 20; pont > 8; --pont) {
        betű.setPointSize(pont);
        const QRect kell = QFontMetrics(betű).boundingRect(lbl_nincs_lánc.contentsRect(),
                                                           Qt::AlignCenter | Qt::TextWordWrap, szöveg);
        if (kell.height() <= lbl_nincs_lánc.contentsRect().height()
            && kell.width() <= lbl_nincs_lánc.contentsRect().width())
            break;
    }
    lbl_nincs_lánc.setFont(betű);
    lbl_nincs_lánc.show();
}

void frm_szólánc::elrendezés(int kártyák)
{
    const SzóláncBeállítások b = beáll();
    kártyák = std::clamp(kártyák, 1, szólánc::kLegtöbbKártya);
    // The cards not in use wait hidden on the first row, so that the window
    // fitted to its controls shrinks to the rows in use.
    const windows::Twips első = windows::placeOf(&kép[0]);
    const double lépés = windows::placeOf(&kép[1]).left - első.left;
    for (int i = 0; i < szólánc::kLegtöbbKártya; ++i) {
        windows::Twips t = windows::placeOf(&kép[std::size_t(i % 7)]);
        if (i < kártyák)
            t.top = első.top + lépés * (i / 7);
        windows::place(&kép[std::size_t(i)], t);
    }
    const windows::Twips utolsó = windows::placeOf(&kép[std::size_t(kártyák - 1)]);
    windows::Twips képek = windows::placeOf(&frm_rejtvény);
    képek.height = utolsó.top + utolsó.height + 120;
    windows::place(&frm_rejtvény, képek);
    windows::Twips lánc = windows::placeOf(&frm_szólánc_keret);
    lánc.top = képek.top + képek.height + 20;
    windows::place(&frm_szólánc_keret, lánc);

    lbl_feladat.setText(szólánc::feladatszöveg(feladat_kapcsolás_));
    cmd_kérdőjel.setVisible(b.segítség_engedélyezése);
    méretezés(0.95);
    méretezés(0.95);
    // Fitted to the width the window keeps: a task with fewer rows left the
    // window wider, and fitted then, the caption outgrew the narrower one.
    szöveg_illesztés(lbl_feladat, QString());
    ablak_formázás(*this);
    menü_igazítás();
    // After the styling, which gives buttons the collection's face.
    cmd_kérdőjel.setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));

    const double szélesség = windows::placeOf(&frm_szólánc_keret).width;
    windows::Twips bal = windows::placeOf(&cmd_elcsúsztat[0]);
    bal.left = szélesség / 3 - bal.width;
    windows::place(&cmd_elcsúsztat[0], bal);
    windows::Twips jobb = windows::placeOf(&cmd_elcsúsztat[1]);
    jobb.left = 2 * szélesség / 3;
    windows::place(&cmd_elcsúsztat[1], jobb);
    windows::Twips kérdés = windows::placeOf(&cmd_kérdőjel);
    kérdés.left = szélesség / 2 - kérdés.width / 2;
    windows::place(&cmd_kérdőjel, kérdés);
    szöveg_illesztés(cmd_elcsúsztat[0], QString());
    szöveg_illesztés(cmd_elcsúsztat[1], QString());
}

void frm_szólánc::visszaadás(int hely)
{
    windows::PictureBox& p = pic_eredménykép[std::size_t(hely)];
    const int t = tag(p);
    if (t == -1)
        return;
    for (windows::PictureBox& k : kép) {
        if (tag(k) != t)
            continue;
        k.show();
        p.clearPicture();
        p.Cls();
        p.Tag = -1;
        return;
    }
}

bool frm_szólánc::láncellenőrzés() const
{
    szólánc::Lánc sor{};
    for (std::size_t i = 0; i < sor.size(); ++i)
        sor[i] = tag(pic_eredménykép[i]);
    return szólánc::láncellenőrzés(feladat_kapcsolás_, sor);
}

void frm_szólánc::pic_eredménykép_DragDrop(int Index, int kártya)
{
    windows::PictureBox& k = kép[std::size_t(kártya)];
    const int t = tag(k);
    if (t < 0 || k.isHidden())
        return;
    windows::PictureBox& p = pic_eredménykép[std::size_t(Index)];
    if (tag(p) != -1)
        visszaadás(Index);
    rajzolás(p, t);
    k.hide();
    p.update();
    if (!láncellenőrzés())
        return;
    const játékkészlet::Ablakőr őr(this);
    játékkészlet::gratuláció()();
    if (őr)
        új_feladat();
}

void frm_szólánc::pic_eredménykép_MouseDown(int Index, Qt::MouseButton Button)
{
    const int t = tag(pic_eredménykép[std::size_t(Index)]);
    if (Button != Qt::RightButton) {
        visszaadás(Index);
        return;
    }
    if (t >= 0)
        üzenet::megjelenítés(rekord(t)[mh::mező_kép], rekord(t)[mh::mező_név]);
}

void frm_szólánc::kép_MouseDown(int Index, Qt::MouseButton Button)
{
    const int t = tag(kép[std::size_t(Index)]);
    if (Button != Qt::RightButton || t < 0)
        return;
    const bool szótagolva = szótagolt_felirat();
    üzenet::megjelenítés(rekord(t)[mh::mező_kép], rekord(t)[szótagolva ? mh::mező_szótagolva : mh::mező_név]);
}

void frm_szólánc::cmd_elcsúsztat_Click(int Index)
{
    constexpr int utolsó = szólánc::kLáncszavak - 1;
    visszaadás(Index == 0 ? 0 : utolsó);
    std::array<int, szólánc::kLáncszavak> tagek{};
    for (int i = 0; i <= utolsó; ++i)
        tagek[std::size_t(i)] = tag(pic_eredménykép[std::size_t(i)]);
    for (int i = 0; i <= utolsó; ++i) {
        const int honnan = Index == 0 ? i + 1 : i - 1;
        const int t = honnan < 0 || honnan > utolsó ? -1 : tagek[std::size_t(honnan)];
        rajzolás(pic_eredménykép[std::size_t(i)], t);
    }
}

void frm_szólánc::cmd_kérdőjel_Click()
{
    // No chain, nothing to hint at: the reason, not seven empty boxes.
    if (!van_feladat_) {
        játékkészlet::nincs_feladat(lbl_nincs_lánc.text());
        return;
    }
    segítséghang_lejátszás();
    windows::window<frm_szólánc_segítő>().exec();
}

void frm_szólánc::mnu_fájl_beállítások_Click() { windows::window<frm_szólánc_beállítások>().megjelenítés(); }

void frm_szólánc::mnu_fájl_újjáték_Click() { új_feladat(); }

bool frm_szólánc::bezárás()
{
    windows::unload<frm_szólánc_beállítások>();
    windows::unload<frm_szólánc_segítő>();
    windows::unload<frm_szólánc>();
    return true;
}

bool frm_szólánc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton gomb = static_cast<QMouseEvent*>(event)->button();
        for (std::size_t i = 0; i < kép.size(); ++i)
            if (watched == &kép[i] && gomb == Qt::RightButton) {
                kép_MouseDown(int(i), gomb);
                return true;
            }
        for (std::size_t i = 0; i < pic_eredménykép.size(); ++i)
            if (watched == &pic_eredménykép[i]) {
                pic_eredménykép_MouseDown(int(i), gomb);
                return true;
            }
    }
    return Játékablak::eventFilter(watched, event);
}

} // namespace forgolin
