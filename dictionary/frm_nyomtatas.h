#pragma once

#include "dictionary/nyomtatasi_kepek.h"
#include "dictionary/szoszedet.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QPrinter>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <functional>
#include <optional>

class QPrinter;

namespace szótár {

// The installed printers' names; tests put their own list here.
inline std::function<QStringList()> nyomtatólista;
// Where the "PDF fájl" entry prints: the file the user chooses, none when
// cancelled. Tests put their own choice here.
inline std::function<std::optional<QString>()> pdf_fájlválasztó;
// The file a PDF print goes into: a name chosen without ".pdf" (in any
// case) gets it, as file dialogs add their filter's extension.
QString pdf_fájlnév(const QString& választott);

// "Szószedet nyomtatása": the printer, the print type, the font and the
// list's columns and orientation, a preview, and the print itself. The
// choices are remembered after printing.
class frm_nyomtatás : public QDialog {
public:
    explicit frm_nyomtatás(const Szószedet& párok);

    static inline const QString kNév = QStringLiteral("frm_nyomtatás");
    // Offered when no printer is installed: prints into a file.
    static inline const QString kPdfFájl = QStringLiteral("PDF fájl");
    static inline const QString kTNRCE = QStringLiteral("Times New Roman CE");

    QLabel Label1;
    QComboBox list_nyomtatók;
    QGroupBox Frame1;
    std::array<QRadioButton, 3> Option_nyomtatástípus;
    QGroupBox Frame_szószedetbeállítás;
    QLabel Label2;
    QLabel Label_hasábszám;
    QSpinBox UpDown_hasábszám;
    QLabel Label4;
    QLabel Label_betűméret;
    QSpinBox UpDown_betűméret;
    QCheckBox Check_félkövér;
    QCheckBox Check_dőlt;
    QLabel Label3;
    QComboBox list_betűtípus;
    QGroupBox Frame2;
    std::array<QRadioButton, 2> Option_tájolás;
    std::array<windows::PictureBox, 2> Picture1;
    QPushButton cmd_nyomtat;
    QPushButton cmd_mégsem;
    std::array<QLabel, 2> Label5;
    std::array<windows::PictureBox, 2> pic_minta;
    // Says when a saved printer or font is not there any more.
    QLabel Label_hiány;

    void list_nyomtatók_Click();
    void minta_rajzolás();
    void cmd_nyomtat_Click();
    void cmd_mégsem_Click();

    // The font as chosen in the dialog.
    nyomtatás::Betű betű() const;
    // The pages the chosen print type puts on this printer, which it turns
    // to the orientation they need.
    nyomtatás::Nyomat nyomtatandó(QPrinter& nyomtató) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmd_mégsem_Click(); }

private:
    void előkészítés();
    void érték_kiírása(QLabel& címke, int érték);
    void nyomtatók_betöltés();
    void betűtípusok_betöltés();
    void nyomtatási_beállítások_betöltés();
    void nyomtatási_beállítások_mentés();
    bool nyomtató_beállítása(QPrinter& nyomtató);

    const Szószedet& párok_;
};

} // namespace szótár
