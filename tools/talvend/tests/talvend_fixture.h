#pragma once

#include "testsupport/szerkeszto_kilepes.h"
#include "tools/talvend/frm_ozvel_kepek.h"
#include "tools/talvend/leiras.h"

// The standalone editor on the shared stand: a set of eight-line
// descriptions, one of them carrying the launcher's later lines.
class TalvendTest : public testsupport::SzerkesztőKilépésTeszt<talvend::frm_ozvel_képek> {
protected:
    // A picture file holding a bitmap of one colour, and its description.
    void kép(int szám, const QStringList& sorok, QRgb szín = qRgb(200, 0, 0))
    {
        képfájl(kepek + QString("/%1.wmf").arg(szám), szín);
        ASSERT_TRUE(textfile::writeLines(kepek + QString("/%1.wms").arg(szám), sorok));
    }

    // Three pictures of eight lines; "kutya" also carries the launcher's
    // lines 9 to 11.
    void alapkészlet()
    {
        kép(1, {"macskát", "macska", "macskából", "cat", "mac-ska", "háziállat", "nyávog", "ugat"},
            qRgb(200, 0, 0));
        kép(2, {"almát", "alma", "almából", "apple", "al-ma", "gyümölcs", "piros", "kék"}, qRgb(0, 200, 0));
        kép(3, {"kutyát", "kutya", "kutyából", "dog", "ku-tya", "állat", "ugat", "repül", "állat", "macska,",
                "felhő"},
            qRgb(0, 0, 200));
    }

    talvend::frm_ozvel_képek& nyitás(QString programmappa = {})
    {
        if (programmappa.isNull())
            programmappa = ozvel;
        return megnyitva(new talvend::frm_ozvel_képek({programmappa, [this] { ++programvégek; }}));
    }

    // Types text key by key, accented letters included.
    static void gépel(QLineEdit& mező, const QString& szöveg)
    {
        mező.setFocus();
        mező.selectAll();
        QTest::keyClick(&mező, Qt::Key_Backspace);
        for (QChar c : szöveg)
            QTest::sendKeyEvent(QTest::Click, &mező, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};
