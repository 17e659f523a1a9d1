// Names that come from outside (server answers, order files, web downloads) made safe to use as
// one file or folder name.
#pragma once

#include <string>

// Longest name kept, in bytes (cut at a UTF-8 character boundary).
constexpr size_t kDV_OnlineNameMaxBytes = 200;

// Reduces a name to one path component: only the text after the last "/" or "\" is kept,
// control characters are dropped and the length is capped. False (and `out` empty) when nothing
// usable remains: an empty name, "." or "..".
bool SanitizeOnlineFileName(const char* name, std::string& out);
