#pragma once

#include <QString>

// The tests write their Hungarian texts as UTF-8 literals; this reads one
// into a QString. One definition for every test file, so that files of a
// folder compiled as one unit do not each bring their own.
namespace testsupport {

inline QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace testsupport
