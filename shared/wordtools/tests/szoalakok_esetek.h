#pragma once

// Names with the accusative and elative the editors propose for them: the
// rules' own examples, shared by the rule tests and the editor's typing tests.
struct SzóalakEset {
    const char* név;
    const char* tárgyeset;
    const char* bólből;
};

inline constexpr SzóalakEset kSzóalakEsetek[] = {
    {"alma", "almát", "almából"},          {"körte", "körtét", "körtéből"},
    {"kép", "képet", "képből"},            {"kés", "kést", "késből"},
    {"szék", "széket", "székből"},         {"ház", "házot", "házból"},
    {"ing", "ingat", "ingből"},            {"pénz", "pénzet", "pénzből"},
    {"autó", "autót", "autóból"},          {"cipő", "cipőt", "cipőből"},
    {"kávé", "kávét", "kávéből"},          {"sajt", "sajtot", "sajtból"},
    {"kulcs", "kulcsat", "kulcsból"},      {"gyümölcs", "gyümölcsöt", "gyümölcsből"},
    {"sárkány", "sárkányt", "sárkányból"}, {"papagáj", "papagájt", "papagájból"},
    {"király", "királyot", "királyból"},   {"főtt étel", "főtt ételt", "főtt ételből"},
    {"Alma", "Almát", "Almából"},          {"a", "át", "ából"},
};
