// The TrueType program of a Type 42 font whose glyph descriptions are not in its sfnts strings
// but in its GlyphDirectory, one string a glyph, as drivers that download glyphs as a document
// needs them write it: the program is made whole again with glyf and loca tables of those
// descriptions, so that it reads like any other TrueType program.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// The largest glyph number a TrueType program holds (its glyph count is 16 bits).
constexpr uint32_t kPostscriptMaxTrueTypeGlyph = 0xFFFE;

// `program` (an sfnt: its table directory, then the tables) with its glyf and loca tables, if
// any, replaced by tables of the descriptions in `glyphs` (glyph number → the glyph's bytes of
// a glyf table); a number without a description is an empty glyph. The loca table has long
// offsets, as the head table then says; maxp's glyph count covers the largest number. False
// (and `out` empty) when the program has no head or maxp table, a table lies outside it, or a
// number is above kPostscriptMaxTrueTypeGlyph.
bool AssemblePostscriptTrueTypeGlyphs(const std::vector<uint8_t>& program,
                                      const std::map<uint32_t, std::vector<uint8_t>>& glyphs,
                                      std::vector<uint8_t>& out);
