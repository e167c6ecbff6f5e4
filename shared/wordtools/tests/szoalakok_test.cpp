/*
 * Pins the word forms that képzés proposes for a name: the accusative, the ból/ből form and the
 * result code. One test runs a table of names that yield forms; the other covers names that yield
 * none, and the vowel check itself.
 */
#include "shared/wordtools/szoalakok.h"
#include "shared/wordtools/tests/szoalakok_esetek.h"
#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using szóalakok::Eredmény;

TEST(Szóalakok, ProposalsFollowTheEndOfTheNameAndItsLastVowel)
{
    // Every linking vowel of the table, beyond the shared examples.
    const SzóalakEset továbbiak[] = {
        {"tök", "tököt", "tökből"},       {"fűz", "fűzet", "fűzből"},
        {"kosz", "koszt", "koszból"},     {"rúd", "rúdat", "rúdból"},
        {"víz", "vízat", "vízből"},       {"kő", "kőt", "kőből"},
        {"tőzeg", "tőzeget", "tőzegből"}, {"bőr", "bőrt", "bőrből"},
    };
    std::vector<SzóalakEset> esetek(std::begin(kSzóalakEsetek), std::end(kSzóalakEsetek));
    esetek.insert(esetek.end(), std::begin(továbbiak), std::end(továbbiak));
    // The two endings are checked separately, as they need not agree: "víz" is expected with a
    // back linking vowel in "vízat" yet with the front "ből" in "vízből".
    for (const auto& [név, tárgyeset, bólből] : esetek) {
        const auto alakok = szóalakok::képzés(QString::fromUtf8(név));
        EXPECT_EQ(alakok.eredmény, Eredmény::Képzett) << név;
        EXPECT_EQ(alakok.tárgyeset, QString::fromUtf8(tárgyeset)) << név;
        EXPECT_EQ(alakok.bólből, QString::fromUtf8(bólből)) << név;
    }
}

TEST(Szóalakok, NamesWithoutALowerCaseVowelDeriveNothing)
{
    // The empty name has a result of its own, apart from that of a name without a vowel.
    EXPECT_EQ(szóalakok::képzés("").eredmény, Eredmény::Üres);
    for (const char* név : {"ALMA", "k", "KÖRTE", "xyz 12"})
        EXPECT_EQ(szóalakok::képzés(QString::fromUtf8(név)).eredmény, Eredmény::NincsMagánhangzó) << név;
    EXPECT_FALSE(szóalakok::magánhangzó(QChar(u'Á')));
    for (const QChar c : QString::fromUtf8("aáeéiíoóöőuúüű"))
        EXPECT_TRUE(szóalakok::magánhangzó(c));
}
