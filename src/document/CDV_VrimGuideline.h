// Guidelines: the horizontal and vertical lines the user drags onto the mat to align objects.
// Every page owns one guideline set inside its guide-and-snap record.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"

// Orientation numbers of a guideline.
constexpr int32_t kVrimGuideHorizontal = 0;
constexpr int32_t kVrimGuideVertical = 1;

class CDV_VrimGuideline
{
public:
    // Horizontal at (0, 0), angle 0, blue, no name, unlocked, visible.
    CDV_VrimGuideline();
    virtual ~CDV_VrimGuideline();

    // Equal when orientation, x and y are equal; angle, colour, name and flags do not count.
    bool operator==(const CDV_VrimGuideline& other) const;
    bool operator!=(const CDV_VrimGuideline& other) const { return !(*this == other); }

    int32_t m_nOrientation = kVrimGuideHorizontal;  // 0 horizontal, 1 vertical
    double m_dX = 0.0;  // document units; the position of a vertical guideline
    double m_dY = 0.0;  // document units; the position of a horizontal guideline
    double m_dAngle = 0.0;
    CDV_Color m_clrColor;
    CDV_String m_strName;
    uint8_t m_bLocked = 0;
    uint8_t m_bVisible = 1;
};

class CDV_VrimGuidelineSet
{
public:
    CDV_VrimGuidelineSet() = default;
    // Deletes every guideline.
    ~CDV_VrimGuidelineSet();
    CDV_VrimGuidelineSet(const CDV_VrimGuidelineSet&) = delete;
    CDV_VrimGuidelineSet& operator=(const CDV_VrimGuidelineSet&) = delete;

    // Takes the guideline over, into the list of its orientation (0 horizontal, any other value
    // vertical). Refused (false, not taken) for null and when that list holds one at the same x
    // and y.
    bool Add(CDV_VrimGuideline* guideline);
    // Deletes that very guideline; false when the set does not hold it.
    bool Remove(CDV_VrimGuideline* guideline);
    // Deletes every guideline of both lists.
    void Clear();
    // The first horizontal (vertical) guideline less than 2 view points from the point, the
    // distance being the difference in document units times g_dUnitsPerInch times the zoom.
    CDV_VrimGuideline* HitTestHorizontal(double x, double y, double zoom) const;
    CDV_VrimGuideline* HitTestVertical(double x, double y, double zoom) const;
    void SetAllVisible(bool visible);
    void SetAllLocked(bool locked);

    std::vector<CDV_VrimGuideline*> m_vecHorizontal;  // owned, in order of addition
    std::vector<CDV_VrimGuideline*> m_vecVertical;  // owned, in order of addition
};

// The guide-and-snap record of a page: its guideline set and the snapping switches of the tools,
// two of which start on.
class CDV_VrimGuideSettings
{
public:
    CDV_VrimGuideSettings() = default;
    ~CDV_VrimGuideSettings() = default;
    CDV_VrimGuideSettings(const CDV_VrimGuideSettings&) = delete;
    CDV_VrimGuideSettings& operator=(const CDV_VrimGuideSettings&) = delete;

    CDV_VrimGuidelineSet& GetGuidelineSet() { return m_guidelines; }

    uint8_t m_bSnapToGuides = 1;
    uint8_t m_bShowGuidelines = 1;
    CDV_VrimGuidelineSet m_guidelines;
};
