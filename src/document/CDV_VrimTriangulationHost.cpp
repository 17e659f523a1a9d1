#include "document/internal/CDV_VrimTriangulationHost.h"

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"

namespace {

// The selector of every attached path list, falling back to the own one.
const int kOutlinePathList = 0xFFFF;

}  // namespace

std::vector<const CDV_VrimSubpath*> CDV_VrimTriangulationHost::GetOutlineSubpaths(CDV_VrimObject* object)
{
    std::vector<const CDV_VrimSubpath*> out;
    if (!object)
        return out;
    const CDV_VrimPathList* list = object->GetPathList(kOutlinePathList);
    if (!list)
        return out;
    out.assign(list->m_vecSubpaths.begin(), list->m_vecSubpaths.end());
    return out;
}

CDV_VrimObjectGroup* CDV_VrimTriangulationHost::CreateGroup()
{
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->SetWeld(1);
    return group;
}

CDV_VrimObject* CDV_VrimTriangulationHost::AddShape(CDV_VrimObjectGroup* group, const std::vector<CDV_Point>& outline,
                                                    const double matrix[9], int standardColour)
{
    if (!group || !matrix || outline.size() < 2)
        return nullptr;
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, outline[0].x, outline[0].y);
    for (size_t i = 1; i < outline.size(); ++i)
        list.LineTo(outline[i].x, outline[i].y);
    list.EndSubpath(1);
    shape->RecomputeBoundsFromPaths();
    // Flag 1 maps the points without storing the matrix; the placed positions then become the
    // stored ones, so that a later transform of the shape or its group starts from them.
    shape->Transform(matrix, 1);
    list.BakePositions();
    CDV_Color colour;
    if (colour.SetStandardColor(standardColour))
        shape->SetStrokeColor(colour);
    if (!group->AddChild(shape)) {
        delete shape;
        return nullptr;
    }
    return shape;
}

double CDV_VrimTriangulationHost::GetCoordinateResolution() const
{
    return g_dUnitsPerInch;
}

void CollectOutlineGraph(TriangulatorRecord& record, CDV_VrimObject* object)
{
    CDV_VrimTriangulationHost host;
    CollectOutlineGraph(record, object, host);
}

CDV_VrimObjectGroup* TriangulateOutlines(TriangulatorRecord& record, CDV_VrimObject* object,
                                         const TriangulationOptions* options)
{
    CDV_VrimTriangulationHost host;
    return TriangulateOutlines(record, object, options, host);
}
