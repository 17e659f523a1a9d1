// Text helpers shared by the SVG value readers that walk lists of numbers: stepping over white
// space and single characters, reading a fixed number of numbers and reading an open-ended list.
//
// White space here is exactly space, tab, line feed, form feed and carriage return (the C
// locale's classes without the vertical tab). Separators between numbers are any run of commas
// and white space. Every helper works on a NUL-terminated text through a cursor it moves on.
#pragma once

#include <cstdint>
#include <vector>

namespace dvsvgparser {

// Moves the cursor past any white space.
void SkipSvgSpace(const char*& cursor);
// Moves the cursor past any run of `c` (never NUL).
void SkipSvgChar(const char*& cursor, char c);
// Moves the cursor past any mixture of white space and `c`.
void SkipSvgSpaceOrChar(const char*& cursor, char c);

// Reads up to `count` numbers into `values`, each after a separator run. 0 when all were read,
// 1001 when the text ended or held something that is no number first (what was read before
// stays in `values`). `end`, when given, receives where reading stopped: after the last number,
// or after the separators in front of what could not be read. A count of 0 or less answers 0
// with `end` at the start of the text.
int ParseSvgNumbers(const char* text, double* values, int64_t count, const char** end);

// The most numbers an open list may hold; a longer list stops there.
constexpr int64_t kDV_SvgOpenListLimit = int64_t{1} << 20;

// Reads every number of an open-ended list. `values` is resized as its capacity grows (5, then
// doubled before each number that would not fit); `count` receives the numbers read. The list
// ends at the first place where no number can be read. 0, or 1 (with the numbers read so far)
// when the list would grow beyond kDV_SvgOpenListLimit or memory cannot be had. `end` (may be
// null) receives where reading stopped.
int ParseAllSvgNumbers(const char* text, std::vector<double>& values, int64_t& count,
                       const char** end);

}  // namespace dvsvgparser
