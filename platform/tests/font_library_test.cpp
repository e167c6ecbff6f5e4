#include "platform/font_library.h"
#include "testsupport/varakozas.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// What a program started with a scope reads: the scope it took, and the
// families Qt lists.
struct Read {
    QString scope;
    QStringList families;
};

Read startedWith(const char* scope, const QString& configuration = {})
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configuration.isEmpty())
        env.insert(QStringLiteral("FONTCONFIG_FILE"), configuration);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(FONT_SCOPE_PROBE_PATH), {QString::fromLatin1(scope)});
    if (!probe.waitForFinished(testsupport::eseményHatárMs) || probe.exitCode() != 0)
        return {};
    QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    return {lines.takeFirst(), lines};
}

// A name Qt lists whatever fonts there are.
bool generic(const QString& listed)
{
    return listed == QStringLiteral("Sans Serif") || listed == QStringLiteral("Serif")
           || listed == QStringLiteral("Monospace");
}

// A family the family's scope reads: one of its names, a face of one under
// a longer name (DejaVu Sans Condensed), or a name Qt gives itself.
bool theFamilys(const QString& listed)
{
    if (generic(listed))
        return true;
    const QStringList own = form::familyFontFamilies();
    return std::any_of(own.begin(), own.end(), [&](const QString& name) { return listed.startsWith(name); });
}

} // namespace

// A configuration of the machine's own, with `rules` after its usual ones.
QString machineConfiguration(const QTemporaryDir& dir, const QByteArray& rules)
{
    const QString configuration = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<?xml version=\"1.0\"?><fontconfig>"
               "<include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>"
               + rules + "</fontconfig>");
    return configuration;
}

// However many fonts the machine has (a desktop with the Noto family has
// thousands), a program of the family reads its own, and a program in
// which the user chooses a font reads them all. Whatever the machine's
// configuration accepts stays out of the family's scope too: a font
// package's rule that accepts its font by name (Terminus's, which Fluxbox
// brings) wins over every rule that rejects fonts.
TEST(FontLibrary, AProgramReadsTheFamilysFontsOrTheMachinesAsItsScopeSays)
{
    const Read machine = startedWith("machine");
    EXPECT_EQ(machine.scope, QStringLiteral("machine"));
    const auto other = std::find_if(machine.families.begin(), machine.families.end(),
                                    [](const QString& f) { return !theFamilys(f); });
    if (other == machine.families.end())
        GTEST_SKIP() << "the machine has no font but the family's";
    // Qt adds the foundry to a name that more than one has made.
    const QByteArray accepted = other->section(QStringLiteral(" ["), 0, 0).toHtmlEscaped().toUtf8();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* machine;
        QByteArray rules;
    } machines[] = {
        {"the machine's own rules", {}},
        {"a font accepted by name",
         "<selectfont><acceptfont><pattern><patelt name=\"family\"><string>" + accepted
             + "</string></patelt></pattern></acceptfont></selectfont>"},
    };
    for (const auto& c : machines) {
        SCOPED_TRACE(c.machine);
        const Read family = startedWith("family", c.rules.isEmpty() ? QString() : machineConfiguration(dir, c.rules));
        EXPECT_EQ(family.scope, QStringLiteral("family"));
        EXPECT_TRUE(family.families.contains(QStringLiteral("Liberation Sans")));
        EXPECT_TRUE(family.families.contains(QStringLiteral("Liberation Serif")));
        for (const QString& listed : family.families)
            EXPECT_TRUE(theFamilys(listed)) << qPrintable(listed) << " is read too";
        EXPECT_GE(machine.families.size(), family.families.size());
        for (const QString& listed : family.families)
            EXPECT_TRUE(machine.families.contains(listed)) << qPrintable(listed);
    }
}

// A machine without the Liberation fonts would leave the family's scope
// with no font for the windows' text: the machine's fonts are read then.
TEST(FontLibrary, WithoutTheLiberationFontsEveryInstalledFontIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString configuration =
        machineConfiguration(dir, "<selectfont><rejectfont><glob>*Liberation*</glob></rejectfont></selectfont>");
    ASSERT_FALSE(configuration.isEmpty());

    const Read read = startedWith("family", configuration);
    EXPECT_EQ(read.scope, QStringLiteral("machine"));
    EXPECT_FALSE(read.families.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(std::any_of(read.families.begin(), read.families.end(), [](const QString& f) { return !generic(f); }))
        << "no font to draw with: " << qPrintable(read.families.join(u','));
}
