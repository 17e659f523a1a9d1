// Guidelines and the guideline set of a page.
#include "document/CDV_VrimGuideline.h"

#include <cmath>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Path.h"

namespace {

// A guideline is hit closer than this many view points.
const double kGuideHitPoints = 2.0;

}  // namespace

CDV_VrimGuideline::CDV_VrimGuideline()
{
    m_clrColor.SetStandardColor(kDV_StandardBlue);
}

CDV_VrimGuideline::~CDV_VrimGuideline() = default;

// The comparison is exact and uses both coordinates, so horizontal guidelines at (0, 5) and (1, 5)
// differ although they lie on the same line.
bool CDV_VrimGuideline::operator==(const CDV_VrimGuideline& other) const
{
    return m_nOrientation == other.m_nOrientation && m_dX == other.m_dX && m_dY == other.m_dY;
}

CDV_VrimGuidelineSet::~CDV_VrimGuidelineSet()
{
    Clear();
}

bool CDV_VrimGuidelineSet::Add(CDV_VrimGuideline* guideline)
{
    if (!guideline)
        return false;
    std::vector<CDV_VrimGuideline*>& list =
        guideline->m_nOrientation == kVrimGuideHorizontal ? m_vecHorizontal : m_vecVertical;
    // A guideline also equals itself, so adding the same pointer twice is refused and it cannot be
    // deleted twice. After a refusal the caller still has to free it.
    for (const CDV_VrimGuideline* g : list)
        if (*g == *guideline)
            return false;
    list.push_back(guideline);
    return true;
}

bool CDV_VrimGuidelineSet::Remove(CDV_VrimGuideline* guideline)
{
    if (!guideline)
        return false;
    // The list is chosen by the present orientation, so a guideline whose m_nOrientation changed
    // after Add is looked for in the wrong list and not found.
    std::vector<CDV_VrimGuideline*>& list =
        guideline->m_nOrientation == kVrimGuideHorizontal ? m_vecHorizontal : m_vecVertical;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == guideline) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            delete guideline;
            return true;
        }
    }
    return false;
}

// Pointers obtained from the hit tests or kept since Add dangle after this.
void CDV_VrimGuidelineSet::Clear()
{
    ClearPointerVector(m_vecHorizontal);
    ClearPointerVector(m_vecVertical);
}

CDV_VrimGuideline* CDV_VrimGuidelineSet::HitTestHorizontal(double /*x*/, double y, double zoom) const
{
    // The reach shrinks in document units as the zoom grows: with 100 units per inch and zoom 2, a
    // distance of 0.005 gives 1 and hits, 0.02 gives 4 and misses. The earliest added match wins,
    // not the nearest, and hidden or locked guidelines are hit too.
    for (CDV_VrimGuideline* g : m_vecHorizontal)
        if (std::fabs((g->m_dY - y) * g_dUnitsPerInch * zoom) < kGuideHitPoints)
            return g;
    return nullptr;
}

CDV_VrimGuideline* CDV_VrimGuidelineSet::HitTestVertical(double x, double /*y*/, double zoom) const
{
    for (CDV_VrimGuideline* g : m_vecVertical)
        if (std::fabs((g->m_dX - x) * g_dUnitsPerInch * zoom) < kGuideHitPoints)
            return g;
    return nullptr;
}

void CDV_VrimGuidelineSet::SetAllVisible(bool visible)
{
    // Touches just the guidelines present now; ones added later keep their own flag.
    for (CDV_VrimGuideline* g : m_vecHorizontal)
        g->m_bVisible = visible ? 1 : 0;
    for (CDV_VrimGuideline* g : m_vecVertical)
        g->m_bVisible = visible ? 1 : 0;
}

void CDV_VrimGuidelineSet::SetAllLocked(bool locked)
{
    for (CDV_VrimGuideline* g : m_vecHorizontal)
        g->m_bLocked = locked ? 1 : 0;
    for (CDV_VrimGuideline* g : m_vecVertical)
        g->m_bLocked = locked ? 1 : 0;
}
