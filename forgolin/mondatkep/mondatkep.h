#pragma once

#include <QString>
#include <array>
#include <optional>

// The rules of "Mondat-kép" without a window: which pictures make a task,
// where the described picture and the others stand, and which click is
// right.
namespace forgolin::mondatkep {

inline constexpr int kJelöltek = 6;

// A picture can be shown only with its definition.
bool jelölt(int kép);

struct Feladat {
    // The described picture and its definition.
    int kép = -1;
    QString meghatározás;
    // The picture of each candidate place, -1 where none is left to show.
    std::array<int, kJelöltek> képek{};
};

// The next task: a described picture other than `előző` (unless it is the
// only candidate) at a place drawn evenly, and up to five other pictures,
// each once, at the places left, drawn evenly too. None when no picture has
// a definition.
std::optional<Feladat> feladat(int előző);

// Judged by the text: a picture is right when its definition reads exactly
// as the one printed, so another picture of the same definition counts too.
bool helyes(int kattintott_kép, const QString& meghatározás);

} // namespace forgolin::mondatkep
