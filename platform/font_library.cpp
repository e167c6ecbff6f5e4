#include "platform/font_library.h"

#include <QByteArray>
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
// where it draws with it, and a program without it keeps Qt's own way.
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
    void (*destroyPattern)(FcPattern*) = nullptr;
    FcObjectSet* (*createObjectSet)() = nullptr;
    int (*addObject)(FcObjectSet*, const char*) = nullptr;
    void (*destroyObjectSet)(FcObjectSet*) = nullptr;
    FcFontSet* (*list)(FcConfig*, FcPattern*, FcObjectSet*) = nullptr;
    void (*destroyFontSet)(FcFontSet*) = nullptr;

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
        find(destroyPattern, "FcPatternDestroy");
        find(createObjectSet, "FcObjectSetCreate");
        find(addObject, "FcObjectSetAdd");
        find(destroyObjectSet, "FcObjectSetDestroy");
        find(list, "FcFontList");
        find(destroyFontSet, "FcFontSetDestroy");
    }

    bool complete() const
    {
        return initLoadConfig && parseFromMemory && buildFonts && setRescanInterval && setCurrent && destroyConfig
               && init && createPattern && addString && destroyPattern && createObjectSet && addObject
               && destroyObjectSet && list && destroyFontSet;
    }

    bool has(FcConfig* config, const QString& family) const
    {
        FcPattern* pattern = createPattern();
        FcObjectSet* objects = createObjectSet();
        bool found = false;
        const QByteArray name = family.toUtf8();
        if (pattern && objects && addString(pattern, "family", reinterpret_cast<const unsigned char*>(name.constData()))
            && addObject(objects, "family")) {
            if (FcFontSet* fonts = list(config, pattern, objects)) {
                found = fonts->nfont > 0;
                destroyFontSet(fonts);
            }
        }
        if (objects)
            destroyObjectSet(objects);
        if (pattern)
            destroyPattern(pattern);
        return found;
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
    static const Library library;
    if (!library.init)
        return false;
    if (scope == FontScope::machine || !library.complete()) {
        library.init();
        return false;
    }
    FcConfig* config = library.initLoadConfig();
    const QByteArray selection = familySelection();
    // The fonts a program reads stay the ones it started with: a rescan
    // would read the machine's configuration again.
    const bool family =
        config && library.parseFromMemory(config, reinterpret_cast<const unsigned char*>(selection.constData()), 1)
        && library.buildFonts(config) && library.has(config, QStringLiteral("Liberation Sans"))
        && library.has(config, QStringLiteral("Liberation Serif")) && library.setRescanInterval(config, 0)
        && library.setCurrent(config);
    if (config)
        library.destroyConfig(config);
    if (!family)
        library.init();
    return family;
}

} // namespace form
