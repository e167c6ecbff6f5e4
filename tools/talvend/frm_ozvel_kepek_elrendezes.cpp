// The editor's controls: places in twips as designed, captions, fonts,
// colours and the wiring of their events to the handlers.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "shared/windows/geometry.h"

#include <QFont>
#include <QPalette>

namespace talvend {

namespace {

const QColor kOlíva(128, 128, 0);
constexpr double kTervSzélesség = 11505;
constexpr double kTervMagasság = 11490;

void háttér(QWidget& w)
{
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, kOlíva);
    w.setPalette(p);
}

void betű(QWidget& w, double pont)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    w.setFont(f);
}

void gomb(QPushButton& b, QWidget& szülő, const QString& felirat, double l, double t, double w, double h)
{
    b.setParent(&szülő);
    b.setText(felirat);
    b.setAutoDefault(false);
    windows::place(&b, l, t, w, h);
}

void címke(QLabel& c, QWidget& szülő, const QString& felirat, double l, double t, double w = 2200,
           double h = 255)
{
    c.setParent(&szülő);
    c.setText(felirat);
    windows::place(&c, l, t, w, h);
}

void mező(QLineEdit& m, QWidget& szülő, double l, double t, double w)
{
    m.setParent(&szülő);
    betű(m, 9.75);
    windows::place(&m, l, t, w, 375);
}

void keret(QGroupBox& k, QWidget& szülő, const QString& felirat, double l, double t, double w, double h)
{
    k.setParent(&szülő);
    k.setTitle(felirat);
    háttér(k);
    windows::place(&k, l, t, w, h);
}

void jelölő(QCheckBox& j, QWidget& szülő, const QString& felirat, double l, double t, double w)
{
    j.setParent(&szülő);
    j.setText(felirat);
    háttér(j);
    windows::place(&j, l, t, w, 260);
}

} // namespace

void frm_ozvel_képek::vezérlők_elhelyezése()
{
    setWindowTitle(QStringLiteral("Kvarda Programcsalád Képkészlet-szerkesztő"));
    háttér(*this);
    // The design size is the outer size; the frame comes off the client area.
    const QSizeF keret_méret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, kTervSzélesség - keret_méret.width(), kTervMagasság - keret_méret.height(),
                         windows::BorderStyle::fixedDialog);

    // ---- The picture and its fields ----
    keret(frame_kép, *this, QStringLiteral("A kép"), 120, 0, 4935, 10935);
    pic_kép.setParent(&frame_kép);
    windows::place(&pic_kép, 120, 240, 4695, 4695);
    címke(Label1[0], frame_kép, QStringLiteral("A kép &neve:"), 120, 5040, 2100);
    jelölő(chk_képnévátvétel, frame_kép, QStringLiteral("Képnév &átvétele"), 2280, 5040, 2535);
    mező(txt_képnév, frame_kép, 120, 5280, 4695);
    címke(Label1[1], frame_kép, QStringLiteral("&Tárgyeset:"), 120, 5700);
    címke(Label1[2], frame_kép, QStringLiteral("-&ból, -ből:"), 2520, 5700);
    mező(txt_tárgyeset, frame_kép, 120, 5940, 2295);
    mező(txt_bólből, frame_kép, 2520, 5940, 2295);
    címke(Label1[3], frame_kép, QStringLiteral("&Angolul:"), 120, 6360, 1000);
    jelölő(chk_angolátvétel, frame_kép, QStringLiteral("An&gol név átvétele"), 1200, 6360, 2295);
    jelölő(chk_zivera, frame_kép, QStringLiteral("Szótá&r"), 3600, 6360, 1215);
    mező(txt_angolul, frame_kép, 120, 6600, 4695);
    címke(Label_szótagolva, frame_kép, QStringLiteral("&Szótagolva:"), 120, 7020, 4695);
    mező(Txt_szótagolva, frame_kép, 120, 7260, 4695);
    címke(Label2, frame_kép, QStringLiteral("&Meghatározás"), 120, 7680);
    mező(Txt_meghatározás, frame_kép, 120, 7920, 4695);
    címke(Label3, frame_kép,
          QStringLiteral("&Igaz állítás (több állítás esetén ;-vel válassza el a mondatokat):"), 120, 8340, 4695,
          435);
    mező(txt_igaz, frame_kép, 120, 8820, 4695);
    címke(Label4, frame_kép,
          QStringLiteral("&Hamis állítás (több állítás esetén ;-vel válassza el a mondatokat)"), 120, 9240, 4695,
          435);
    mező(txt_hamis, frame_kép, 120, 9720, 4695);
    for (QLabel* c : {&Label3, &Label4})
        c->setWordWrap(true);
    for (QPushButton* b : {&cmd_képetfelvesz, &cmd_képmódosítás, &cmd_képbeillesztésevágólapról})
        betű(*b, 8.25);
    gomb(cmd_képetfelvesz, frame_kép, QStringLiteral("Képet &felvesz"), 120, 10260, 1335, 495);
    gomb(cmd_képmódosítás, frame_kép, QStringLiteral("Képet &módosít"), 1560, 10260, 1335, 495);
    gomb(cmd_képbeillesztésevágólapról, frame_kép, QStringLiteral("Képet &beszúr\na vágólapról"), 3000, 10260,
         1815, 495);

    // ---- The new-picture browser ----
    keret(frame_újfile, *this, QStringLiteral("&Új kép keresése"), 5160, 0, 6255, 3375);
    Drives.setParent(&frame_újfile);
    betű(Drives, 8.25);
    windows::place(&Drives, 120, 240, 6015, 330);
    Dirlist.setParent(&frame_újfile);
    betű(Dirlist, 8.25);
    windows::place(&Dirlist, 120, 720, 2775, 2490);
    címke(Label_filelista, frame_újfile, QStringLiteral("&WMF fájlok a mappában:"), 3000, 720, 2520);
    címke(Label_helymutató, frame_újfile, QStringLiteral("0/0"), 5520, 720, 615, 255);
    Label_helymutató.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Filelist.setParent(&frame_újfile);
    betű(Filelist, 8.25);
    windows::place(&Filelist, 3000, 1080, 3135, 1980);

    // ---- The set's pictures ----
    keret(Frame_sajátképek, *this, QStringLiteral("Saját &képek"), 5160, 3480, 6255, 7455);
    Cmb_képkészlet.setParent(&Frame_sajátképek);
    betű(Cmb_képkészlet.szövegmező, 12);
    betű(Cmb_képkészlet.lista, 12);
    windows::place(&Cmb_képkészlet, 120, 240, 6015, 4935);
    pic_betekintő.setParent(&Frame_sajátképek);
    windows::place(&pic_betekintő, 3840, 2760, 2295, 2295);
    pic_betekintő.Tag = QStringLiteral("1000000");
    pic_betekintő.hide();
    címke(Label_filenév, Frame_sajátképek, QString(), 120, 5280, 6015);
    Label_filenév.setAlignment(Qt::AlignCenter);
    címke(Label_képszám, Frame_sajátképek, QString(), 120, 5520, 6015);
    Label_képszám.setAlignment(Qt::AlignCenter);
    gomb(cmd_biztonsági_mentés, Frame_sajátképek, QStringLiteral("Biztonsági mentés"), 120, 5880, 2895, 375);
    gomb(Command2, Frame_sajátképek, QStringLiteral("Meghatározásnézegető"), 3240, 5880, 2895, 375);
    gomb(cmd_képet_töröl, Frame_sajátképek, QStringLiteral("Képet töröl"), 120, 6360, 1935, 495);
    gomb(cmd_HiányzóAdatKeresése, Frame_sajátképek, QStringLiteral("&Hiányzó adat\nkeresése"), 2160, 6360,
         1935, 495);
    cmd_HiányzóAdatKeresése.setToolTip(QStringLiteral("F2"));
    gomb(Command1, Frame_sajátképek, QStringLiteral("Ellenőr"), 4200, 6360, 1935, 495);

    // A label's access key moves the focus to the box beside it.
    const std::pair<QLabel*, QWidget*> párok[] = {
        {&Label1[0], &txt_képnév},  {&Label1[1], &txt_tárgyeset}, {&Label1[2], &txt_bólből},
        {&Label1[3], &txt_angolul}, {&Label_szótagolva, &Txt_szótagolva}, {&Label2, &Txt_meghatározás},
        {&Label3, &txt_igaz},       {&Label4, &txt_hamis},        {&Label_filelista, &Filelist},
    };
    for (const auto& [c, m] : párok)
        c->setBuddy(m);

    QWidget* sorrend[] = {&txt_képnév, &txt_tárgyeset, &txt_bólből, &txt_angolul, &Txt_szótagolva,
                          &Txt_meghatározás, &txt_igaz, &txt_hamis, &cmd_képetfelvesz, &cmd_képmódosítás,
                          &cmd_képbeillesztésevágólapról, &Cmb_képkészlet, &Drives, &Dirlist, &Filelist,
                          &cmd_képet_töröl, &chk_képnévátvétel, &chk_zivera, &chk_angolátvétel,
                          &cmd_HiányzóAdatKeresése, &Command1, &cmd_biztonsági_mentés, &Command2};
    for (std::size_t i = 1; i < std::size(sorrend); ++i)
        setTabOrder(sorrend[i - 1], sorrend[i]);
}

void frm_ozvel_képek::kapcsolás()
{
    Cmb_képkészlet.kattintás = [this] { Cmb_képkészlet_Click(); };
    Cmb_képkészlet.változás = [this] { Cmb_képkészlet_Change(); };

    connect(&cmd_képmódosítás, &QPushButton::clicked, this, [this] { cmd_képmódosítás_Click(); });
    connect(&cmd_képetfelvesz, &QPushButton::clicked, this, [this] { cmd_képetfelvesz_Click(); });
    connect(&cmd_képet_töröl, &QPushButton::clicked, this, [this] { cmd_képet_töröl_Click(); });
    connect(&cmd_képbeillesztésevágólapról, &QPushButton::clicked, this,
            [this] { cmd_képbeillesztésevágólapról_Click(); });
    connect(&cmd_HiányzóAdatKeresése, &QPushButton::clicked, this, [this] { cmd_HiányzóAdatKeresése_Click(); });
    connect(&cmd_biztonsági_mentés, &QPushButton::clicked, this, [this] { cmd_biztonsági_mentés_Click(); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(&Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(&chk_zivera, &QCheckBox::clicked, this, [this] { chk_zivera_Click(); });

    connect(&Drives, &QComboBox::currentIndexChanged, this, [this] { Drives_Change(); });
    connect(&Dirlist, &QListWidget::itemActivated, this, [this](QListWidgetItem* elem) {
        mappa_beállítás(elem->data(Qt::UserRole).toString());
    });
    connect(&Filelist, &QListWidget::currentRowChanged, this, [this](int sor) {
        if (sor >= 0)
            Filelist_Click();
    });
    connect(&Filelist, &QListWidget::itemDoubleClicked, this, [this] { txt_képnév.setFocus(); });

    connect(&txt_képnév, &QLineEdit::textChanged, this, [this] { txt_képnév_Change(); });
    connect(&Txt_szótagolva, &QLineEdit::textChanged, this, [this] { Txt_szótagolva_Change(); });
    // A typed English name is plain; the missing-data search marks a proposal.
    connect(&txt_angolul, &QLineEdit::textChanged, this, [this] {
        QFont f = txt_angolul.font();
        f.setBold(false);
        f.setItalic(false);
        txt_angolul.setFont(f);
    });

    // Key preview: the window sees every key before the control that has
    // the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

} // namespace talvend
