// Line styles: the dash pattern record that an object's outline can carry, and the registry of
// styles (six built-in patterns, then the user's custom patterns, which persist in the file
// "custom_strokes.xml" of the user's data folder). At most one registry per owner key; the null
// key is the global registry that the workspace builds at start-up.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/CDV_Path.h"
#include "ui/CDV_CGContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_DrawContext;

// The largest number of dash and gap lengths of a pattern.
constexpr int kVrimDashLengthCount = 10;
// The most custom styles read from "custom_strokes.xml".
constexpr int64_t kVrimMaxCustomLineStyles = 4096;

class CDV_VrimLineStyle
{
public:
    // Solid: every length 0, count 0, not custom.
    CDV_VrimLineStyle();

    // Stores the ten lengths (dash, gap, dash, gap ...), clears the count and the custom flag and
    // normalises the record.
    void SetLineDashPattern(const double lengths[kVrimDashLengthCount]);
    // The count becomes the number of leading lengths that are greater than 0 (a length that is
    // 0, negative or not a number ends the pattern); an odd count repeats the last length once
    // more so that dashes and gaps pair up.
    void NormalizeDashPattern();

    // Equal when the custom flags, the counts and the lengths within the count are equal.
    bool operator==(const CDV_VrimLineStyle& other) const;
    bool operator!=(const CDV_VrimLineStyle& other) const { return !(*this == other); }

    double m_dLengths[kVrimDashLengthCount];  // p0..p9
    int64_t m_nCount = 0;  // lengths in use; 0 is a solid line
    uint8_t m_bCustom = 0;  // 1 for patterns that belong in the custom strokes file
};

class CDV_VrimLineStyleList
{
public:
    explicit CDV_VrimLineStyleList(const void* owner);
    ~CDV_VrimLineStyleList();
    CDV_VrimLineStyleList(const CDV_VrimLineStyleList&) = delete;
    CDV_VrimLineStyleList& operator=(const CDV_VrimLineStyleList&) = delete;

    // Deletes every style.
    void Clear();
    // Clears the registry and adds the six built-in patterns (solid, 6/6, 6/3, 5/2, 4/4, 2/2).
    void AddDefaults();
    // Puts the six built-in patterns first, in their order, followed by the other registered
    // styles; a built-in already registered keeps its record (objects may hold it).
    void AddMissingDefaults();
    // Appends and takes the style over; false for null.
    bool Add(CDV_VrimLineStyle* style);
    // The first registered style equal to the given one, or null.
    CDV_VrimLineStyle* FindEqual(const CDV_VrimLineStyle& style) const;
    // Removes and deletes that very record; false when it is not registered.
    bool Remove(CDV_VrimLineStyle* style);
    // The folder that holds "custom_strokes.xml".
    void SetFolder(const CDV_Path& path);
    // Writes every custom style (flag 1) to "custom_strokes.xml" in the folder, replacing the file
    // once it is complete; false when it cannot be written or no folder was given (never a file
    // in the current directory).
    bool SaveCustom();
    // Appends one custom style for every "custom_stroke" element of the file; false (and nothing
    // changed) when the file is missing or cannot be read, or no folder was given.
    bool LoadCustom();

    int64_t GetCount() const { return static_cast<int64_t>(m_vecStyles.size()); }
    CDV_VrimLineStyle* GetStyle(int64_t index) const;

    std::vector<CDV_VrimLineStyle*> m_vecStyles;  // owned
    CDV_Path m_pathFolder;
    const void* m_pOwner = nullptr;
};

// Copying, comparing and drawing line styles.
// Custom flag, count and the ten lengths.
void CopyLineStyle(CDV_VrimLineStyle& destination, const CDV_VrimLineStyle& source);
bool LineStyleEqual(const CDV_VrimLineStyle& a, const CDV_VrimLineStyle& b);
// The dashes of the style across a rectangle, at its vertical middle from left + 4 to right − 4,
// as x pairs (start, end). A solid style gives one segment; `needWidth` gives no dashes unless
// the rectangle is wider than 8. The walk stops when a whole cycle of lengths does not advance.
std::vector<std::pair<double, double>> LineStyleSegments(const CDV_VrimLineStyle& style, const DV_RECT& rect,
                                                         bool needWidth);
// The style in black, line width 1, across the context's surface painted white first.
void DrawLineStyle(const CDV_VrimLineStyle& style, CDV_DrawContext& dc);
// The same across the rectangle of a view's graphics context (nothing painted under it).
void DrawLineStyleCG(const CDV_VrimLineStyle& style, CDV_CGContext& context, const DV_RECT& rect);
// The style drawn on a transparent image of that size; null when no surface can be made.
CDV_CGImageRef CreateLineStyleImage(const CDV_VrimLineStyle& style, int64_t width, int64_t height);

// The registry of line-style registries, one at most per owner key.
// A new registry for the owner (empty), or null when the owner has one.
CDV_VrimLineStyleList* CreateLineStyleList(const void* owner);
CDV_VrimLineStyleList* FindLineStyleList(const void* owner);
bool DestroyLineStyleList(const void* owner);
void DestroyAllLineStyleLists();
