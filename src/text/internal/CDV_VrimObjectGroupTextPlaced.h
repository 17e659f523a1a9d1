// CDV_VrimObjectGroupTextPlaced: the common ground of the texts whose class places every glyph
// itself after each change (text on a path, arched text). The style setters of the base act on
// the glyphs and then lay the whole text out again; Relayout places every glyph afresh.
#pragma once

#include "text/CDV_VrimObjectGroupText.h"

class CDV_VrimObjectGroupTextPlaced : public CDV_VrimObjectGroupText
{
public:
    void SetSizeMode(int32_t mode, bool all) override;
    void SetFont(const CDV_VrimFont& font, const CDV_ContentKey* key, bool all) override;
    void SetFontSize(int flags, bool all, double size) override;
    void SetFontWidth(int flags, bool all, double factor) override;
    void SetTracking(bool all, double factor) override;
    void SetVerticalOffset(bool all, double offset) override;
    void Relayout() override;
    // The class places every glyph itself: no line stacking or line alignment of the base (the
    // next placement would undo it).
    void LayoutLinesFrom(int64_t) override {}
    void Realign() override {}
    // The glyph takes its requested size and the text is laid out again.
    void ApplyRequestedSize(CDV_VrimObjectGlyph* glyph) override;
    // Caret on the leading edge of the glyph at the cursor, on the trailing edge of the last glyph
    // with the cursor at the end; the empty caret for an empty text.
    void GetCaretRect(double* x1, double* y1, double* x2, double* y2) override;

    // 96 times the advance widths of the first n glyphs (n clamped to the glyph count).
    double GetAdvanceLength(int64_t n) const;

protected:
    // Every glyph back to its unrotated layout, showing under the text's transform.
    void ResetGlyph(CDV_VrimObjectGlyph* glyph);
    // The glyph's baseline origin (the pen position) in the text's own coordinates.
    void GetBaselineOrigin(CDV_VrimObjectGlyph* glyph, double* x, double* y) const;
    // 96 × (|left bearing| + (advance − |left bearing| − |right bearing|) × 0.5): the distance
    // from the glyph's origin to the middle of its ink.
    static double InkMiddle(const CDV_VrimObjectGlyph* glyph);
    // Moves the glyph's origin from `from` to `to` and turns it there by the angle (degrees,
    // positive turning the baseline towards +y); internal units, the text's own coordinates.
    void PlaceGlyphAt(CDV_VrimObjectGlyph* glyph, double fromX, double fromY, double toX, double toY, double angle);
};
