// Breaking texts into words: each text becomes a folder "<Text Folder>" holding one text per word
// (a maximal run of glyphs that are not white space), every word staying where it was on the
// mat. Straight and vertical texts, texts on a path and arched texts each have their own rule.
#pragma once

#include <vector>

class CDV_VrimObject;

// For each object of the list that answers IsGroup: a text-on-path group is broken through its
// text with the path rule; a text by its layout (arched, on a path, otherwise straight), and a
// straight text left without glyphs is removed from its parent and deleted. Other objects are
// left alone. True.
bool BreakTextIntoWords(const std::vector<CDV_VrimObject*>& objects);

// The three rules; each answers whether it replaced the text.
// Straight (0) and vertical (1) texts: the words go into a new folder appended to the text's
// parent; the text keeps no glyphs (the caller deletes it). False for a text without parent.
bool BreakStraightTextIntoWords(CDV_VrimObject* text);
// A text on a path inside its text-on-path group: the group is replaced by a folder of copies of
// the group, one per word, each word keeping its place along the path.
bool BreakPathTextIntoWords(CDV_VrimObject* text);
// Arched texts: the text is replaced by a folder of arched texts, one per word, each keeping its
// angle on the arc. An arched text without glyphs stays unchanged.
bool BreakArchedTextIntoWords(CDV_VrimObject* text);
