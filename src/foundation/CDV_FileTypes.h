// File-type patterns ("*.png") of the open and save dialogs: their extensions, descriptions
// and uniform type identifiers.
//
// Every writer comes in two forms: into a std::string, and into a caller's buffer of a given
// size. The buffer form never writes past the buffer: when the text does not fit it writes an
// empty text (when the buffer has room for the terminator) and answers false.
#pragma once

#include <cstddef>
#include <string>

// Drops one leading "*" and then one leading "." from the pattern and writes the rest; with
// `patternForm` writes "*." followed by the rest. False for a null pattern.
bool FileTypePatternToExtension(const char* pattern, std::string& out, bool patternForm);
bool FileTypePatternToExtension(const char* pattern, char* out, size_t outSize, bool patternForm);

// The extensions a pattern stands for, joined by ";". The patterns "*.aiff", "*.html", "*.jpg",
// "*.mpg", "*.pct", "*.tiff" and "*.tga" (letter case ignored) stand for several: "aiff;aif",
// "htm;html", "jpg;jpeg", "mpg;mpeg;mp3", "pct;pict", "tif;tiff", "tga;targa"; any other pattern
// gives FileTypePatternToExtension of it. With `patternForm` each part is written as "*." and
// the extension ("*.aiff;*.aif").
bool ExpandFileTypePattern(const char* pattern, std::string& out, bool patternForm);
bool ExpandFileTypePattern(const char* pattern, char* out, size_t outSize, bool patternForm);

// The description of a known pattern: a name followed by the pattern in brackets ("All Files
// (*.*)" for "*.*"). False, and `out` untouched, for a pattern that is not known (and, in the
// buffer form, for a description that does not fit).
bool GetFileTypeDescription(const char* pattern, std::string& out);
bool GetFileTypeDescription(const char* pattern, char* out, size_t outSize);

// The uniform type identifier of a known pattern ("public.item" for "*.*", "public.png" for
// "*.png", "com.adobe.pdf" for "*.pdf"); null when the pattern has none.
const char* GetFileTypeUTI(const char* pattern);
