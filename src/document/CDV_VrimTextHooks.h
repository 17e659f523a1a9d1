// Services of the text objects that the container kinds and the structural commands of the
// object model need: glyph measures, inserting glyphs, binding a text to the path it follows,
// laying a text out again and the arched-text settings. The text library fills this registry at
// start-up; tests fill it with fakes. An empty entry means "not available": the callers then
// behave as described beside each entry.
//
// A text object is a container of kind 8 whose children are its glyphs (kind 5); its layout mode
// comes from CDV_VrimObjectHooks::getTextMode (0 horizontal, 1 vertical, 2 on a path, 3 arched).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDV_VrimObject;

struct CDV_VrimTextHooks
{
    // ---- Glyph measures (document units; angles in degrees) ----
    // The advance width of a glyph (0 without the entry).
    std::function<double(const CDV_VrimObject* glyph)> getGlyphAdvance;
    // Adds to the advance width of a glyph (in the units of getGlyphAdvance): the room after it
    // in a layout along a line or a path.
    std::function<void(CDV_VrimObject* glyph, double extra)> addGlyphAdvance;
    // The character code of a glyph (0 without the entry, which counts as a letter).
    std::function<uint32_t(const CDV_VrimObject* glyph)> getGlyphCharacter;
    // The left and right side bearings of a glyph (0 and 0 without the entry).
    std::function<void(const CDV_VrimObject* glyph, double* left, double* right)> getGlyphBearings;
    // The angle of a glyph on the arc of an arched text (0 without the entry).
    std::function<double(const CDV_VrimObject* glyph)> getGlyphArcAngle;

    // ---- Building texts ----
    // Inserts a glyph into a text at its cursor without undo, making the text its parent;
    // without the entry the glyph is appended as the text's last child.
    std::function<bool(CDV_VrimObject* text, CDV_VrimObject* glyph)> insertGlyph;
    // Prepares a new, empty text that takes a piece of another: copies the two leading text
    // fields that a text clone copies and clears the two editing fields.
    std::function<void(CDV_VrimObject* source, CDV_VrimObject* piece)> preparePiece;
    // Sets the layout value of a text (one integer).
    std::function<void(CDV_VrimObject* text, int value)> setLayoutValue;
    // Lays a text out again (the text classes' Relayout).
    std::function<void(CDV_VrimObject* text)> relayout;

    // ---- Texts on a path ----
    // A new, unbound, empty text on a path (layout mode 2); null without the entry.
    std::function<CDV_VrimObject*()> newPathText;
    // Links a path text to a path object and the path object back to the text; false when the
    // path object is null.
    std::function<bool(CDV_VrimObject* text, CDV_VrimObject* pathObject)> setPathObject;
    // Ignored when negative; when it differs from the start offset held by the text's path
    // object, stores it there, invalidates the text and lays it out again. Answers offset >= 0.
    std::function<bool(CDV_VrimObject* text, double offset)> setPathOffset;
    // The start offset of a path text along its path (0 when unbound or without the entry).
    std::function<double(CDV_VrimObject* text)> getPathOffset;
    // The offset along the path of the glyph at an index of a path text.
    std::function<double(CDV_VrimObject* text, int64_t index)> getGlyphPathOffset;
    // Moves the staged glyphs into the child list, lays the text out and places every glyph
    // along the path.
    std::function<void(CDV_VrimObject* text)> rebuildOnPath;
    // Removes the glyphs first .. end − 1 of a text (end clamped to the glyph count) and lays the
    // text out again in the mode; answers the count of work done. Without the entry the glyphs
    // are removed and deleted directly.
    std::function<int64_t(CDV_VrimObject* text, int64_t first, int64_t end, int mode)> removeGlyphRange;
    // Glyphs read for a text on a path wait in the text's own list until the path group binds it:
    // stageGlyph appends one (false without the entry: the caller makes it a child at once) and
    // getStagedGlyphs lists them in order without moving them.
    std::function<bool(CDV_VrimObject* text, CDV_VrimObject* glyph)> stageGlyph;
    std::function<void(CDV_VrimObject* text, std::vector<CDV_VrimObject*>& out)> getStagedGlyphs;

    // ---- Arched texts ----
    // The radius of an arched text (document units).
    std::function<double(CDV_VrimObject* text)> getArchRadius;
    // Brings the angle into (−360, 360), does nothing when it equals the current one, otherwise
    // stores it, laying the glyphs out again when asked.
    std::function<void(CDV_VrimObject* text, double degrees, bool relayout)> setArchStartAngle;
    // Lays the glyphs along the arc.
    std::function<void(CDV_VrimObject* text)> layoutAlongArc;
};

// The one registry of the process.
CDV_VrimTextHooks& GetTextHooks();
