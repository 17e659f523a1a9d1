/*
 * Forwards a stone part's cut settings and selected state to the object it follows, and looks up
 * the parts of a rhinestone object for callers. A part without an owner, such as one from
 * NewInstance, answers with its inherited behaviour instead. The two lookup functions hand out
 * pointers that the rhinestone object keeps owning.
 */
#include "effects/CDV_VrimObjectRhinestonePart.h"

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/CDV_VrimPathList.h"

CDV_VrimObject* CDV_VrimObjectRhinestonePart::CutSettingsObject() const
{
    if (!m_pOwner)
        return nullptr;
    CDV_VrimObject* source = m_pOwner->GetSource();
    return source ? source : m_pOwner;
}

int CDV_VrimObjectRhinestonePart::GetCutDrawType(int& out)
{
    CDV_VrimObject* target = CutSettingsObject();
    return target ? target->GetCutDrawType(out) : CDV_VrimObjectRhinestone::GetCutDrawType(out);
}

CDV_VrimCutMaterialPreset* CDV_VrimObjectRhinestonePart::GetCutMaterialPreset()
{
    CDV_VrimObject* target = CutSettingsObject();
    return target ? target->GetCutMaterialPreset() : CDV_VrimObjectRhinestone::GetCutMaterialPreset();
}

int CDV_VrimObjectRhinestonePart::GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record)
{
    CDV_VrimObject* target = CutSettingsObject();
    return target ? target->GetCutMaterialPresetInto(record)
                  : CDV_VrimObjectRhinestone::GetCutMaterialPresetInto(record);
}

bool CDV_VrimObjectRhinestonePart::IsSelected()
{
    return m_pOwner ? m_pOwner->IsSelected() : CDV_VrimObjectRhinestone::IsSelected();
}

bool CDV_VrimObjectRhinestonePart::CanBeCut()
{
    // The action comes back through the reference argument, so it starts at 0 and the return value
    // is not used.
    int action = 0;
    GetCutDrawType(action);
    if (!IsVisible() || action == 4 || action == 9)
        return false;
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    return list && list->HasMultiPointSubpath();
}

CDV_VrimObject* GetRhinestonePart(CDV_VrimObject* rhinestone, int part)
{
    auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(rhinestone);
    if (!stones)
        return nullptr;
    if (part == 0)
        return stones->GetOutlinePart();
    if (part == 1)
        return stones->GetFillPart();
    return nullptr;
}

bool GetRhinestoneStones(CDV_VrimObject* object, CDV_VrimRhinestoneStones& out)
{
    // The record is emptied first, so a false return leaves no values from an earlier call.
    out = CDV_VrimRhinestoneStones();
    auto* stones = object ? dynamic_cast<CDV_VrimObjectRhinestone*>(object->Rare().m_pRhinestoneObject) : nullptr;
    if (!stones)
        return false;
    out.outlineStones = stones->GetOutlinePart();
    // The stone sets can hold stones while no part has been split off; the count is then reported
    // as 0 to match the null part.
    out.outlineStoneCount = out.outlineStones ? stones->GetOutlineStoneCount() : 0;
    out.fillStones = stones->GetFillPart();
    out.fillStoneCount = out.fillStones ? stones->GetFillStoneCount() : 0;
    return true;
}
