#include "forgolin/zaduzevuzu/frm_zaduzevuzu.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/jatekkeret.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/zaduzevuzu/beallitasok.h"
#include "forgolin/zaduzevuzu/frm_mobrit_beall.h"
#include "platform/form.h"
#include "platform/picture/picture.h"
#include "shared/gamekit/orok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QFontMetricsF>
#include <QMessageBox>
#include <QMouseEvent>

namespace forgolin {

namespace {

constexpr double kKártya = 1335;
constexpr double kBal = 120;
constexpr double kFelső = 360;

QString képfájl(int k) { return Module_hasznos::képadatbázis[std::size_t(k)][Module_hasznos::mező_kép]; }

QFont kártyabetű()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(9.75);
    return f;
}

} // namespace

void Kártyahely::mouseReleaseEvent(QMouseEvent* e)
{
    windows::PictureBox::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint()) && felengedéskor)
        felengedéskor(e->button());
}

frm_zaduzevuzu::frm_zaduzevuzu()
    : mnu_fájl(QStringLiteral("&Fájl"), this), mnu_súgó(QStringLiteral("&Súgó"), this), nemkép(&ügyfélterület),
      Label_feladat(&ügyfélterület), labszópárok(&ügyfélterület), időkijelző(&ügyfélterület)
{
    setWindowTitle(QStringLiteral("Forgolin - Zaduzevuzu"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 9870 - keret.width(), 8670 - keret.height());

    Játékmenü menü;
    menü.új_játék = QStringLiteral("&Új játék");
    menü.új_játék_billentyű = QKeySequence(Qt::CTRL | Qt::Key_N);
    menü.beállítások_felirat = QStringLiteral("&Beállítások") + QString(32, QLatin1Char(' '));
    menü.beállítások_billentyű = QKeySequence(Qt::CTRL | Qt::Key_B);
    menü.beállítások = [this] { mnu_beállítások_Click(); };
    menü.kilépés = QStringLiteral("&Kilép");
    menü.súgó_szóközök = 21;
    menü.súgóoldal = QStringLiteral("Zaduzevuzu - a feladat.mht");
    játékmenü(*this, mnu_fájl, mnu_súgó, menü, [this] { beáll(); });

    windows::place(&Label_feladat, 120, 0, 7935, 375);
    Label_feladat.setAlignment(Qt::AlignCenter);
    Label_feladat.setText(QStringLiteral("Keresd meg az összetartozó párokat!"));
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        Kártyahely& k = kép[std::size_t(i)];
        k.setParent(&ügyfélterület);
        windows::place(&k, kBal + zaduzevuzu::oszlopa(i) * kKártya, kFelső + zaduzevuzu::sora(i) * kKártya, kKártya,
                       kKártya);
        QLabel& l = képszöveg[std::size_t(i)];
        l.setParent(&k);
        l.setText(QStringLiteral("Label1"));
        l.setAlignment(Qt::AlignCenter);
        l.setFont(kártyabetű());
        windows::place(&l, 0, 0, kKártya, 375);
        l.hide();
    }
    windows::place(&nemkép, kBal, kFelső, kKártya, kKártya);
    windows::setBackColor(&nemkép, kHátszín);
    nemkép.hide();
    windows::place(&labszópárok, 120, 8280, 6255, 300);
    labszópárok.setWordWrap(true);
    QFont kicsi(QStringLiteral("Times New Roman"));
    kicsi.setPointSizeF(8.25);
    labszópárok.setFont(kicsi);
    labszópárok.setText(QStringLiteral("Az egér jobb gombjával a képre kattintva segítséget kap."));
    windows::place(&időkijelző, 6945, 8280, 1095, 300);
    időkijelző.setAlignment(Qt::AlignCenter);
    időkijelző.setText(QStringLiteral("00:00:00"));

    // The dialog holds the live settings: loaded first, hidden.
    frm_móbrit_beáll& beáll_ablak = windows::window<frm_móbrit_beáll>();
    beáll_ablak.szópárszámkijelző.setText(QStringLiteral(" ") + QString::number(beáll_ablak.szópárszám.Value()));
    beáll_ablak.txtbetűméret.setText(QStringLiteral(" ") + QString::number(beáll_ablak.udbetűméret.Value()));

    megnyitás(*this, Label_feladat, 0.98);
    kártyák_elrendezése();
    labszópárok.setVisible(beállítások().segítség);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
    raise();
    beáll();
}

frm_zaduzevuzu::~frm_zaduzevuzu() = default;

const zaduzevuzu::Beállítások& frm_zaduzevuzu::beállítások()
{
    return windows::window<frm_móbrit_beáll>().beállítások;
}

void frm_zaduzevuzu::kártyák_elrendezése()
{
    const windows::Twips első = windows::placeOf(&kép[0]);
    for (int i = 1; i < zaduzevuzu::kHelyek; ++i)
        windows::place(&kép[std::size_t(i)], első.left + zaduzevuzu::oszlopa(i) * első.width,
                       első.top + zaduzevuzu::sora(i) * első.height, első.width, első.height);
    const windows::Twips utolsó = windows::placeOf(&kép[zaduzevuzu::kHelyek - 1]);
    for (QLabel* l : {&labszópárok, &időkijelző}) {
        windows::Twips t = windows::placeOf(l);
        t.top = utolsó.top + utolsó.height;
        windows::place(l, t);
    }
}

int frm_zaduzevuzu::tag(int i) const
{
    bool ok = false;
    const int k = kép[std::size_t(i)].Tag.toString().toInt(&ok);
    return ok ? k : -1;
}

QString frm_zaduzevuzu::képnévnyelv(const QVariant& index) const
{
    bool ok = false;
    const int k = index.toString().toInt(&ok);
    if (!ok)
        return {};
    const zaduzevuzu::Beállítások& b = beállítások();
    return zaduzevuzu::kártyaszöveg(k, b.magyar(), b.szótagolva);
}

void frm_zaduzevuzu::lefordítás(int i)
{
    kép[std::size_t(i)].clearPicture();
    windows::setBackColor(&kép[std::size_t(i)], kHátszín);
    képszöveg[std::size_t(i)].hide();
}

void frm_zaduzevuzu::beáll()
{
    const zaduzevuzu::Beállítások b = beállítások();
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        képszöveg[std::size_t(i)].setText(QString());
        kép[std::size_t(i)].Tag = QString();
        lefordítás(i);
        kép[std::size_t(i)].hide();
        felfedve[std::size_t(i)] = false;
        képkártya[std::size_t(i)] = false;
    }

    zaduzevuzu::Osztáskérés kérés;
    kérés.párok = b.szópárszám;
    kérés.betűhatár = b.betűhatár();
    kérés.magyar = b.magyar();
    kérés.szótagolva = b.szótagolva;
    // The card's own letters at the design size must stand narrower than
    // the card.
    QFont betű = képszöveg[0].font();
    betű.setPointSizeF(9.75);
    const QFontMetricsF mérték(betű);
    const double kártyaszélesség = windows::placeOf(&kép[0]).width;
    kérés.elfér = [&](const QString& s) {
        return mérték.horizontalAdvance(s) * form::kTwipsPerInch / form::screenDotsPerInch() < kártyaszélesség;
    };
    kérés.betölthető = [](int k) { return !picture::load(képfájl(k)).isNull(); };
    const std::vector<zaduzevuzu::Pár> párok = zaduzevuzu::osztás(kérés);

    van_játék_ = int(párok.size()) >= zaduzevuzu::kLegkevesebbPár;
    if (!van_játék_) {
        // No board: the window stays, and other settings or "Új játék" try again.
        QMessageBox::information(isVisible() ? this : nullptr, QStringLiteral("Forgolin"),
                                 frm_móbrit_beáll::kNincsElég);
        kezdési_idő = QDateTime::currentDateTime();
        return;
    }
    const játékkészlet::Ablakőr őr(this);
    for (const zaduzevuzu::Pár& p : párok) {
        if (b.bemutatás) {
            üzenet::megjelenítés(képfájl(p.kép), p.szöveg);
            if (!őr)
                return;
        }
        for (int hely : {p.képhely, p.párhely}) {
            kép[std::size_t(hely)].Tag = QString::number(p.kép);
            kép[std::size_t(hely)].show();
            képkártya[std::size_t(hely)] = hely == p.képhely;
        }
    }
    update();
    betűméretállítás();
    kezdési_idő = QDateTime::currentDateTime();
}

void frm_zaduzevuzu::felirat_középre(int i)
{
    QLabel& l = képszöveg[std::size_t(i)];
    const QSize px = l.sizeHint();
    const double w = form::pixelsToTwips(px.width());
    const double h = form::pixelsToTwips(px.height());
    const windows::Twips k = windows::placeOf(&kép[std::size_t(i)]);
    windows::place(&l, (k.width - w) / 2, (k.height - h) / 2, w, h);
}

void frm_zaduzevuzu::betűméretállítás()
{
    QStringList szövegek;
    for (const Kártyahely& k : kép)
        szövegek << képnévnyelv(k.Tag);
    const windows::Twips kártya = windows::placeOf(&kép[0]);
    const int pont = zaduzevuzu::kártyabetűméret(windows::measurer(), képszöveg[0].font(), szövegek, kártya.width,
                                                 kártya.height);
    for (int i = 0; i < zaduzevuzu::kHelyek; ++i) {
        QFont f = képszöveg[std::size_t(i)].font();
        f.setPointSize(pont);
        képszöveg[std::size_t(i)].setFont(f);
        felirat_középre(i);
    }
}

void frm_zaduzevuzu::Timer1_Timer()
{
    const qint64 mp = std::max<qint64>(0, kezdési_idő.secsTo(QDateTime::currentDateTime()));
    időkijelző.setText(QTime(0, 0).addSecs(int(mp % 86400)).toString(QStringLiteral("hh:mm:ss")));
}

void frm_zaduzevuzu::mnu_beállítások_Click() { windows::window<frm_móbrit_beáll>().megjelenítés(); }

bool frm_zaduzevuzu::bezárás()
{
    windows::unload<frm_móbrit_beáll>();
    return true;
}

} // namespace forgolin
