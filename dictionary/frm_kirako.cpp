/*
 * Runs the letter puzzle's dialog: it scatters a word's letters as draggable tiles and judges the
 * row the child makes of them. The game object knows the word and the answer; the child's
 * arrangement exists only as the positions of the widgets in Label_betű. A round goes from
 * következő_szó, which builds and scatters the tiles, through the mouse handlers that move them,
 * to cmd_ok_Click, which reads the row and then scatters again, goes on or closes.
 */
#include "dictionary/frm_kirako.h"

#include "dictionary/global.h"
#include "dictionary/uzenet.h"
#include "platform/rnd.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <cmath>

namespace szótár {

void Betűlapka::mousePressEvent(QMouseEvent* e)
{
    // A tile has no handler until következő_szó sets one, and calling an empty std::function would
    // throw.
    if (lenyomáskor)
        lenyomáskor(*e);
    // An event left unaccepted would go on to the parent, where a press counts as a click on the
    // free tray and lines the tiles up.
    e->accept();
}

void Betűlapka::mouseMoveEvent(QMouseEvent* e)
{
    if (mozgáskor)
        mozgáskor(*e);
    e->accept();
}

void Betűlapka::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

// The child widgets are members that also have a Qt parent. Members are destroyed in reverse order
// of declaration, each child before its parent, so no parent is left to delete one; the order in
// the class must keep this.
frm_kirakó::frm_kirakó(const Szószedet& szószedet)
    : menüsor(this), mnu_fájl(QStringLiteral("&Fájl"), this), ügyfélterület(this), Label_főcím(&ügyfélterület),
      pic_keret(&ügyfélterület), keretbelső(&pic_keret), pic_feladvány(&ügyfélterület), Label_info(&ügyfélterület),
      cmd_ok(&ügyfélterület), játék_(szószedet)
{
    játékablak(*this, kNév, QStringLiteral("Kirakó"), 7215, 4935);

    mnu_fájl_újrakezd = mnu_fájl.addAction(QStringLiteral("&Újrakezd"));
    connect(mnu_fájl_újrakezd, &QAction::triggered, this, &frm_kirakó::újrakezd);
    mnu_fájl_beáll = mnu_fájl.addAction(QStringLiteral("&Beállítások"));
    connect(mnu_fájl_beáll, &QAction::triggered, this, &frm_kirakó::mnu_fájl_beáll_Click);
    mnu_fájl.addSeparator();
    mnu_fájl_kilép = mnu_fájl.addAction(QStringLiteral("&Kilép"));
    connect(mnu_fájl_kilép, &QAction::triggered, this, &frm_kirakó::mnu_fájl_kilép_Click);
    menüsor.addMenu(&mnu_fájl);
    menüsor.setFont(QApplication::font());

    // The title, the tray and the word's strip meet without overlapping.
    windows::place(&Label_főcím, 120, 0, 6975, 480);
    Label_főcím.setAlignment(Qt::AlignCenter);
    windows::place(&pic_keret, 120, 480, 6975, 3480);
    auto első = std::make_unique<Betűlapka>(&keretbelső);
    windows::place(első.get(), 720, 600, 975, 975);
    első->setText(QStringLiteral("A"));
    első->hide();
    Label_betű.push_back(std::move(első));
    windows::place(&pic_feladvány, 120, 3960, 6975, 495);
    windows::place(&Label_info, 120, 4560, 495, 255);
    Label_info.setAlignment(Qt::AlignCenter);
    QFont infobetű(QStringLiteral("Times New Roman"));
    infobetű.setPointSizeF(14.25);
    Label_info.setFont(infobetű);
    windows::place(&cmd_ok, 2280, 4560, 2655, 255);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_kirakó::cmd_ok_Click);
    keretbelső.kattintáskor = [this] { pic_keret_Click(); };

    // Load.
    Module_hasznos::ablak_méretezés(*this, 0.9, szótárprofil());
    ablak_formázás(*this);
    windows::placeMenuBar(this, menüsor, ügyfélterület);
    // The tiles lie inside the tray's edge, so that 0 is its inner edge.
    const int szél = (pic_keret.width() - windows::toPixels(pic_keret.scaleWidth())) / 2;
    // With a box 465 pixels wide and an inner width of 461, szél is 2, and the area shrinks by 2
    // on each side.
    keretbelső.setGeometry(pic_keret.rect().adjusted(szél, szél, -szél, -szél));
    Module_hasznos::szöveg_illesztés(cmd_ok, QString(), szótárprofil());
    // Taken after the window has been scaled: következő_szó resizes tile 0 for every word and has
    // to start each time from this same box.
    lapkaméret_ = Label_betű[0]->size();
    Module_hasznos::szöveg_illesztés(Label_főcím, QStringLiteral("Rakd ki a szót az összekevert betűkből!"),
                                     szótárprofil());
    újrakezd();
}

frm_kirakó::~frm_kirakó() { windows::unload<frm_kirakó_beáll>(); }

frm_kirakó_beáll& frm_kirakó::beállítás()
{
    frm_kirakó_beáll& b = windows::window<frm_kirakó_beáll>();
    b.újrakezdés = [this] { újrakezd(); };
    return b;
}

void frm_kirakó::újrakezd()
{
    // The direction is fixed here for the whole run; another option chosen later counts from the
    // next run on.
    játék_.újrakezd(beállítás().irány());
    Label_betű.resize(1);
    következő_szó();
}

void frm_kirakó::következő_szó()
{
    rnd::randomize();
    // Deletes the last word's extra tiles. Tile 0 stays, because the others take their font from
    // it.
    Label_betű.resize(1);
    Betűlapka& első = *Label_betű[0];
    // With no word to give, only tile 0 is hidden; the clue and the counter keep what they showed.
    if (!játék_.következő()) {
        első.hide();
        return;
    }
    Module_hasznos::szöveg_illesztés(pic_feladvány, játék_.mutatott(), szótárprofil());

    const QStringList betűk = játék_.betűk();
    // The first letter chooses the one size every tile of the word has.
    első.setAlignment(Qt::AlignCenter);
    első.resize(lapkaméret_);
    // value(0) gives an empty string for a word without letters, where indexing would be out of
    // range.
    Module_hasznos::szöveg_illesztés(első, betűk.value(0), szótárprofil());
    első.adjustSize();
    // A little air beside the letter: a width of 40 becomes 42, the height stays.
    első.resize(int(std::lround(első.width() * 1.05)), első.height());
    első.setVisible(!betűk.isEmpty());
    for (qsizetype k = 1; k < betűk.size(); ++k) {
        auto lapka = std::make_unique<Betűlapka>(&keretbelső);
        lapka->setFont(első.font());
        lapka->setAlignment(Qt::AlignCenter);
        lapka->setText(betűk[k]);
        lapka->adjustSize();
        lapka->resize(int(std::lround(lapka->width() * 1.05)), lapka->height());
        Label_betű.push_back(std::move(lapka));
    }
    // The handlers hold an index, which stays right because the list changes its length only when
    // the tiles are made anew, and then this loop runs again.
    for (std::size_t k = 0; k < Label_betű.size(); ++k) {
        Betűlapka& lapka = *Label_betű[k];
        const int i = int(k);
        lapka.lenyomáskor = [this, i](QMouseEvent& e) { Label_betű_MouseDown(i, e); };
        lapka.mozgáskor = [this, i](QMouseEvent& e) { Label_betű_MouseMove(i, e); };
    }
    betűk_szórása();
    Module_hasznos::szöveg_illesztés(Label_info, játék_.számláló(), szótárprofil());
}

void frm_kirakó::betűk_szórása()
{
    // Without letters the list still holds the hidden tile 0, which must not be placed and shown.
    if (játék_.betűk().isEmpty())
        return;
    std::vector<QSize> méretek;
    for (const auto& lapka : Label_betű)
        méretek.push_back(lapka->size());
    // The namespace is needed: the bare name would find this method, which takes no arguments.
    const std::vector<QPoint> helyek = szótár::betűk_szórása(méretek, keretbelső.size());
    for (std::size_t k = 0; k < Label_betű.size(); ++k) {
        Label_betű[k]->move(helyek[k]);
        Label_betű[k]->show();
    }
}

void frm_kirakó::Label_betű_MouseDown(int index, QMouseEvent& e)
{
    // The grab point is measured inside the tile, and the raised tile passes over the others while
    // it is dragged.
    fogás_ = e.position().toPoint();
    Label_betű[std::size_t(index)]->raise();
}

void frm_kirakó::Label_betű_MouseMove(int index, QMouseEvent& e)
{
    if (e.buttons() != Qt::LeftButton)
        return;
    Betűlapka& lapka = *Label_betű[std::size_t(index)];
    const QPoint egér = e.position().toPoint();
    // A tile at 100, grabbed at 10 with the mouse now at 25, is sent to 100 + 25 - 10 = 115. The
    // grab point is then under the mouse again, so fogás_ needs no update.
    lapka.move(húzott_él(lapka.x() + egér.x() - fogás_.x(), keretbelső.width(), lapka.width()),
               húzott_él(lapka.y() + egér.y() - fogás_.y(), keretbelső.height(), lapka.height()));
}

QString frm_kirakó::kirakott_szó()
{
    if (játék_.betűk().isEmpty())
        return QString();
    std::vector<Lapka> lapkák;
    for (const auto& l : Label_betű)
        lapkák.push_back({l->x(), l->y(), double(l->width()), l->text()});
    // sorba_rak changes the places in these copies, and the loop writes them back by index, so the
    // copies must keep the order of Label_betű.
    const QString sor = sorba_rak(lapkák, keretbelső.width());
    for (std::size_t k = 0; k < Label_betű.size(); ++k)
        Label_betű[k]->move(lapkák[k].bal, lapkák[k].fent);
    return sor;
}

void frm_kirakó::pic_keret_Click() { kirakott_szó(); }

void frm_kirakó::cmd_ok_Click()
{
    if (bezárva_)
        return;
    const QString válasz = kirakott_szó();
    if (!játék_.helyes(válasz)) {
        if (!üzenetbeállítás(2000, {QStringLiteral("Ez sajnos nem jó!"), QStringLiteral(" "),
                                    QStringLiteral("Kérlek, próbáld újra!")},
                             this))
            return;
        betűk_szórása();
        return;
    }
    // A false result returns before any member is read; after a true one, bezárva_ tells whether
    // the window was closed while the solution was showing.
    if (!üzenetbeállítás(2000, {játék_.megoldás()}, this) || bezárva_)
        return;
    if (játék_.utolsó())
        bezárás();
    else
        következő_szó();
}

void frm_kirakó::mnu_fájl_beáll_Click() { beállítás().exec(); }

void frm_kirakó::bezárás()
{
    if (bezárva_)
        return;
    // Set before the unload and done(), so that a call coming back from either returns at once.
    bezárva_ = true;
    windows::unload<frm_kirakó_beáll>();
    done(QDialog::Accepted);
}

void frm_kirakó::closeEvent(QCloseEvent* event)
{
    bezárás();
    event->accept();
}

} // namespace szótár
