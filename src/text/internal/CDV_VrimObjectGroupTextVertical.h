// CDV_VrimObjectGroupTextVertical: text set in one vertical column (layout kind 1). Each glyph
// stands below the one before it, its cell centred on the vertical line through the text's
// origin; a glyph takes its font size times its tracking factor of the column. Lines are not
// used: a line break is stacked like any other glyph and every glyph keeps line number 1.
#pragma once

#include "text/CDV_VrimObjectGroupText.h"

class CDV_VrimObjectGroupTextVertical : public CDV_VrimObjectGroupText
{
public:
    CDV_VrimObjectGroupTextVertical();

    CDV_VrimObject* NewInstance() override;
    // A horizontal segment one font size wide centred on the glyph: at the top of the glyph at
    // the cursor, or at the bottom of the last glyph with the cursor at the end.
    void GetCaretRect(double* x1, double* y1, double* x2, double* y2) override;
    // The pitch of a glyph in the column (inches).
    static double Pitch(const CDV_VrimObjectGlyph* glyph);

protected:
    // Stacks the column from the origin down; the glyphs keep line 1 and are not aligned.
    void Reflow(double firstBaseline) override;
};
