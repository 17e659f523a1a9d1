// Cutting UTF-8 text to a number of bytes without splitting a character (list rows, menu titles
// and messages of limited length).
#pragma once

#include <cstddef>
#include <string>

// The longest prefix of the text of at most `maxBytes` bytes that ends at a character boundary.
std::string DV_Utf8Prefix(const std::string& text, size_t maxBytes);
