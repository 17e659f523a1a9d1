#include "effects/internal/CDV_VrimObjectUtilsSymmetricalMirror.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimMirrorCenterLine.h"
#include "effects/CDV_VrimObjectUtilsPathSegmentJoin.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr double kRegionMargin = 100.0;  // document units around the inputs
constexpr int kResultAttributes = 275;

bool IsVertical(int direction)
{
    return direction == 0 || direction == 1;
}

// Mirrors every point of the shape about x = c (vertical) or y = c.
void MirrorPoints(CDV_VrimObject* shape, bool vertical, double c)
{
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (CDV_VrimSubpath* s : list.m_vecSubpaths) {
        for (CDV_VrimPathPoint* p : s->m_vecPoints) {
            if (vertical)
                p->m_dX = 2.0 * c - p->m_dX;
            else
                p->m_dY = 2.0 * c - p->m_dY;
        }
        s->RecomputeBounds();
    }
    list.RecomputeBounds();
    shape->RecomputeBoundsFromPaths();
}

// A copy of the shape's own subpaths in a new shape.
CDV_VrimObjectShape* CopyShape(CDV_VrimObject* shape)
{
    CDV_VrimObjectShape* copy = CDV_VrimObjectShape::Create();
    copy->GetOwnPathList().AppendCopy(&shape->GetOwnPathList(), 0);
    copy->RecomputeBoundsFromPaths();
    return copy;
}

void MoveAllSubpaths(CDV_VrimObject* from, CDV_VrimObject* to)
{
    from->GetOwnPathList().MoveSubpathsTo(&to->GetOwnPathList());
}

}  // namespace

CDV_VrimObjectUtilsSymmetricalMirror::~CDV_VrimObjectUtilsSymmetricalMirror() = default;

void CDV_VrimObjectUtilsSymmetricalMirror::SyncSides()
{
    m_pSideA = m_splitter.m_pFirstSide;
    m_pSideB = m_splitter.m_pSecondSide;
    m_pRegionB = m_splitter.m_pRegionSecond;
}

void CDV_VrimObjectUtilsSymmetricalMirror::BuildRegionB(const CDV_Point& p, const CDV_Point& q, const CDV_Box2d& r)
{
    delete m_splitter.m_pRegionSecond;
    if (p.y == q.y) {
        const double x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x);
        const double bottom = std::max(r.maxY, p.y);
        m_splitter.m_pRegionSecond = CDV_VrimObjectUtilsKnife::NewPolygon({{x0, p.y}, {x1, p.y}, {x1, bottom}, {x0, bottom}});
    } else {
        const CDV_Point t = p.y < q.y ? p : q;
        const CDV_Point u = p.y < q.y ? q : p;
        const double top = std::min(t.y, r.minY);
        const double bottom = std::max(r.maxY, u.y);
        const double right = std::max({r.maxX, t.x, u.x});
        std::vector<CDV_Point> pts{t};
        if (r.minY < t.y)
            pts.push_back({t.x, r.minY});
        pts.push_back({right, top});
        pts.push_back({right, bottom});
        pts.push_back({u.x, bottom});
        if (r.maxY > u.y)
            pts.push_back(u);
        else
            pts.back() = u;
        m_splitter.m_pRegionSecond = CDV_VrimObjectUtilsKnife::NewPolygon(pts);
    }
    SyncSides();
}

int64_t CDV_VrimObjectUtilsSymmetricalMirror::Run(const CDV_Point& lineStart, const CDV_Point& lineEnd,
                                                  const CDV_VrimMirrorOptions& options)
{
    // Plain path objects first; each converted object takes its source's place in the inputs.
    {
        std::vector<std::pair<CDV_VrimObject*, int64_t>> places;
        for (CDV_VrimObject* input : m_Inputs) {
            CDV_VrimObject* parent = input->GetParent();
            int64_t index = -1;
            if (parent) {
                const auto& children = parent->m_vecChildren;
                const auto it = std::find(children.begin(), children.end(), input);
                if (it != children.end())
                    index = it - children.begin();
            }
            places.emplace_back(parent, index);
        }
        CDV_VrimObjectUtilsPath convert;
        convert.AddInputs(m_Inputs, 0);
        convert.Apply(0);
        for (size_t i = 0; i < m_Inputs.size(); ++i) {
            CDV_VrimObject* parent = places[i].first;
            const int64_t index = places[i].second;
            if (parent && index >= 0 && index < static_cast<int64_t>(parent->m_vecChildren.size()))
                m_Inputs[i] = parent->m_vecChildren[static_cast<size_t>(index)];
        }
    }

    m_options = options;
    m_lineStart = lineStart;
    m_lineEnd = lineEnd;
    m_nTotalCuts = 0;
    CDV_Box2d r;
    GetUnionBounds(m_Inputs, r);
    r.minX -= kRegionMargin;
    r.minY -= kRegionMargin;
    r.maxX += kRegionMargin;
    r.maxY += kRegionMargin;
    const double s = GetUnitsPerInch();
    BuildRegionB(CDV_Point(lineStart.x * s, lineStart.y * s), CDV_Point(lineEnd.x * s, lineEnd.y * s), r);

    const std::vector<CDV_VrimObject*> inputs = m_Inputs;
    for (CDV_VrimObject* input : inputs)
        MirrorObject(input, lineStart, lineEnd, false);

    const std::vector<CDV_VrimObject*> results = m_Inputs;
    for (CDV_VrimObject* input : results) {
        input->RecomputeBoundsFromPaths();
        input->RecomputeBoundsFromChildren();
    }
    for (CDV_VrimObject* input : results)
        RemoveEmptyObjects(input);
    return m_nTotalCuts;
}

void CDV_VrimObjectUtilsSymmetricalMirror::ReplaceInInputs(CDV_VrimObject* oldObject, CDV_VrimObject* newObject)
{
    std::replace(m_Inputs.begin(), m_Inputs.end(), oldObject, newObject);
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsSymmetricalMirror::TakeKeptSide()
{
    const bool keepA = m_options.m_nDirection == 0 || m_options.m_nDirection == 2;
    CDV_VrimObjectShape*& kept = keepA ? m_splitter.m_pFirstSide : m_splitter.m_pSecondSide;
    CDV_VrimObjectShape* taken = kept;
    kept = nullptr;
    SyncSides();
    if (taken && taken->GetOwnPathList().GetSubpathCount() == 0) {
        delete taken;
        return nullptr;
    }
    return taken;
}

int64_t CDV_VrimObjectUtilsSymmetricalMirror::MirrorObject(CDV_VrimObject* object, const CDV_Point& lineStart,
                                                           const CDV_Point& lineEnd, bool testOnly)
{
    if (!object || !object->IsVisible() || object->IsLocked())
        return 0;
    m_nObjectCuts = 0;

    if (CDV_VrimObjectUtilsKnife::IsContainer(object)) {
        int64_t sum = 0;
        const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
        for (CDV_VrimObject* child : children)
            sum += MirrorObject(child, lineStart, lineEnd, false);
        if (object->m_nKind == kVrimKindGroup && sum >= 1)
            if (CDV_VrimObject* folder = CDV_VrimObjectUtilsKnife::GroupToFolder(object))
                ReplaceInInputs(object, folder);
        return sum;
    }

    if (object->IsText()) {
        bool crosses = false;
        for (CDV_VrimObject* glyph : object->m_vecChildren)
            if (MirrorObject(glyph, lineStart, lineEnd, true) > 0) {
                crosses = true;
                break;
            }
        if (crosses) {
            if (testOnly)
                return 1;
            CDV_VrimObject* parent = object->GetParent();
            CDV_VrimObjectUtilsPath convert;
            CDV_VrimObject* folder = parent ? convert.ConvertTextGlyphs(object, 0x1) : nullptr;
            if (folder) {
                if (!parent->ReplaceChild(object, folder)) {
                    delete folder;
                } else {
                    ReplaceInInputs(object, folder);
                    delete object;
                    int64_t sum = 0;
                    const std::vector<CDV_VrimObject*> shapes = folder->m_vecChildren;
                    for (CDV_VrimObject* shape : shapes)
                        sum += MirrorObject(shape, lineStart, lineEnd, false);
                    return sum;
                }
            }
        }
        // No glyph crosses: the text is handled as a shape.
    }

    CDV_VrimPathList* list = object->GetPathList(4);
    if (!list)
        return 0;
    const double s = GetUnitsPerInch();
    const CDV_Point p(lineStart.x * s, lineStart.y * s);
    const CDV_Point q(lineEnd.x * s, lineEnd.y * s);
    const bool vertical = IsVertical(m_options.m_nDirection);
    std::unique_ptr<CDV_VrimObjectShape> w(CDV_VrimObjectShape::Create());
    int64_t result = 0;

    const std::vector<CDV_VrimSubpath*> subpaths = list->m_vecSubpaths;
    for (const CDV_VrimSubpath* subpath : subpaths) {
        CDV_VrimSubpath* split = SplitSubpathAtLine(subpath, p, q);
        const bool crossed = SortPieces(split);
        delete split;
        if (crossed && testOnly) {
            delete m_splitter.m_pFirstSide;
            delete m_splitter.m_pSecondSide;
            m_splitter.m_pFirstSide = m_splitter.m_pSecondSide = nullptr;
            SyncSides();
            return 1;
        }
        if (crossed) {
            ++m_nObjectCuts;
            ++result;
            // The discarded side goes; the kept half is mirrored about its own edge on the axis.
            const bool keepA = m_options.m_nDirection == 0 || m_options.m_nDirection == 2;
            CDV_VrimObjectShape*& discarded = keepA ? m_splitter.m_pSecondSide : m_splitter.m_pFirstSide;
            delete discarded;
            discarded = nullptr;
            CDV_VrimObjectShape* kept = TakeKeptSide();
            if (!kept)
                continue;
            kept->GetOwnPathList().RecomputeBounds();
            const CDV_Box2d b = kept->GetOwnPathList().m_rcBounds;
            double edge = 0.0;
            switch (m_options.m_nDirection) {
            case 0: edge = b.maxX; break;
            case 1: edge = b.minX; break;
            case 2: edge = b.maxY; break;
            default: edge = b.minY; break;
            }
            CDV_VrimObjectShape* mirrored = CopyShape(kept);
            MirrorPoints(mirrored, vertical, edge);
            std::vector<CDV_VrimObject*> pair{kept, mirrored};
            CDV_VrimObjectUtilsPathSegmentJoin join;
            while (pair.size() > 1 && join.JoinPass(pair) > 0) {
            }
            for (CDV_VrimObject* piece : pair) {
                MoveAllSubpaths(piece, w.get());
                delete piece;
            }
            continue;
        }
        // Uncrossed: on the kept side it stays and gains its exact mirror image.
        CDV_VrimObjectShape* kept = TakeKeptSide();
        if (!kept)
            continue;
        const double axis = vertical ? lineStart.x * s : lineStart.y * s;
        CDV_VrimObjectShape* mirrored = CopyShape(kept);
        MirrorPoints(mirrored, vertical, axis);
        MoveAllSubpaths(kept, w.get());
        MoveAllSubpaths(mirrored, w.get());
        delete kept;
        delete mirrored;
    }
    if (testOnly)
        return 0;

    w->GetOwnPathList().RecomputeBounds();
    w->RecomputeBoundsFromPaths();
    CDV_VrimObjectShape* line = nullptr;
    if (m_options.m_bAddCenterLine == 1 && object->GetParent())
        line = BuildCenterLine(w.get());
    if (line) {
        CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
        const char* name = object->m_strName.GetBuffer();
        group->SetName(name ? name : "");
        CDV_VrimObjectShape* outline = w.release();
        object->CopyAttributesTo(outline, kResultAttributes);
        outline->RecomputeBoundsFromPaths();
        line->SetFillType(0);
        line->SetStrokeType(1);
        line->SetStrokeColor(CDV_Color(0, 0, 0));
        line->SetName("center");
        line->RecomputeBoundsFromPaths();
        group->AddChild(outline);
        group->AddChild(line);
        CDV_VrimObject* parent = object->GetParent();
        if (parent->ReplaceChild(object, group)) {
            ReplaceInInputs(object, group);
            delete object;
        } else {
            delete group;
        }
    } else {
        CDV_VrimPathList& own = object->GetOwnPathList();
        own.Clear();
        MoveAllSubpaths(w.get(), object);
        own.RecomputeBounds();
        object->RecomputeBoundsFromPaths();
        object->UpdateParentBounds();
    }
    m_nTotalCuts += m_nObjectCuts;
    return result;
}

CDV_VrimSubpath* CDV_VrimObjectUtilsSymmetricalMirror::SplitSubpathAtLine(const CDV_VrimSubpath* subpath,
                                                                          const CDV_Point& p, const CDV_Point& q)
{
    return m_splitter.MarkCutPoints(subpath, p, q);
}

bool CDV_VrimObjectUtilsSymmetricalMirror::SortPieces(const CDV_VrimSubpath* split)
{
    const bool crossed = m_splitter.SplitAtCutPoints(split);
    SyncSides();
    return crossed;
}

CDV_VrimObjectShape* CDV_VrimObjectUtilsSymmetricalMirror::BuildCenterLine(CDV_VrimObject* result)
{
    TDV_VrimMirrorCenterLineBuilder builder = GetVrimMirrorCenterLineBuilder();
    if (!builder || !result)
        return nullptr;
    const bool horizontal = !IsVertical(m_options.m_nDirection);
    return builder(result, horizontal, horizontal ? m_lineStart.y : m_lineStart.x);
}
