#pragma once

#include "testsupport/utf8.h"

#include <QStringList>

// A split written as one literal, its parts between bars: "cs|a|t|a".
inline QStringList parts(const char* joined) { return testsupport::u8(joined).split(u'|'); }
