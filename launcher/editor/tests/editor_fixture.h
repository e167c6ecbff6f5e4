#pragma once

#include "launcher/editor/frm_ozvel_kepek.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"
#include "testsupport/szerkeszto_kilepes.h"

// The launcher's editor on the shared stand: a set of eleven-line
// descriptions, and a window that stands for the launcher.
class EditorTest : public testsupport::SzerkesztőKilépésTeszt<frm_ozvel_képek> {
protected:
    struct Kép {
        int szám;
        QString név;
        QString kategória;
        QRgb szín;
    };

    // A picture file holding a bitmap of one colour, and its description.
    void kép(const Kép& k, const QStringList& továbbiSorok = {})
    {
        képfájl(kepek + QString("/%1.wmf").arg(k.szám), k.szín);
        QStringList sorok{k.név + "t", k.név, k.név + "ból", "", "", "", "", "", k.kategória, "", ""};
        for (int i = 0; i < továbbiSorok.size() && i < sorok.size(); ++i)
            if (!továbbiSorok[i].isNull())
                sorok[i] = továbbiSorok[i];
        ASSERT_TRUE(textfile::writeLines(kepek + QString("/%1.wms").arg(k.szám), sorok));
    }

    // Description lines past the name with every field filled but the two
    // given, which may be empty (for `kép`'s further lines).
    static QStringList kitöltve(const QString& szótagolva, const QString& angol)
    {
        return QStringList{QString(), QString(), QString(), angol,     szótagolva, "definíció",
                           "igaz",    "hamis",   QString(), "rokon", "idegen"};
    }

    // The standard set: five pictures in two categories.
    void alapkészlet()
    {
        kép({1, "macska", "állat", qRgb(200, 0, 0)});
        kép({2, "alma", "gyümölcs", qRgb(0, 200, 0)});
        kép({3, "madár", "állat", qRgb(0, 0, 200)});
        kép({4, "körte", "gyümölcs", qRgb(200, 200, 0)});
        kép({5, "kutya", "állat", qRgb(0, 200, 200)});
    }

    frm_ozvel_képek& nyitás(QString programmappa = {})
    {
        if (programmappa.isNull())
            programmappa = ozvel;
        return megnyitva(new frm_ozvel_képek({programmappa, [this] { ++programvégek; }, &indító}));
    }

    // Types text key by key, accented letters included (QTest::keyClicks
    // knows only ASCII).
    static void billentyűk(QWidget& mező, const QString& szöveg)
    {
        for (QChar c : szöveg)
            QTest::sendKeyEvent(QTest::Click, &mező, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Replaces a box's text by typing over it, as the user does: the first
    // letter replaces the selected old text.
    static void gépel(QLineEdit& mező, const QString& szöveg)
    {
        mező.setFocus();
        mező.selectAll();
        if (szöveg.isEmpty())
            QTest::keyClick(&mező, Qt::Key_Backspace);
        billentyűk(mező, szöveg);
    }

    QWidget indító;   // stands for the launcher window, hidden while the editor is open
};
