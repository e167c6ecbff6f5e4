#pragma once

#include "dictionary/szoszedet.h"
#include "dictionary/uzenet.h"
#include "testsupport/modalis.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

// What the tests of the vocabulary games share: a glossary written down as
// pairs, and reading the message a game shows.
namespace szótár_teszt {

inline szótár::Szószedet párok(std::initializer_list<std::pair<const char*, const char*>> l)
{
    szótár::Szószedet sz;
    for (const auto& [angol, magyar] : l)
        sz.hozzáfűz({QString::fromUtf8(angol), QString::fromUtf8(magyar)});
    return sz;
}

// Reads the lines of the message window that comes up (and its time, when
// asked), then lets its timer close it.
inline Modálisok::Lépés üzenet_sorai(QStringList& sorok, int* idő = nullptr)
{
    return [&sorok, idő](QWidget* w) {
        auto* ablak = dynamic_cast<szótár::üzenet*>(w);
        ASSERT_NE(ablak, nullptr);
        for (const auto& sáv : ablak->Pic_szöveg)
            sorok << sáv->Tag.toString();
        if (idő)
            *idő = ablak->Timer1.interval();
        ablak->Timer1_Timer();
    };
}

} // namespace szótár_teszt
