#pragma once

#include <QString>
#include <array>
#include <optional>

// The rules of "Igaz-hamis" without a window: which pictures make a task,
// where its two statements stand, and which click is right.
namespace forgolin::igazhamis {

// A picture can be a task only with both its statements.
bool jelölt(int kép);

// The next task's picture, never `előző` unless it is the only candidate;
// none when no picture has both statements.
std::optional<int> kép_sorsolás(int előző);

struct Feladat {
    int kép = -1;
    // The two statements as they stand, the true one at `igaz_helye`.
    std::array<QString, 2> állítások;
    int igaz_helye = 0;
};
// The task of picture `kép`, its true statement at a random place.
Feladat feladat(int kép);

// A statement is right when it reads exactly as the picture's true one, so
// when both statements of a picture read alike, either click is right.
bool helyes(int kép, const QString& kattintott);

} // namespace forgolin::igazhamis
