// Started by the process tests in place of a sibling program: writes every
// argument it got, one a line, and the window state it was given, into the
// file named by ARGV_RECORDER_OUT. Written aside and renamed, so the test
// never reads half a file.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* out = std::getenv("ARGV_RECORDER_OUT");
    if (!out)
        return 2;
    const std::string partial = std::string(out) + ".part";
    std::FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f)
        return 3;
    const char* state = std::getenv("OZVEL_WINDOW_STATE");
    std::fprintf(f, "state=%s\n", state ? state : "");
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(partial.c_str(), out) == 0 ? 0 : 4;
}
