/*
 * Repairs the text to valid UTF-8 first, then escapes it in one pass over the bytes, so the
 * entities it inserts are not escaped again; null gives an empty string.
 */
#include "projectfile/CDV_VrimHelpHtml.h"

#include <cstring>

#include "foundation/CDV_String.h"

std::string EscapeHelpHtml(const char* text)
{
    std::string out;
    if (!text)
        return out;
    std::string valid = MakeValidUtf8(text, std::strlen(text));
    for (size_t i = 0; i < valid.size(); ++i)
    {
        char c = valid[i];
        switch (c)
        {
        case '\r':
            // Steps over the LF so that a CR LF pair gives one break, not two.
            if (i + 1 < valid.size() && valid[i + 1] == '\n')
                ++i;
            out += "<br>";
            break;
        case '\n': out += "<br>"; break;
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}
