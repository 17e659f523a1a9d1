/*
 * Filters the bytes after the last separator, caps them, and only then tests the result, so a name
 * emptied by those steps fails too.
 */
#include "foundation/CDV_FileNameComponent.h"

bool SanitizeFileNameComponent(const char* name, size_t maxBytes, std::string& out)
{
    out.clear();
    if (!name)
        return false;
    const char* start = name;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\')
            start = p + 1;
    for (const char* p = start; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != 0x7F)
            out.push_back(*p);
    }
    if (out.size() > maxBytes)
    {
        // With maxBytes 4, "abcé" (five bytes) has a continuation byte at index 4, so cut drops to
        // 3, leaving "abc".
        size_t cut = maxBytes;
        // Step back over continuation bytes so that no character is split.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
    }
    if (out.empty() || out == "." || out == "..")
    {
        out.clear();
        return false;
    }
    return true;
}
