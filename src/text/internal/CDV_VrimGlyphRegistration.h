// Fills the glyph's entries of the object-model, text and project-file hooks (new glyphs by kind
// 5 and by the element "glyph", glyph measures, glyph values, font and highlight box). Part of
// the text library's registration at start-up.
#pragma once

void RegisterGlyphClass();
