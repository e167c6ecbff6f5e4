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
    int (*parseFromMemory)(FcConfig*, const unsigned char*, int) = nullptr;
    int (*buildFonts)(FcConfig*) = nullptr;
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
        return canList() && initLoadConfig && parseFromMemory && buildFonts && setRescanInterval && setCurrent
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
        find(parseFromMemory, "FcConfigParseAndLoadFromMemory");
        find(buildFonts, "FcConfigBuildFonts");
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

// The machine's configuration with every font but the family's turned
// away as the library reads its lists of fonts: the rules stay the
// machine's, and no font file is opened.
QByteArray familySelection()
{
    QByteArray xml = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const QString& family : familyFontFamilies())
        xml += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped().toUtf8()
               + "</string></patelt></pattern>";
    // An empty pattern is every font; the accepted ones are kept first.
    xml += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return xml;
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
    const QByteArray selection = familySelection();
    const auto has = [&](const QString& family) { return !library.listed(config, family, "family").isEmpty(); };
    // The fonts a program reads stay the ones it started with: a rescan
    // would read the machine's configuration again.
    const bool family =
        config && library.parseFromMemory(config, reinterpret_cast<const unsigned char*>(selection.constData()), 1)
        && library.buildFonts(config) && has(QStringLiteral("Liberation Sans"))
        && has(QStringLiteral("Liberation Serif")) && library.setRescanInterval(config, 0)
        && library.setCurrent(config);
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
