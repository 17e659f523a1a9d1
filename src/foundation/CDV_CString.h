// Helpers for NUL-terminated byte strings, and small numeric helpers.
//
// Character classes are ASCII only and look at bytes as unsigned values: bytes from 0x80 on
// (UTF-8 sequences) are never white space, whatever the process locale says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// strcmp that takes null texts: both null give 0, only `a` null -1, only `b` null 1.
int SafeStrcmp(const char* a, const char* b);

// A copy of the text in zero-filled heap memory of its length plus one, released with free().
// Null for a null text or when the memory cannot be had.
char* DuplicateCString(const char* text);

// Trims the text in place: first every trailing white-space byte (space, tab, line feed,
// vertical tab, form feed, carriage return), then the leading run of spaces, line feeds,
// carriage returns, tabs and vertical tabs; the rest moves to the start. Answers the text
// (null stays null).
char* TrimCString(char* text);

// True when every byte of the text is white space (also for "" and null).
bool IsBlankCString(const char* text);

// A new zero-filled heap copy (released with free()) in which the double quote, ampersand,
// apostrophe, less-than and greater-than signs are written as "&quot;", "&amp;", "&apos;",
// "&lt;" and "&gt;"; every other byte is copied. Null for a null text or when the memory cannot
// be had.
char* XmlEscapeCString(const char* text);

// Copies the bytes into the buffer and NUL-terminates them. False (nothing written) when the
// buffer cannot hold the bytes and the terminator, or is null.
bool CopyBytesToCString(const std::vector<uint8_t>& bytes, char* buffer, size_t size);
bool CopyBytesToCString(const std::vector<char>& bytes, char* buffer, size_t size);

// out = a × b for 3 × 3 matrices of doubles stored by rows (points are row vectors (x, y, 1)
// multiplied on the left, so the translation sits in the third row). `out` may be `a` or `b`.
void MultiplyMatrix3x3(const double a[9], const double b[9], double out[9]);
