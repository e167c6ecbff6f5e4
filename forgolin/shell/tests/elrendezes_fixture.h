#pragma once

#include "forgolin_fixture.h"

#include "forgolin/shell/global.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "testsupport/data_roots.h"
#include "testsupport/layout_guard.h"

// Every window of the second collection as a child meets it on the screen
// it was drawn for, with the family's fonts and the starter pictures read
// the collection's way: no text cut, no control under another, but for the
// overlaps a game means to have.
class ForgolinElrendezes : public ForgolinTest {
protected:
    void SetUp() override
    {
        forgolin::Indulás().gyűjtemény_beállítás();
        ForgolinTest::SetUp();
        ASSERT_EQ(testsupport::useFamilyFonts(), "");
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő,
                                         Module_hasznos::Olvasásmód::második());
        windows::setScreenTwips(QSizeF(1280, 1024) * 15);
        windows::setPanelTwips(QSizeF(0, 40 * 15));
    }
    void TearDown() override
    {
        windows::setScreenTwips(QSizeF());
        windows::setPanelTwips(QSizeF());
        ForgolinTest::TearDown();
    }
};
