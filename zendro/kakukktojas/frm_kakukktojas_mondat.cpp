// The sentence phase of "Kakukktojás": after the right odd picture, the
// child completes "Minden képen egy … rajzát látjuk, csak a(z) NAME …." with
// the names of the two categories.
#include "zendro/kakukktojas/frm_kakukktojas.h"

#include "shared/audio/hang.h"
#include "shared/gamekit/huzas.h"
#include "shared/gamekit/inditas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"
#include "zendro/kakukktojas/kakukktojas.h"

#include <QKeyEvent>
#include <QPainter>

namespace zendro {

namespace {

// Gap between two category boxes, in the units of windows::Twips.
constexpr double kKöz = 60;

// The Tag of a picture box holds its picture's index in the database; -1 stands for a box without
// one, since 0 is a real index.
int mondatKépe(const windows::PictureBox& doboz) { return doboz.Tag.isValid() ? doboz.Tag.toInt() : -1; }

} // namespace

QPixmap frm_kakukktojás::húzóikon()
{
    // A name card: a white card with an edge and three lines of writing.
    QPixmap ikon(32, 24);
    ikon.fill(Qt::transparent);
    QPainter p(&ikon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, 30, 22), 4, 4);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    // The lines lie at heights 7, 12 and 17; the last ends at 18 instead of 26, like the short
    // last line of a paragraph.
    for (int sor = 0; sor < 3; ++sor)
        p.drawLine(QPointF(6, 7 + 5 * sor), QPointF(sor == 2 ? 18 : 26, 7 + 5 * sor));
    return ikon;
}

// Turns the solved circle into the sentence panel. It takes the pictures from the Tags of the
// circle's boxes and the names from the two category fields, so it must run while these still
// belong to the same task. The names are drawn before any control is touched, so the early exit
// leaves the layout as it was.
void frm_kakukktojás::mondatkiegészítés_indítása()
{
    const int m = windows::window<frm_kakukktojás_beáll>().beállítások.válaszlehetőségek_száma;
    const std::optional<QStringList> nevek = kakukk::kategórianevek(m, kakukktojás_kategória_, közös_kategória_);
    if (!nevek) {
        // Too few categories to offer: the right odd picture solves the task
        // as in the short course.
        játékkészlet::nincs_feladat(
            QStringLiteral("Nincs elég kategória a mondat kiegészítéséhez. Változtass a beállításokon!"));
        feladat_megoldva();
        return;
    }

    Module_hasznos::szöveg_illesztés(Label_feladat, QStringLiteral("Egészítsd ki a mondatot!"));
    const int kakukk_kép = mondatKépe(Pic_kakukktojás);
    kép(Pic_megoldott_kakukktojás, kakukk_kép);

    // The category boxes, with gaps, as high together as the big picture.
    const windows::Twips nagy = windows::placeOf(&Pic_megoldott_kakukktojás);
    windows::Twips első = windows::placeOf(Pic_kategórianév[0].get());
    // The boxes keep the same distance from the right edge as the big picture has from the left
    // one: in a panel 9000 wide, with nagy.left 200 and boxes 2000 wide, they start at 6800.
    első.left = Pic_mondatösszerakás.scaleWidth() - első.width - nagy.left;
    első.top = nagy.top;
    // m boxes and m - 1 gaps fill the height of the big picture. With m = 5 and a height of 2640
    // the gaps take 240, which leaves 480 for each box.
    első.height = (nagy.height - (m * kKöz - kKöz)) / m;
    for (int i = 0; i < m; ++i) {
        // Boxes from earlier tasks are used again; only a newly made one has to be registered for
        // dragging.
        if (i >= int(Pic_kategórianév.size())) {
            Pic_kategórianév.emplace_back(új_doboz(&Pic_mondatösszerakás, *Pic_kategórianév[0]));
            vonszoló_.húzható(Pic_kategórianév.back().get(), húzóikon());
        }
        windows::PictureBox& doboz = *Pic_kategórianév[std::size_t(i)];
        windows::Twips t = első;
        if (i > 0) {
            const windows::Twips előző = windows::placeOf(Pic_kategórianév[std::size_t(i - 1)].get());
            t.top = előző.top + előző.height + kKöz;
        }
        windows::place(&doboz, t);
        doboz.show();
        Module_hasznos::szöveg_illesztés(doboz, (*nevek)[i]);
    }

    // The other pictures of the circle in a row under the big one; with
    // eight or nine of them the gap is negative and they overlap.
    const int q = int(Pic_feladvány.size()) - 1;
    // Drops the row of the previous task down to its first box, which serves as the pattern for
    // size and place. That box must already exist, as the next line dereferences it.
    Pic_nemkakukktojás.resize(1);
    const windows::Twips minta = windows::placeOf(Pic_nemkakukktojás[0].get());
    const double d = kakukk::kerekítés(első.width + első.left - nagy.left);
    // The row runs from the left edge of the big picture to the right edge of the category boxes.
    // With d = 7000 and pictures 1200 wide, five of them leave gaps of 250, while eight need 9600
    // and get a gap of -371. A single picture has no gap, and the test avoids dividing by zero.
    const double köz = q > 1 ? kakukk::kerekítés(kakukk::kerekítés(d - q * minta.width) / (q - 1)) : 0;
    std::vector<int> többiek;
    for (const auto& slot : Pic_feladvány)
        if (mondatKépe(*slot) != kakukk_kép)
            többiek.push_back(mondatKépe(*slot));
    for (int i = 0; i < q; ++i) {
        if (i > 0) {
            const windows::Twips előző = windows::placeOf(Pic_nemkakukktojás[std::size_t(i - 1)].get());
            Pic_nemkakukktojás.emplace_back(új_doboz(&Pic_mondatösszerakás, *Pic_nemkakukktojás[0]));
            windows::place(Pic_nemkakukktojás.back().get(), előző.left + előző.width + köz, előző.top, minta.width,
                           minta.height);
            Pic_nemkakukktojás.back()->show();
        }
        windows::PictureBox& doboz = *Pic_nemkakukktojás[std::size_t(i)];
        doboz.clearPicture();
        doboz.Cls();
        if (i < int(többiek.size()))
            kép(doboz, többiek[std::size_t(i)]);
    }

    // The sentence: "csak a(z) NAME " fitted into its right-aligned label,
    // the other parts in its font, the blanks after their parts.
    const QString név = Module_hasznos::képadatbázis[std::size_t(kakukk_kép)][Module_hasznos::mező_név];
    Module_hasznos::szöveg_illesztés(Label_mondatrész[2], QStringLiteral("csak ") + kakukk::névelő(név) + név
                                                              + QStringLiteral(" "));
    const QFont betű = Label_mondatrész[2].font();
    // Part 2 is left out because its fitted font is the measure for the others; it has to be
    // fitted before this loop.
    for (std::size_t i : {0u, 1u, 3u}) {
        QLabel& l = Label_mondatrész[i];
        l.setFont(betű);
        const windows::TextSize méret = windows::measurer().measure(betű, betű.pointSize(), l.text());
        const windows::Twips t = windows::placeOf(&l);
        windows::place(&l, t.left, t.top, méret.width, méret.height);
    }
    const auto jobbszél = [](const QWidget& w) {
        const windows::Twips t = windows::placeOf(&w);
        return t.left + t.width;
    };
    const auto balra = [](QWidget& w, double bal) {
        windows::Twips t = windows::placeOf(&w);
        t.left = bal;
        windows::place(&w, t);
    };
    // The order matters, as each step reads a place set before it: part 2 moves under part 0, the
    // second blank goes to the new right edge of part 2, and part 3 follows that blank.
    balra(Pic_hiányzószó[0], jobbszél(Label_mondatrész[0]));
    balra(Label_mondatrész[2], windows::placeOf(&Label_mondatrész[0]).left);
    balra(Pic_hiányzószó[1], jobbszél(Label_mondatrész[2]));
    balra(Label_mondatrész[3], jobbszél(Pic_hiányzószó[1]));

    // The index has counted slots of the circle; from here on it counts category boxes, so the old
    // value would select an unrelated box.
    kijelölt_index_ = -1;
    pic_kakukktojásválasztó.hide();
    const windows::Twips kör = windows::placeOf(&pic_kakukktojásválasztó);
    windows::Twips t = windows::placeOf(&Pic_mondatösszerakás);
    t.left = kör.left;
    t.top = kör.top;
    windows::place(&Pic_mondatösszerakás, t);
    // Showing the panel is also what switches the phase, since mondatfázis() looks at its
    // visibility. The default button moves along with it, so that Enter checks the sentence.
    Pic_mondatösszerakás.show();
    cmd_kész.setDefault(false);
    Cmd_kész_a_mondatösszerakás.setDefault(true);
    // An empty Tag marks a blank as free; dropping and clicking both go by it.
    for (auto& h : Pic_hiányzószó)
        h.Tag = QString();
}

void frm_kakukktojás::visszatétel(const QString& szó)
{
    // The names of one draw differ from each other, so the first match is the box the word came
    // from.
    for (auto& doboz : Pic_kategórianév)
        if (doboz->Tag.toString() == szó) {
            doboz->show();
            return;
        }
}

void frm_kakukktojás::hiányzó_ürítése(int i)
{
    // Clears the drawn name and the Tag together. The box of the name stays hidden here; bringing
    // it back is the caller's part.
    windows::PictureBox& h = Pic_hiányzószó[std::size_t(i)];
    h.Cls();
    h.Tag = QString();
}

int frm_kakukktojás::kategória_indexe(const QWidget* w) const
{
    for (std::size_t i = 0; i < Pic_kategórianév.size(); ++i)
        if (Pic_kategórianév[i].get() == w)
            return int(i);
    return -1;
}

void frm_kakukktojás::Pic_hiányzószó_DragDrop(int Index, QWidget* forrás)
{
    const int k = kategória_indexe(forrás);
    // Anything but a category box is refused, and so is a drop outside the sentence phase.
    if (k < 0 || !mondatfázis())
        return;
    kijelölés_törlése();
    windows::PictureBox& hiányzó = Pic_hiányzószó[std::size_t(Index)];
    const QString volt = hiányzó.Tag.toString();
    // A filled blank gives its old name back first, so a drop replaces the name and no word is
    // lost.
    if (!volt.isEmpty())
        for (auto& doboz : Pic_kategórianév)
            if (doboz->Tag.toString() == volt)
                doboz->show();
    windows::PictureBox& doboz = *Pic_kategórianév[std::size_t(k)];
    Module_hasznos::szöveg_illesztés(hiányzó, doboz.Tag.toString());
    doboz.hide();
    // The selected box may be the one just hidden. From -1 the next Down starts at the first box
    // and the next Up at the last.
    kijelölt_index_ = -1;
    játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
}

void frm_kakukktojás::Pic_hiányzószó_Click(int Index)
{
    const QString szó = Pic_hiányzószó[std::size_t(Index)].Tag.toString();
    if (szó.isEmpty())
        return;
    visszatétel(szó);
    hiányzó_ürítése(Index);
}

void frm_kakukktojás::Cmd_kész_a_mondatösszerakás_Click()
{
    // The order counts: the first blank takes the shared category, the second that of the odd
    // picture. A wrong answer only sounds and leaves both blanks filled, so the child can correct
    // it.
    if (!kakukk::mondat_helyes(Pic_hiányzószó[0].Tag.toString(), Pic_hiányzószó[1].Tag.toString(),
                               közös_kategória_, kakukktojás_kategória_)) {
        Module_hasznos::hibahang_lejátszás();
        return;
    }
    feladat_megoldva();
}

bool frm_kakukktojás::mondat_billentyű(int billentyű)
{
    switch (billentyű) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With every name in a blank no box is left to select: the step
        // ends empty-handed after one round, and the key only sounds.
        kijelölt_index_ =
            kakukk::lépés(kijelölt_index_, láthatók(Pic_kategórianév), billentyű == Qt::Key_Down ? 1 : -1);
        játékkészlet::hatáshang(QStringLiteral("adbildep.wav"));
        kijelölés_rajzolása();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Left:
        // Right fills the first blank and Left the second, by the same path as a drop with the
        // mouse. Without a selection the key does nothing but still counts as handled.
        if (kijelölt_index_ >= 0 && kijelölt_index_ < int(Pic_kategórianév.size()))
            Pic_hiányzószó_DragDrop(billentyű == Qt::Key_Right ? 0 : 1,
                                    Pic_kategórianév[std::size_t(kijelölt_index_)].get());
        return true;
    case Qt::Key_Escape:
        // Both blanks are emptied, so all boxes can be shown without looking up which word came
        // from where.
        for (int i = 0; i < 2; ++i)
            hiányzó_ürítése(i);
        for (auto& doboz : Pic_kategórianév)
            doboz->show();
        játékkészlet::hatáshang(QStringLiteral("Drums021.wav"));
        kijelölés_rajzolása();
        return true;
    case Qt::Key_Space:
        kijelölés_rajzolása();
        return true;
    default:
        return false;
    }
}

} // namespace zendro
