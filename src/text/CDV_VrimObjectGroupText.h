// CDV_VrimObjectGroupText: the editable text of a design (object kind 8). Its children are glyph
// objects (CDV_VrimObjectGlyph), one per character, in reading order. The text keeps the cursor
// and the chosen range, the paragraph settings (alignment, line spacing, full justification) and
// its layout kind, which the class that constructs it fixes (0 straight, 1 vertical, 2 on a path,
// 3 arched).
//
// Units: object coordinates (glyph cells, caret, hit points) are internal units (1/96 inch);
// glyph metrics, line spacing and widths are inches.
//
// Placement: every glyph carries its line number (first line 1; a line break belongs to the line
// it ends). Within a line the glyphs stand one advance after the other from x = 0; the lines are
// stacked by their tallest glyphs and the line spacing, the first line keeping its place; then
// each line is shifted for its alignment. A text that shapes its runs (the text tool's and the
// imported SVG texts) first shapes every run of a line in one font and size (straight texts
// only): the glyphs take the outlines and advances of their clusters (CDV_VrimTextShaper.h). A glyph's place is read from the top-left corner of its
// highlight box in the text's own coordinates. Every glyph shows under the text's own transform.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimTextJustification.h"

class CDV_ContentKey;
class CDV_DrawContext;
class CDV_UndoAction;
class CDV_VrimFont;
class CDV_VrimObjectGlyph;
class CDV_VrimTextStyle;

// Layout kinds of a text.
enum : int32_t
{
    kVrimTextLayoutStraight = 0,
    kVrimTextLayoutVertical = 1,
    kVrimTextLayoutOnPath = 2,
    kVrimTextLayoutArched = 3,
};

// DeleteText flags.
constexpr int kVrimDeleteBackward = 1;

// The object as a glyph or as a text object of this library; null for anything else.
CDV_VrimObjectGlyph* VrimGlyphOf(CDV_VrimObject* object);
const CDV_VrimObjectGlyph* VrimGlyphOf(const CDV_VrimObject* object);
class CDV_VrimObjectGroupText;
CDV_VrimObjectGroupText* VrimTextOf(CDV_VrimObject* object);
const CDV_VrimObjectGroupText* VrimTextOf(const CDV_VrimObject* object);

// The metrics of one line (all zero when made).
struct CDV_VrimTextLineMetrics
{
    // Those of the line's tallest glyph (greatest ascent + descent + leading; the first wins).
    double m_dAscent = 0.0, m_dDescent = 0.0, m_dLeading = 0.0;
    // The first glyph's top + its ascent (inches).
    double m_dBaseline = 0.0;
    int64_t m_nFirstGlyph = 0;
    int64_t m_nGlyphCount = 0;  // the line break included
    double m_dAdvanceSum = 0.0;
    double m_dBoxLengthSum = 0.0;  // lengths of the highlight boxes' baselines (internal units)
    double m_dLastAdvance = 0.0;
    double m_dInkHeight = 0.0;  // greatest (em-box top − em-box bottom) × font size
};

class CDV_VrimObjectGroupText : public CDV_VrimObjectGroup
{
public:
    CDV_VrimObjectGroupText();
    ~CDV_VrimObjectGroupText() override;

    // ================= Overrides of the object =================

    // A copy of the same class with copies of the glyphs; clone flag 2 keeps the id, flag 1 the
    // transform and the cached bounds. The chosen range is not shown in the copy.
    CDV_VrimObject* Clone(int cloneFlags, int attributeFlags) override;
    CDV_VrimObject* NewInstance() override;
    // The display name becomes the first eight characters, codes 32 or below and above 125 as "_".
    void UpdateNameFromContent() override;
    // Types the glyph without undo; false for anything but a glyph.
    bool AddChild(CDV_VrimObject* child) override;
    // With the flag every glyph is destroyed, otherwise detached with the text's transform.
    void RemoveAllChildren(bool deleteChildren) override;
    // Deselecting also puts cursor and anchor at 0.
    void SetSelected(bool selected, bool withChildren) override;
    // The base behaviour; a text target also takes the justification, alignment and spacing.
    void CopyAttributesTo(CDV_VrimObject* target, int flags) override;
    // The chosen range's highlight first, then the glyphs.
    int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor) override;
    // Every glyph's SVG output; nothing for a welded text when the export writes weld results.
    bool WriteSvg(CDV_SvgWriter* writer, CDV_SvgSink* sink, const CDV_SvgWriteOptions* options) override;

    // The template attributes belong to the text itself, not to its glyphs; the wrap flag
    // exists for straight text only (the other kinds read false and store false).
    int GetDataSource(CDV_VrimTemplateDataSource*& out) override;
    bool SetDataSource(CDV_VrimTemplateDataSource* source) override;
    int GetDataSourceUse(uint8_t& out) override;
    void SetDataSourceUse(uint8_t use) override;
    int GetDataSourceUseSize(uint8_t& out) override;
    void SetDataSourceUseSize(uint8_t use) override;
    int GetDataSourceWidthType(int& out) override;
    bool SetDataSourceWidthType(int rule) override;
    int GetDataSourceWidth(double& out) override;
    bool SetDataSourceWidth(double width) override;
    int GetDataSourceHeightType(int& out) override;
    bool SetDataSourceHeightType(int rule) override;
    int GetDataSourceHeight(double& out) override;
    bool SetDataSourceHeight(double height) override;
    int GetDataSourceWrapText(uint8_t& out) override;
    void SetDataSourceWrapText(uint8_t wrap) override;

    // ================= Operations of texts =================

    virtual bool IsTextObject() { return true; }
    int32_t GetLayoutKind() const { return m_nLayoutKind; }

    // ---- Lines, alignment and justification ----
    virtual void GetAlignment(int32_t& out) { out = m_nAlignment; }
    virtual void SetAlignment(int32_t alignment);
    virtual void Realign();
    virtual void AlignLine(const std::vector<CDV_VrimObjectGlyph*>& line, int32_t alignment, double lineWidth,
                           double targetWidth);
    virtual void JustifyLine(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth, double targetWidth);
    virtual void JustifyLineByCharWidth(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth,
                                        double targetWidth);
    virtual void JustifyLineByCharSize(const std::vector<CDV_VrimObjectGlyph*>& line, double lineWidth,
                                       double targetWidth);
    // The width of the widest line (the first on ties), its number and its glyphs other than the
    // line break; 0 with the outputs untouched for an empty text.
    virtual double GetLongestLine(int64_t* line, int64_t* glyphCount);
    // SumLineHeights(1, L), L the line of the last glyph that is not a line break (0 when none).
    virtual double GetTextHeight(int64_t* lastLine, int flags);
    virtual double GetLineHeight(int64_t line, int flags);
    // Flag bit 0 divides each glyph's line height by its font size.
    virtual double SumLineHeights(int64_t firstLine, int64_t lastLine, int flags);
    // Internal units from the first inked glyph's left bound to the right bound of its run.
    virtual double GetLineInkWidth(int64_t line);
    // Stacks the lines from the line on; the first line never moves.
    virtual void LayoutLinesFrom(int64_t line);
    virtual bool GetLineMetrics(int64_t line, CDV_VrimTextLineMetrics& out);
    virtual bool GetLineMetricsBySelection(int64_t line, CDV_VrimTextLineMetrics& outside,
                                           CDV_VrimTextLineMetrics& inside);
    virtual double GetLineSpacing() { return m_dLineSpacing; }
    virtual void SetLineSpacing(double spacing);
    virtual const CDV_VrimTextJustification& GetJustification() { return m_Justification; }
    virtual void SetJustification(const CDV_VrimTextJustification& record);

    // ---- Editing ----
    // Inserts the glyph at the chosen range without undo, keeping its own place and line.
    virtual bool InsertGlyph(CDV_VrimObjectGlyph* glyph);
    virtual bool CanEdit() { return true; }
    // Replaces the chosen range by the glyph and places it; removed glyphs go into delete items
    // of the action (when one is given).
    virtual bool TypeGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action);
    // Puts a glyph that was in the text before (undo) back at the cursor as it is: its size is
    // kept and its line and place follow from the text.
    bool RestoreGlyph(CDV_VrimObjectGlyph* glyph);
    virtual int64_t SelectAll();
    virtual CDV_VrimObjectGlyph* HitTest(double x, double y);
    virtual int64_t SetCursor(int64_t index);
    // Deletes the chosen range, or one glyph (flag kVrimDeleteBackward: the one before the
    // cursor); answers the number of glyphs removed.
    virtual int64_t DeleteText(int flags, CDV_UndoAction* action);
    virtual void MoveCursor(int direction);
    virtual void MoveCursorUp(int flag);
    virtual void MoveCursorDown(int flag);
    // The caret's moves of the text tools' keys (kDV_Caret... of the workspace's text hooks, 0
    // to 9: a character back or forward, a line up or down, to the start of the word before or
    // the end of the word after, the start or end of the caret's line, the text's start or end).
    // With `extend` the far end of the chosen range stays and the range runs to the caret;
    // without it the range collapses at the caret, a move back or forward from a chosen range
    // going to its start or end.
    void MoveCaret(int how, bool extend);
    virtual void CollectStyle(CDV_VrimTextStyle& style);
    virtual double GetTotalAdvance();
    virtual CDV_VrimObject* GetPathObject() { return nullptr; }
    virtual void DetachPath() {}
    virtual void DrawSelection(CDV_DrawContext* ctx);
    virtual void SetOrigin(double x, double y);
    virtual void TransformGlyphs(const double M[9], bool keep);
    virtual CDV_VrimObjectGlyph* GlyphAtPoint(double x, double y);
    virtual void GetCaretRect(double* x1, double* y1, double* x2, double* y2);
    virtual CDV_VrimObjectGlyph* ClickAt(double x, double y);
    virtual CDV_VrimObjectGlyph* DragTo(double x, double y);

    // ---- Property setters (the chosen range, or every glyph with the all flag) ----
    virtual void SetSizeMode(int32_t mode, bool all);
    virtual void SetFont(const CDV_VrimFont& font, const CDV_ContentKey* key, bool all);
    // Flag 2 skips the re-alignment.
    virtual void SetFontSize(int flags, bool all, double size);
    virtual void SetFontWidth(int flags, bool all, double factor);
    virtual void SetTracking(bool all, double factor);
    virtual void SetVerticalOffset(bool all, double offset);
    virtual void SetRotation(bool all, double angle);
    virtual void SetSkew(bool all, double angle);
    virtual void SetAngleLink(int32_t mode, bool all);

    virtual double GetPathOffset() { return 0.0; }
    virtual bool SetPathOffset(double) { return true; }
    // The length of a line in inches: the sum of its glyphs' advance widths but the last one's,
    // which counts with its cell's baseline length.
    virtual double GetLineLength(int64_t line);
    // Inserts line breaks so that no line but a single long word passes the width (inches).
    virtual bool WrapToWidth(double width);
    virtual void Relayout() {}
    // Places every glyph again from its line and measures, whatever the layout kind.
    void LayOutAgain() { Reflow(); }
    // Gives the glyph just before the anchor its requested size.
    virtual void ApplyRequestedSize(CDV_VrimObjectGlyph* glyph);
    virtual void GetSelectionRange(int64_t* start, int64_t* end);

    // ---- Plain operations ----
    // Stores the cursor unchanged and the anchor limited to the glyph count (a negative anchor
    // counts as beyond it).
    void SetSelection(int64_t cursor, int64_t anchor);
    void SetSelectionShown(bool shown) { m_bSelectionShown = shown ? 1 : 0; }
    bool IsSelectionShown() const { return m_bSelectionShown != 0; }
    std::u16string GetSelectedText();
    // Up to count characters (all when count <= 0), with the name replacement when asked.
    std::string MakeNameFromText(int count, bool replace);
    // Glyphs whose source name is a key get the map's font (null clears their source names);
    // true when at least one run was found.
    bool ReplaceFonts(const std::map<std::string, const CDV_VrimFont*>& fonts);
    int64_t GetCursor() const { return m_nCursor; }
    int64_t GetAnchor() const { return m_nAnchor; }
    // The glyph at the index, or null outside the range.
    CDV_VrimObjectGlyph* GetGlyphAt(int64_t index) const;

    // ================= Fields =================

    double m_dOriginX = 0.0, m_dOriginY = 0.0;
    int64_t m_nCursor = 0;
    int64_t m_nAnchor = 0;
    double m_rcEmptyCaret[4] = {0, 0, 0, 0};  // x1, y1, x2, y2 (internal units)
    CDV_VrimTextJustification m_Justification;
    uint8_t m_bSelectionShown = 0;
    uint8_t m_bWrapText = 0;  // "wrtx"
    int32_t m_nAlignment = 0;
    double m_dLineSpacing = 0.0;
    int32_t m_nLayoutKind = kVrimTextLayoutStraight;
    // The lines are shaped before they are placed (straight texts); off for texts whose glyphs
    // stand where a file put them (PDF import) and for texts read from project files, which
    // keep the places they were saved with.
    bool m_bShapeRuns = false;
    // Inches added after every character but the last of a line (between graphemes: a mark or
    // the rest of a ligature stays with its letter), on shaped texts (SVG letter-spacing).
    double m_dLetterSpacing = 0.0;
    std::vector<CDV_VrimObjectGlyph*> m_vecPendingGlyphs;  // not owned by the vector
    int64_t m_nJustifyIndex = 0, m_nJustifyIndexEnd = 1;
    bool m_bRestackAfterAlign = false;  // "char size" justification changed sizes
    // The lines an edit changed (0: any); read and cleared by the next Reflow.
    int64_t m_nChangedLine = 0, m_nChangedLastLine = 0;
    int64_t m_nSettledFromLine = 0;  // lines from here on are whole while stacking (0: none)

protected:
    // The glyphs from first up to end (clamped) as a list.
    std::vector<CDV_VrimObjectGlyph*> Glyphs(int64_t first, int64_t end) const;
    // The top-left corner of the glyph's cell in the text's own coordinates (internal units).
    void GetCellCorner(CDV_VrimObjectGlyph* glyph, double* x, double* y) const;
    // Moves a glyph by (dx, dy) inches in the text's own coordinates; it then shows under the
    // text's transform again.
    void MoveGlyph(CDV_VrimObjectGlyph* glyph, double dx, double dy);
    // The glyph shows under the text's transform.
    void SettleGlyph(CDV_VrimObjectGlyph* glyph);
    // Every glyph shows under the text's transform; the bounds follow the glyphs.
    void SettleAll();
    // Takes a glyph out of the list without touching its geometry; the caller owns it.
    CDV_VrimObjectGlyph* DetachGlyphAt(int64_t index);
    // Gives the removed glyphs to delete items of the action (last first), or destroys them.
    void DisposeRemoved(std::vector<CDV_VrimObjectGlyph*>& removed, CDV_UndoAction* action);
    // Removes the glyphs first .. end − 1 into the list (the caller disposes of them).
    void RemoveRange(int64_t first, int64_t end, std::vector<CDV_VrimObjectGlyph*>& removed);
    // The line numbers from the glyph at the index on: 1 at the start, one more after every
    // line break.
    void RenumberLines();
    // Puts the glyphs of every line one advance after the other from x = 0 (alignment cleared
    // first), stands the first line on the baseline (internal units; the current one without
    // it), stacks the other lines, aligns them and lets every glyph show under the transform.
    virtual void Reflow(double firstBaseline);
    void Reflow();
    // Puts the glyphs of the lines firstLine … lastLine one advance after the other, each line
    // from x = 0.
    void PlaceLines(int64_t firstLine, int64_t lastLine);
    // Shapes the runs of the lines firstLine … lastLine (one font and size each, in one
    // direction) when the text shapes its runs.
    void ShapeLines(int64_t firstLine, int64_t lastLine);
    // The tallest-glyph metrics and the first glyph and count of every line, by line number − 1
    // (a line without glyphs has a count of 0).
    void MeasureLines(std::vector<CDV_VrimTextLineMetrics>& lines);
    // The glyphs by line (runs of equal line number, the line break in its line).
    std::vector<std::vector<CDV_VrimObjectGlyph*>> Lines() const;
    // The glyphs the setters act on.
    std::vector<CDV_VrimObjectGlyph*> TargetGlyphs(bool all) const;
    // Runs `apply` on the target glyphs between the invalidation and the settling of all lines;
    // nothing without targets.
    void ApplyToTargets(bool all, const std::function<void(CDV_VrimObjectGlyph*)>& apply);
    // Tells the next Reflow which lines the glyphs' changes touched.
    void MarkChangedLines(const std::vector<CDV_VrimObjectGlyph*>& glyphs);
    // The widths of the line's glyphs as the line arithmetic takes them.
    double LineWidth(const std::vector<CDV_VrimObjectGlyph*>& line) const;
    // TypeGlyph without giving the glyph its requested size.
    bool PutGlyph(CDV_VrimObjectGlyph* glyph, CDV_UndoAction* action);
    // Copies the paragraph settings and the origin to another text.
    void CopyTextFieldsTo(CDV_VrimObjectGroupText* target) const;
    // Sets the empty caret below the last line when the text ends with a line break.
    void UpdateEmptyCaret();
};
