/*
 * Builds the mirror effect's centre line with a temporary weed box around the outline, and
 * registers that builder with the effect.
 */
#include "app/internal/CDV_VrimMirrorGlue.h"

#include <vector>

#include "cutcommands/weeding/CDV_VrimObjectWeedBox.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "effects/CDV_VrimMirrorCenterLine.h"

CDV_VrimObjectShape* BuildWeedBoxCenterLine(CDV_VrimObject* outline, bool horizontal, double position)
{
    if (!outline)
        return nullptr;
    // SetObjects comes first, since the line's starting point uses the box's m_dLeft or m_dTop.
    // For a horizontal line position is the y value, for a vertical one the x value.
    const std::vector<CDV_VrimObject*> objects{outline};
    CDV_VrimObjectWeedBox box;
    if (!box.SetObjects(&objects, 0.0, 0.0))
        return nullptr;
    box.SetShowBorder(false);
    // Between the line's crossings with the outline: the stretches inside it.
    const bool added = horizontal ? box.AddHorizontalLine(kVrimWeedRuleInvert, box.m_dLeft, position)
                                  : box.AddVerticalLine(kVrimWeedRuleInvert, position, box.m_dTop);
    if (!added)
        return nullptr;
    box.Recompute(0.0, 0.0);
    return box.ToCutShape();
}

void InstallMirrorCenterLine()
{
    SetVrimMirrorCenterLineBuilder(&BuildWeedBoxCenterLine);
}
