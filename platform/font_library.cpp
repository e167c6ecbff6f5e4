#include "platform/font_library.h"

#include <QByteArray>
#include <QList>
#include <QFile>
#include <QString>
#include <dlfcn.h>
#include <type_traits>

namespace form {

QStringList familyFontFamilies()
{
    return {// What the windows name, drawn where a machine has them.
            QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman CE"),
            // What stands in for them, and for the well-known families a
            // picture may name (Arial, Courier New).
            QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono"),
            // The letters and signs the Liberation fonts lack.
            QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")};
}

namespace {

// The library's calls, found in the process: Qt has loaded the library
// where it draws with it, and a program without it keeps Qt's own way; the
// build needs no headers of it.
struct FcConfig;
struct FcPattern;
struct FcObjectSet;
struct FcFontSet {
    int nfont;
    int sfont;
    FcPattern** fonts;
};

struct Library {
    FcConfig* (*initLoadConfig)() = nullptr;
    int (*buildFonts)(FcConfig*) = nullptr;
    FcFontSet* (*configFonts)(FcConfig*, int) = nullptr;
    int (*setRescanInterval)(FcConfig*, int) = nullptr;
    int (*setCurrent)(FcConfig*) = nullptr;
    void (*destroyConfig)(FcConfig*) = nullptr;
    int (*init)() = nullptr;
    FcPattern* (*createPattern)() = nullptr;
    int (*addString)(FcPattern*, const char*, const unsigned char*) = nullptr;
    int (*getString)(const FcPattern*, const char*, int, unsigned char**) = nullptr;
    void (*destroyPattern)(FcPattern*) = nullptr;
    FcObjectSet* (*createObjectSet)() = nullptr;
    int (*addObject)(FcObjectSet*, const char*) = nullptr;
    void (*destroyObjectSet)(FcObjectSet*) = nullptr;
    FcFontSet* (*list)(FcConfig*, FcPattern*, FcObjectSet*) = nullptr;
    void (*destroyFontSet)(FcFontSet*) = nullptr;
    int (*substitute)(FcConfig*, FcPattern*, int) = nullptr;
    void (*defaultSubstitute)(FcPattern*) = nullptr;
    FcPattern* (*match)(FcConfig*, FcPattern*, int*) = nullptr;

    static const Library& inProcess()
    {
        static const Library library;
        return library;
    }

    bool canList() const
    {
        return createPattern && addString && getString && destroyPattern && createObjectSet && addObject
               && destroyObjectSet && list && destroyFontSet;
    }

    bool canLoad() const
    {
        return canList() && initLoadConfig && buildFonts && configFonts && setRescanInterval && setCurrent
               && destroyConfig && init;
    }

    bool canMatch() const { return createPattern && addString && getString && destroyPattern && substitute
                                   && defaultSubstitute && match; }

    // The values of `object` of every font of `family` in `config` (the
    // process's own where none).
    QList<QByteArray> listed(FcConfig* config, const QString& family, const char* object) const
    {
        QList<QByteArray> values;
        if (!canList())
            return values;
        FcPattern* pattern = createPattern();
        FcObjectSet* objects = createObjectSet();
        const QByteArray name = family.toUtf8();
        if (pattern && objects && addString(pattern, "family", reinterpret_cast<const unsigned char*>(name.constData()))
            && addObject(objects, object)) {
            if (FcFontSet* fonts = list(config, pattern, objects)) {
                for (int i = 0; i < fonts->nfont; ++i) {
                    unsigned char* value = nullptr;
                    if (getString(fonts->fonts[i], object, 0, &value) == 0 && value)
                        values.append(QByteArray(reinterpret_cast<const char*>(value)));
                }
                destroyFontSet(fonts);
            }
        }
        if (objects)
            destroyObjectSet(objects);
        if (pattern)
            destroyPattern(pattern);
        return values;
    }

private:
    Library()
    {
        const auto find = [](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(RTLD_DEFAULT, name));
        };
        find(initLoadConfig, "FcInitLoadConfig");
        find(buildFonts, "FcConfigBuildFonts");
        find(configFonts, "FcConfigGetFonts");
        find(setRescanInterval, "FcConfigSetRescanInterval");
        find(setCurrent, "FcConfigSetCurrent");
        find(destroyConfig, "FcConfigDestroy");
        find(init, "FcInit");
        find(createPattern, "FcPatternCreate");
        find(addString, "FcPatternAddString");
        find(getString, "FcPatternGetString");
        find(destroyPattern, "FcPatternDestroy");
        find(createObjectSet, "FcObjectSetCreate");
        find(addObject, "FcObjectSetAdd");
        find(destroyObjectSet, "FcObjectSetDestroy");
        find(list, "FcFontList");
        find(destroyFontSet, "FcFontSetDestroy");
        find(substitute, "FcConfigSubstitute");
        find(defaultSubstitute, "FcDefaultSubstitute");
        find(match, "FcFontMatch");
    }
};

// A family name as the library compares them: letter case and blanks aside.
QString comparable(QString family)
{
    family.remove(u' ');
    return family.toCaseFolded();
}

// Leaves in `config`'s installed fonts only those with a name among the
// family's. Done on the fonts read, not with the library's own rules for
// turning fonts away: a rule of the machine's that accepts a font (a
// bitmap font's package accepts it by name, past the rules against bitmap
// fonts) wins over any rule that rejects it, so the machine could bring in
// whatever it accepts.
void keepTheFamilys(const Library& library, FcConfig* config)
{
    constexpr int kSystemFonts = 0; // FcSetSystem
    FcFontSet* installed = library.configFonts(config, kSystemFonts);
    if (!installed)
        return;
    QStringList wanted;
    for (const QString& family : familyFontFamilies())
        wanted.append(comparable(family));
    const auto ofTheFamily = [&](FcPattern* font) {
        unsigned char* name = nullptr;
        // A font has a name in each of its languages, or a face's longer
        // one (DejaVu Sans Condensed) beside its family's.
        for (int i = 0; library.getString(font, "family", i, &name) == 0 && name; ++i)
            if (wanted.contains(comparable(QString::fromUtf8(reinterpret_cast<const char*>(name)))))
                return true;
        return false;
    };
    // The set is the library's public structure, which owns a reference to
    // each font it holds: a font let go is released as the set's own
    // destruction would, and the rest close up.
    int kept = 0;
    for (int i = 0; i < installed->nfont; ++i) {
        if (ofTheFamily(installed->fonts[i]))
            installed->fonts[kept++] = installed->fonts[i];
        else
            library.destroyPattern(installed->fonts[i]);
    }
    installed->nfont = kept;
}

} // namespace

bool loadFontLibrary(FontScope scope)
{
    const Library& library = Library::inProcess();
    if (!library.init)
        return false;
    if (scope == FontScope::machine || !library.canLoad()) {
        library.init();
        return false;
    }
    FcConfig* config = library.initLoadConfig();
    const auto has = [&](const QString& family) { return !library.listed(config, family, "family").isEmpty(); };
    const bool built = config && library.buildFonts(config);
    if (built)
        keepTheFamilys(library, config);
    // The fonts a program reads stay the ones it started with: a rescan
    // would read the machine's fonts again.
    const bool family = built && has(QStringLiteral("Liberation Sans")) && has(QStringLiteral("Liberation Serif"))
                        && library.setRescanInterval(config, 0) && library.setCurrent(config);
    if (config)
        library.destroyConfig(config);
    if (!family)
        library.init();
    return family;
}

QStringList fontFilesOf(const QString& family)
{
    QStringList files;
    for (const QByteArray& file : Library::inProcess().listed(nullptr, family, "file"))
        files.append(QFile::decodeName(file));
    files.sort();
    return files;
}

QString matchedFamily(const QString& name)
{
    const Library& library = Library::inProcess();
    if (!library.canMatch())
        return {};
    QString family;
    FcPattern* pattern = library.createPattern();
    const QByteArray utf8 = name.toUtf8();
    if (pattern && library.addString(pattern, "family", reinterpret_cast<const unsigned char*>(utf8.constData()))) {
        constexpr int kMatchPattern = 0;
        library.substitute(nullptr, pattern, kMatchPattern);
        library.defaultSubstitute(pattern);
        int result = 0;
        if (FcPattern* best = library.match(nullptr, pattern, &result)) {
            unsigned char* value = nullptr;
            if (library.getString(best, "family", 0, &value) == 0 && value)
                family = QString::fromUtf8(reinterpret_cast<const char*>(value));
            library.destroyPattern(best);
        }
    }
    if (pattern)
        library.destroyPattern(pattern);
    return family;
}

} // namespace form
