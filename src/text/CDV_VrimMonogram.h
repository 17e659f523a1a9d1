// The monogram generator: a frame design and a text layout design from the monogram libraries,
// plus up to four letters, become one group named "Monogram". The text layout's objects named by
// layout codes ("L1", "LG3M", "V2H1" ...) are placeholders replaced by letter shapes fitted into
// their boxes; the frame's object "TEXT" marks where the text part goes.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;
class CDV_VrimFont;
class CDV_VrimObject;
class CDV_VrimObjectGroup;
class CDV_VrimObjectGroupText;

// Library entry kinds of the monogram collections.
enum : int
{
    kVrimMonogramEntryFrame = 13,
    kVrimMonogramEntryText = 14,
};

// A monogram library entry as the generator, the dialog and the thumbnails see it (the design
// library's entries are adapted to it).
class CDV_VrimMonogramSource
{
public:
    virtual ~CDV_VrimMonogramSource() = default;
    // kVrimMonogramEntryFrame or kVrimMonogramEntryText.
    virtual int GetEntryKind() const = 0;
    virtual CDV_String GetEntryName() const = 0;
    // The entry's design (kept by the entry), loaded with the context; null when it cannot be had.
    virtual CDV_VrimObject* GetDesign(void* loadContext) = 0;
    // The number of letter slots of a text layout (0 for frames).
    virtual int64_t GetLetterSlotCount(void* loadContext) = 0;
    // Draws the entry's thumbnail into the rectangle; false when there is none.
    virtual bool DrawThumbnail(CDV_DrawContext& context, const DV_RECT& rect) = 0;
};

// A folder of monogram entries (a category of the library).
class CDV_VrimMonogramFolder
{
public:
    virtual ~CDV_VrimMonogramFolder() = default;
    virtual CDV_String GetFolderName() const = 0;
    virtual int64_t GetEntryCount() = 0;
    // Null outside the folder.
    virtual CDV_VrimMonogramSource* GetEntry(int64_t index) = 0;
};

// The letter slots a text layout code fills (layouts count "L1T" and "L2B" as their letter's
// slot and "LG4V" as four); 0 for codes that take no letter.
int64_t MonogramSlotsOfCode(const char* code);

// The letter slots a text layout design fills: the most that any of its direct children's codes
// takes (0 for a design without letter codes, or null).
int64_t CountMonogramLetterSlots(CDV_VrimObject* design);

struct CDV_VrimMonogramSettings
{
    double m_dFrameThickness = 1.0;
    double m_dWidth = 5.0;  // inches
    double m_dHeight = 5.0;
    CDV_VrimMonogramSource* m_pFrameEntry = nullptr;  // not owned
    CDV_VrimMonogramSource* m_pTextEntry = nullptr;  // not owned
    CDV_Color m_FrameColor;
    CDV_Color m_TextColor;
    const CDV_VrimFont* m_pFont = nullptr;  // not owned
    // The four letters as code points (0: none).
    uint32_t m_nLetters[4] = {'A', 'B', 'C', 'D'};
    CDV_String m_strName;
    double m_dTracking = 1.0;
    double m_dCharWidth = 1.0;
    double m_dCharHeight = 1.0;
    double m_dMiddleLetterSize = 1.3;
    double m_dTextWidth = 1.0;
    double m_dTextHeight = 1.0;
    uint8_t m_bPreview = 0;
    void* m_pLoadContext = nullptr;  // not owned
};

struct CDV_VrimMonogramBuildState
{
    double m_TextBox[4] = {0, 0, 0, 0};  // left, top, right, bottom in internal units
    double m_FrameBox[4] = {0, 0, 0, 0};
    double m_dSmallestWidth = 9999999.0;  // inches
    double m_dSmallestHeight = 9999999.0;
    int64_t m_nHeightMatched = 0;
    int64_t m_nWidthMatched = 0;
    std::vector<CDV_VrimObject*> m_vToRemove;  // deleted at the end of the build
};

// A new group named "Monogram" (owned by the caller), or null when the settings have neither a
// frame entry nor a text entry.
CDV_VrimObjectGroup* BuildMonogram(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings);
CDV_VrimObject* BuildMonogramFrame(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings);
CDV_VrimObject* BuildMonogramText(CDV_VrimMonogramBuildState& state, CDV_VrimMonogramSettings& settings);
void FitMonogramLetters(CDV_VrimMonogramBuildState& state, CDV_VrimObject* text, CDV_VrimMonogramSettings& settings);
// A new glyph of the letter (or, asShape, a shape converted from it); null when it cannot be made
// (no font, no letter, a code point the glyphs cannot hold).
CDV_VrimObject* MakeMonogramLetter(uint32_t letter, const CDV_VrimMonogramSettings& settings, bool asShape, double size);
void StretchMonogramLetter(CDV_VrimObject* letter, const CDV_VrimMonogramSettings& settings);
// Alignments 0 left/top, 1 centre/middle, 2 right/bottom; box in internal units.
void FitMonogramLetter(CDV_VrimMonogramBuildState& state, CDV_VrimObject* letter, const double box[4], int horizontal,
                       int vertical, bool matched);
// A new plain group of the text's letters as shapes; mode 3 sets three letters symmetrically.
CDV_VrimObjectGroup* GroupMonogramLetters(CDV_VrimObjectGroupText* text, const double box[4], int mode);
// Every object of the tree that is no container, is not named "TEXT", strokes only and fills
// nothing, children before their parent.
void CollectStrokedOutlines(CDV_VrimObject* object, std::vector<CDV_VrimObject*>& out);
// Scales their stroke widths by the thickness and replaces each by its filled stroke outline.
void OutlineFrameStrokes(CDV_VrimObject* frame, double thickness);
