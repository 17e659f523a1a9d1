#include "effects/internal/fx/CDV_VrimFxGuides.h"

#include <vector>

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"

namespace {

// Copies take their base positions from the current ones.
constexpr int kCopyBaseFromCurrent = 0x2;

CDV_VrimObjectShape* NewShapeWithCopy(const CDV_VrimPathList* paths)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->SetPaths(paths, kCopyBaseFromCurrent);
    shape->RecomputeBoundsFromPaths();
    return shape;
}

}  // namespace

CDV_VrimObjectShape* NewFxShapeWithCopy(const CDV_VrimPathList* paths)
{
    return NewShapeWithCopy(paths);
}

void AppendFxGuideShape(CDV_VrimObjectGroup* group, const CDV_VrimPathList* guide, bool dashed)
{
    if (!group || !guide)
        return;
    CDV_VrimObjectShape* shape = NewShapeWithCopy(guide);
    shape->SetFillType(0);
    if (dashed) {
        const CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr);
        if (registry && registry->GetCount() > 1)
            shape->SetCustomStroke(registry->GetStyle(1), false);
    }
    group->AddChild(shape);
}

void CentreFxObjectOn(CDV_VrimObject* object, const CDV_Box2d& boundsInches)
{
    if (!object)
        return;
    const CDV_Box2d& box = object->GetBounds();
    const double s = g_dUnitsPerInch;
    const double dx = (boundsInches.minX + boundsInches.maxX) / 2.0 - (box.minX + box.maxX) / 2.0 / s;
    const double dy = (boundsInches.minY + boundsInches.maxY) / 2.0 - (box.minY + box.maxY) / 2.0 / s;
    if (dx != 0.0 || dy != 0.0)
        object->Translate(4, dx, dy);
}

CDV_VrimObjectGroup* ApplyFxResultsAsGroup(CDV_VrimFx& fx, const char* name, bool removeEmptyContainers)
{
    CDV_VrimPage* page = nullptr;
    std::vector<std::pair<CDV_VrimObject*, CDV_VrimObjectShape*>> made;
    for (auto& [object, input] : fx.GetInputs()) {
        if (!input.m_pResult)
            continue;
        CDV_VrimObjectShape* shape = NewShapeWithCopy(input.m_pResult);
        shape->MergeIdListA(object);
        shape->MergeIdListB(object);
        object->CopyAttributesTo(shape, kVrimFxResultCopyFlags);
        if (!page)
            page = object->m_pPage;
        made.emplace_back(object, shape);
    }
    if (made.empty())
        return nullptr;
    auto* group = new CDV_VrimObjectGroup();
    if (name)
        group->SetName(name);
    for (auto& [object, shape] : made) {
        group->AddChild(shape);
        CDV_VrimObject* parent = object->GetParent();
        if (parent) {
            parent->RemoveChild(object, true, nullptr);
            if (removeEmptyContainers)
                fx.RemoveEmptyContainers(parent);
        } else {
            delete object;
        }
    }
    // The records may read the released objects' own lists: forget them.
    for (auto& [object, input] : fx.GetInputs())
        if (input.m_pResult)
            input.m_pSource = nullptr;
    CentreFxObjectOn(group, fx.GetBoundsInches());
    if (page && page->GetRoot())
        page->GetRoot()->AddChild(group);
    return group;
}
