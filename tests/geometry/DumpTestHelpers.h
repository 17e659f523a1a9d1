// The text that an object's Dump(FILE*) writes, for the geometry tests that compare dumps.
#pragma once

#include <cstdio>
#include <string>

namespace dumptest {

template <class T>
std::string DumpText(const T& object)
{
    FILE* f = std::tmpfile();
    if (!f)
        return "";
    object.Dump(f);
    std::string text;
    std::rewind(f);
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

} // namespace dumptest
