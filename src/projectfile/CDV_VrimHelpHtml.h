// The escaping of text written into help and instruction pages.
#pragma once

#include <string>

// Line breaks (LF, CR or CR LF) become "<br>", the characters " & ' < > their entities; valid
// UTF-8 is kept and invalid bytes become U+FFFD.
std::string EscapeHelpHtml(const char* text);
