// Names that come from outside (a project, a download, a user's entry) made into one file name
// that stays inside the folder it is put in.
#pragma once

#include <cstddef>
#include <string>

// Reduces a name to one safe path component: only the text after the last "/" or "\" is kept,
// control characters are dropped and the length is capped at a UTF-8 boundary. False (and
// `out` empty) when nothing usable remains: an empty name, "." or "..".
bool SanitizeFileNameComponent(const char* name, size_t maxBytes, std::string& out);
