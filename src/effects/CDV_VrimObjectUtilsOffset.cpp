/*
 * Turns object outlines into clipper paths and grows or shrinks them by a distance. OffsetObject
 * and BuildPreview keep the gathered paths in members and gather again when m_bChanged is set, so
 * a new distance alone only repeats the offset step. BuildPreview must run before ApplyPreview,
 * which writes the stored results into the document. OutlineObject bypasses this cache and serves
 * the hook installed at the end.
 */
#include "effects/CDV_VrimObjectUtilsOffset.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_ClipperOffset.h"
#include "foundation/CDV_Color.h"

namespace {

constexpr uint32_t kOffsetGrey = 0x888888;
// How far (path units) a thinned dense outline may stray from the original in the previews.
constexpr double kPreviewThinning = 0.05;
// Attribute sets copied to the group that replaces a text and to its glyph shapes.
constexpr int kTextGroupAttributes = 272;
constexpr int kAllAttributes = 0xFFFF;

// The static sits inside the function so that it exists on first use, even when the hook is set
// during another unit's static initialization.
CDV_VrimOffsetTraceHook& TraceHook()
{
    static CDV_VrimOffsetTraceHook hook;
    return hook;
}

// The tolerance and the trace settings are not carried over; the trace settings reach the hook
// through PathOffsetParams itself.
void FillShapeParams(const PathOffsetParams& p, ClipperShapeParams& c)
{
    c.joinKind = p.m_nCornerStyle;
    c.distance = p.m_dDistance;
    c.miterLimit = p.m_dMiterLimit;
    c.simplifyResult = p.m_bSmooth;
    c.outerOnly = p.m_bOuterOnly;
    c.pathSelector = 4;
}

int InputFlags(const PathOffsetParams& p)
{
    return (p.m_bVisibleOnly ? kVrimUtilsVisibleOnly : 0) | (p.m_bUnlockedOnly ? kVrimUtilsUnlockedOnly : 0);
}

// The values passed here, 0x888888 and 0, have three equal channels (136, 136, 136 and 0, 0, 0),
// so red and blue order makes no difference to them.
CDV_Color Packed(uint32_t value)
{
    CDV_Color c;
    c.SetFromRgbValue(value);
    return c;
}

}  // namespace

void InitPathOffsetParams(PathOffsetParams& params) { params = PathOffsetParams(); }

void SetOffsetTraceHook(CDV_VrimOffsetTraceHook hook) { TraceHook() = std::move(hook); }

CDV_VrimObjectUtilsOffset::~CDV_VrimObjectUtilsOffset() { ClearPreview(); }

// The map and the order vector hold the same entry pointers, so entries are deleted through the
// map alone and the vector is just emptied. The leaves belong to the document and stay.
void CDV_VrimObjectUtilsOffset::ClearPreview()
{
    for (auto& [list, entry] : m_Preview) {
        delete entry->m_pResult;
        delete entry;
    }
    m_Preview.clear();
    m_PreviewOrder.clear();
}

CDV_VrimObject* CDV_VrimObjectUtilsOffset::TraceImageObject(CDV_VrimObject* image, const PathOffsetParams& params)
{
    // The hook is tested first because calling an empty std::function throws.
    return (image && TraceHook()) ? TraceHook()(image, params) : nullptr;
}

CDV_VrimObject* CDV_VrimObjectUtilsOffset::OffsetObject(const PathOffsetParams& params)
{
    ClipperShapeParams shapeParams;
    FillShapeParams(params, shapeParams);
    // With tracing on, the inputs are gathered on every call, so the trace settings passed now
    // take effect; otherwise the stored paths are reused until the inputs change.
    if (m_bChanged || params.m_bTraceImages) {
        std::vector<CDV_VrimObject*> leaves;
        CollectVisibleLeafObjects(leaves, InputFlags(params));
        std::vector<CDV_VrimObject*> images;
        std::vector<CDV_VrimObject*> rest;
        for (CDV_VrimObject* leaf : leaves)
            (leaf->m_nKind == kVrimKindImage ? images : rest).push_back(leaf);
        std::vector<CDV_VrimObject*> traced;
        if (params.m_bTraceImages)
            for (CDV_VrimObject* image : images)
                if (CDV_VrimObject* shape = TraceImageObject(image, params))
                    traced.push_back(shape);
        rest.insert(rest.end(), traced.begin(), traced.end());
        m_ClosedPaths.clear();
        m_OpenPaths.clear();
        m_IdListA.clear();
        m_IdListB.clear();
        if (!rest.empty())
            PrepareOffsetInputs(rest, shapeParams, m_ClosedPaths, m_OpenPaths, m_IdListA, m_IdListB);
        m_bChanged = 0;
        // The traced shapes are temporary and owned here; they may go only after
        // PrepareOffsetInputs has read their outlines.
        for (CDV_VrimObject* shape : traced)
            delete shape;
    }
    if (m_ClosedPaths.empty() && m_OpenPaths.empty())
        return nullptr;
    CDV_VrimObject* result = OffsetClipperPaths(m_ClosedPaths, m_OpenPaths, m_IdListA, m_IdListB, shapeParams);
    if (!result)
        return nullptr;
    result->SetFillType(1);
    result->SetFillColor(Packed(kOffsetGrey));
    result->SetStrokeType(1);
    result->SetStrokeColor(Packed(kOffsetGrey));
    return result;
}

// Keeps one entry per path list, with the outlines as gathered and the latest result. Images get
// no entry, as the trace hook is not used here.
bool CDV_VrimObjectUtilsOffset::BuildPreview(const PathOffsetParams& params)
{
    ClipperShapeParams shapeParams;
    FillShapeParams(params, shapeParams);
    if (m_bChanged) {
        std::vector<CDV_VrimObject*> leaves;
        CollectVisibleLeafObjects(leaves, InputFlags(params));
        ClearPreview();
        for (CDV_VrimObject* leaf : leaves) {
            if (leaf->m_nKind == kVrimKindImage)
                continue;
            CDV_VrimPathList* list = leaf->GetPathList(4);
            // Leaves that share a path list get one entry, otherwise ApplyPreview would rewrite
            // the same list twice.
            if (!list || m_Preview.count(list))
                continue;
            auto* entry = new OffsetPreviewEntry;
            entry->m_pObject = leaf;
            // Dense polylines are thinned once for all the previews that follow.
            PrepareOffsetInputs({leaf}, shapeParams, entry->m_Closed, entry->m_Open, m_IdListA, m_IdListB,
                                kPreviewThinning);
            m_Preview[list] = entry;
            m_PreviewOrder.push_back(entry);
        }
        m_bChanged = 0;
    }
    // Each run starts from the stored outlines, not from the last result, so distances do not add
    // up: a preview at 2 followed by one at 3 shows 3, not 5.
    for (auto& [list, entry] : m_Preview) {
        delete entry->m_pResult;
        // Cleared at once because the skips below leave it as it is: ApplyPreview reads null as
        // nothing left, and a stale pointer would be deleted twice.
        entry->m_pResult = nullptr;
        if (entry->m_Closed.empty() && entry->m_Open.empty())
            continue;
        CDV_VrimObject* result = OffsetClipperPaths(entry->m_Closed, entry->m_Open, m_IdListA, m_IdListB, shapeParams);
        if (!result)
            continue;
        // A result without subpaths counts as no result, so that ApplyPreview removes the leaf
        // instead of leaving it empty.
        if (result->GetSubpathCount() == 0) {
            delete result;
            continue;
        }
        result->SetFillType(0);
        result->SetStrokeType(1);
        result->SetStrokeColor(Packed(0));
        entry->m_pResult = result;
    }
    return true;
}

// Works in two stages: plain leaves are rewritten in place, while glyph results are collected in a
// group per text and the texts are swapped afterwards.
void CDV_VrimObjectUtilsOffset::ApplyPreview()
{
    // Texts become groups of one shape per glyph that gave an outline.
    std::vector<std::pair<CDV_VrimObject*, CDV_VrimObject*>> textGroups;   // text, its group
    auto groupOf = [&textGroups](CDV_VrimObject* text) {
        for (auto& [t, group] : textGroups)
            if (t == text)
                return group;
        CDV_VrimObject* group = new CDV_VrimObjectGroup();
        text->CopyAttributesTo(group, kTextGroupAttributes);
        textGroups.emplace_back(text, group);
        return group;
    };
    // Goes by leaf order, not map order, so that glyph shapes enter their group in the order of
    // the leaves.
    for (OffsetPreviewEntry* entry : m_PreviewOrder) {
        CDV_VrimObject* object = entry->m_pObject;
        if (!object)
            continue;
        CDV_VrimPathList* list = object->GetPathList(4);
        CDV_VrimObject* parent = object->GetParent();
        if (object->m_nKind == kVrimKindGlyph && parent && parent->IsText()) {
            // The group is made before the result is checked, so a text whose glyphs all vanish is
            // still replaced, by an empty group.
            CDV_VrimObject* group = groupOf(parent);
            if (entry->m_pResult) {
                CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
                shape->GetOwnPathList().AppendCopy(&entry->m_pResult->GetOwnPathList(), 0);
                shape->RecomputeBoundsFromPaths();
                object->CopyAttributesTo(shape, kAllAttributes);
                group->AddChild(shape);
            }
            continue;
        }
        list->Clear();
        if (entry->m_pResult) {
            list->AppendCopy(&entry->m_pResult->GetOwnPathList(), 0);
            object->RecomputeBoundsFromPaths();
            object->Invalidate();
        } else {
            DeleteDocumentObject(object);
            // The entry outlives the object, so its pointer is cleared and a later call skips it.
            entry->m_pObject = nullptr;
        }
    }
    // Texts are replaced only now because the loop above still reads their glyphs and parents.
    for (auto& [text, group] : textGroups) {
        // Must come before the text is deleted, since GetParent is called on its glyphs; the
        // entries would otherwise keep dangling pointers.
        for (auto& [list, entry] : m_Preview)
            if (entry->m_pObject && entry->m_pObject->GetParent() == text)
                entry->m_pObject = nullptr;
        CDV_VrimObject* parent = text->GetParent();
        // Exactly one of the two is deleted: the text once the group has taken its place, or the
        // group when there is no parent or the replacement fails.
        if (parent && parent->ReplaceChild(text, group))
            delete text;
        else
            delete group;
    }
}

CDV_VrimObject* CDV_VrimObjectUtilsOffset::OutlineObject(CDV_VrimObject* object, const PathOffsetParams& params)
{
    if (!object)
        return nullptr;
    AddInput(object, 0);
    ClipperShapeParams shapeParams;
    FillShapeParams(params, shapeParams);
    shapeParams.useBasePositions = 1;
    return OffsetObjectWithClipper(object, shapeParams);
}

void InstallObjectOffsetHooks()
{
    GetObjectHooks().offsetOutline = [](CDV_VrimObject* source, double distance, int cornerStyle,
                                        double miterLimit) -> CDV_VrimObject* {
        // A new utility for each call, so no input from an earlier source carries over. Parameters
        // not set below keep their defaults, such as smoothing on and inner subpaths kept.
        CDV_VrimObjectUtilsOffset utility;
        PathOffsetParams params;
        params.m_dDistance = distance;
        params.m_nCornerStyle = cornerStyle;
        params.m_dMiterLimit = miterLimit;
        return utility.OutlineObject(source, params);
    };
}
