#pragma once

#include "launcher/maintenance/karbantartas.h"
#include "shared/editor_support/frm_uzenet.h"
#include "shared/windows/single_window.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QTimer>
#include <functional>
#include <vector>

namespace karbantartás_teszt {

using képkészlet::szerkesztő_képadat;

// A record with every field filled, named `név`.
inline szerkesztő_képadat teljes(const QString& név)
{
    szerkesztő_képadat a;
    a.név = név;
    a.tárgyeset = név + QStringLiteral("t");
    a.bólből = név + QStringLiteral("ból");
    a.angolul = QStringLiteral("en-") + név;
    a.szótagolva = név;
    a.meghatározás = QStringLiteral("ez egy ") + név;
    a.igaz = QStringLiteral("A ") + név + QStringLiteral(" igaz.");
    a.hamis = QStringLiteral("A ") + név + QStringLiteral(" hamis.");
    a.kategória = QStringLiteral("tárgy");
    a.kapcsolódó_szavak = QStringLiteral("egy, kettő");
    a.nem_kapcsolódó_szavak = QStringLiteral("három");
    return a;
}

// The editor's set on a temporary drive C: records in the table, their
// description files in c:\ozvel\kepek\.
class KészletTeszt : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        QDir().mkpath(kepek());
        képkészlet::szerkesztő_képtábla.clear();
        képkészlet::szerkesztő_utolsó_index = -1;
    }
    void TearDown() override
    {
        képkészlet::szerkesztő_képtábla.clear();
        képkészlet::szerkesztő_utolsó_index = -1;
        TempDriveTest::TearDown();
    }

    QString kepek() const { return driveC() + QStringLiteral("/ozvel/kepek"); }

    // Appends a record under base name `alap` and writes its description.
    int felvesz(const QString& alap, szerkesztő_képadat adat)
    {
        adat.képútvonal = QStringLiteral("c:\\ozvel\\kepek\\") + alap + QStringLiteral(".wmf");
        adat.leírásútvonal = QStringLiteral("c:\\ozvel\\kepek\\") + alap + QStringLiteral(".wms");
        EXPECT_TRUE(képkészlet::képleírás_írás(adat));
        képkészlet::szerkesztő_képtábla.push_back(adat);
        képkészlet::szerkesztő_utolsó_index = int(képkészlet::szerkesztő_képtábla.size()) - 1;
        return képkészlet::szerkesztő_utolsó_index;
    }
};

// The editor's picture list: entries in list order with their table index,
// and every selection the program made.
struct Lista {
    std::vector<int> indexek;
    int kiválasztott = -1;
    std::vector<int> kiválasztások;
    std::function<void(int)> kiválasztáskor;

    karbantartás::képlista kapcsolat()
    {
        return {[this] { return int(indexek.size()); }, [this](int p) { return indexek.at(std::size_t(p)); },
                [this] { return kiválasztott; },
                [this](int p) {
                    kiválasztott = p;
                    kiválasztások.push_back(p);
                    if (kiválasztáskor)
                        kiválasztáskor(p);
                }};
    }
};

// Answers the launcher's message window as soon as it is up, keeping what
// it said, so code that shows a modal message can run in a test.
class Üzenetek {
public:
    QStringList szövegek;

    Üzenetek()
    {
        figyelő_.setInterval(5);
        QObject::connect(&figyelő_, &QTimer::timeout, [this] {
            if (!windows::isLoaded<indító::frm_üzenet>())
                return;
            indító::frm_üzenet& ablak = windows::window<indító::frm_üzenet>();
            if (!ablak.isVisible())
                return;
            szövegek << ablak.Label_üzenet.text();
            ablak.cmd_ok_Click();
        });
        figyelő_.start();
    }

private:
    QTimer figyelő_;
};

} // namespace karbantartás_teszt
