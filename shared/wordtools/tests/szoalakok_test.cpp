#include "shared/wordtools/szoalakok.h"
#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

using szóalakok::Eredmény;

TEST(Szóalakok, ProposalsFollowTheEndOfTheNameAndItsLastVowel)
{
    struct Eset {
        const char* név;
        const char* tárgyeset;
        const char* bólből;
    } esetek[] = {
        {"alma", "almát", "almából"},       {"körte", "körtét", "körtéből"},
        {"kép", "képet", "képből"},         {"kés", "kést", "késből"},
        {"szék", "széket", "székből"},      {"ház", "házot", "házból"},
        {"ing", "ingat", "ingből"},         {"pénz", "pénzet", "pénzből"},
        {"autó", "autót", "autóból"},       {"cipő", "cipőt", "cipőből"},
        {"kávé", "kávét", "kávéből"},       {"sajt", "sajtot", "sajtból"},
        {"kulcs", "kulcsat", "kulcsból"},   {"gyümölcs", "gyümölcsöt", "gyümölcsből"},
        {"sárkány", "sárkányt", "sárkányból"}, {"papagáj", "papagájt", "papagájból"},
        {"király", "királyot", "királyból"}, {"főtt étel", "főtt ételt", "főtt ételből"},
        {"Alma", "Almát", "Almából"},       {"a", "át", "ából"},
        // every linking vowel of the table
        {"tök", "tököt", "tökből"},         {"fűz", "fűzet", "fűzből"},
        {"kosz", "koszt", "koszból"},       {"rúd", "rúdat", "rúdból"},
        {"víz", "vízat", "vízből"},         {"kő", "kőt", "kőből"},
        {"tőzeg", "tőzeget", "tőzegből"},   {"bőr", "bőrt", "bőrből"},
    };
    for (const auto& [név, tárgyeset, bólből] : esetek) {
        const auto alakok = szóalakok::képzés(QString::fromUtf8(név));
        EXPECT_EQ(alakok.eredmény, Eredmény::Képzett) << név;
        EXPECT_EQ(alakok.tárgyeset, QString::fromUtf8(tárgyeset)) << név;
        EXPECT_EQ(alakok.bólből, QString::fromUtf8(bólből)) << név;
    }
}

TEST(Szóalakok, NamesWithoutALowerCaseVowelDeriveNothing)
{
    EXPECT_EQ(szóalakok::képzés("").eredmény, Eredmény::Üres);
    for (const char* név : {"ALMA", "k", "KÖRTE", "xyz 12"})
        EXPECT_EQ(szóalakok::képzés(QString::fromUtf8(név)).eredmény, Eredmény::NincsMagánhangzó) << név;
    EXPECT_FALSE(szóalakok::magánhangzó(QChar(u'Á')));
    for (const QChar c : QString::fromUtf8("aáeéiíoóöőuúüű"))
        EXPECT_TRUE(szóalakok::magánhangzó(c));
}
