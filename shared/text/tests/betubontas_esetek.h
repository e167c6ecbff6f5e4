#pragma once

// One table of letter splits for both text classes: the games' class and the
// one the text-class server publishes. They share the walk and the units and
// differ in one rule: the server splits the four compound words at their
// seam in every language, the games' class only in Hungarian.
namespace betűbontás {

struct Eset {
    const char* szöveg;
    int nyelv;          // 2 Hungarian, 4 English
    const char* játék;  // the games' class, letters joined by "|"
    const char* szerver; // the server's class
};

inline constexpr Eset esetek[] = {
    {"csésze", 2, "cs|é|sz|e", "cs|é|sz|e"},
    {"Dzsungel", 2, "Dzs|u|n|g|e|l", "Dzs|u|n|g|e|l"},
    {"dzsem", 2, "dzs|e|m", "dzs|e|m"},
    {"edz", 2, "e|dz", "e|dz"},
    {"meggy", 2, "m|e|ggy", "m|e|ggy"},
    {"Asszony", 2, "A|ssz|o|ny", "A|ssz|o|ny"},
    {"rajzszög", 2, "r|a|j|z|sz|ö|g", "r|a|j|z|sz|ö|g"},
    {"Rajzszög", 2, "R|a|j|z|sz|ö|g", "R|a|j|z|sz|ö|g"},
    {"KAROSSZÉK", 2, "k|a|r|o|s|sz|é|k", "k|a|r|o|s|sz|é|k"},
    {"magánnyomozó", 2, "m|a|g|á|n|ny|o|m|o|z|ó", "m|a|g|á|n|ny|o|m|o|z|ó"},
    {"magánnyomozók", 2, "m|a|g|á|nny|o|m|o|z|ó|k", "m|a|g|á|nny|o|m|o|z|ó|k"},
    {"rajzszög", 4, "r|a|j|z|s|z|ö|g", "r|a|j|z|sz|ö|g"},
    {"Karosszék", 4, "K|a|r|o|s|s|z|é|k", "k|a|r|o|s|sz|é|k"},
    {"magánnyomozó", 4, "m|a|g|á|n|n|y|o|m|o|z|ó", "m|a|g|á|n|ny|o|m|o|z|ó"},
    {"csésze", 4, "c|s|é|s|z|e", "c|s|é|s|z|e"},
    {"", 2, "", ""},
};

} // namespace betűbontás
