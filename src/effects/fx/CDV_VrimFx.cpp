/*
 * Runs a path effect from selection to document. SetInput walks the selection and stores one
 * record per leaf object in m_inputs, holding the path list to read and, later, the list the
 * effect made. A derived effect fills m_pResult, typically through TranslateInputs, and
 * BuildPreview or Apply then turns those results into shapes. BuildPreview leaves the source
 * objects in place, while Apply swaps them for the new shapes. A record without a result is passed
 * over by both, so its object stays as it was.
 */
#include "effects/internal/fx/CDV_VrimFx.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/internal/fx/CDV_VrimTranslateCurve.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

// Path-list copies take their base positions from the current ones.
constexpr int kCopyBaseFromCurrent = 0x2;

bool IsContainer(CDV_VrimObject* object)
{
    return object->IsContainerKind() || object->IsText() || object->IsGroup();
}

}  // namespace

// m_pSource is only cleared, not deleted: it points either at the object's own list or at
// m_pFlattened, which has just been freed.
void CDV_VrimFxInput::Release()
{
    delete m_pFlattened;
    m_pFlattened = nullptr;
    delete m_pResult;
    m_pResult = nullptr;
    m_pSource = nullptr;
}

// Ids decide first, so walking the map follows ids rather than memory addresses. The address only
// separates different objects that share an id, which would otherwise count as one key.
bool CDV_VrimFxInputOrder::operator()(const CDV_VrimObject* a, const CDV_VrimObject* b) const
{
    if (a->m_nId != b->m_nId)
        return a->m_nId < b->m_nId;
    return a < b;
}

CDV_VrimFx::~CDV_VrimFx()
{
    for (auto& entry : m_inputs)
        entry.second.Release();
    m_inputs.clear();
}

bool CDV_VrimFx::SetInput(CDV_VrimSelection* selection, int flags)
{
    m_pSelection = selection;
    if (!selection)
        return true;
    CDV_Box2d bounds;
    if (selection->GetPathBounds(bounds, 0))
        m_boundsPath = bounds;
    // Page units divided by units per inch: with a scale of 72, an edge at 144 becomes 2.
    // TranslateInputs hands these inch bounds to the mapper.
    const double scale = g_dUnitsPerInch;
    m_boundsInches = CDV_Box2d{m_boundsPath.minX / scale, m_boundsPath.minY / scale, m_boundsPath.maxX / scale,
                               m_boundsPath.maxY / scale};
    for (CDV_VrimObject* object : selection->GetObjects())
        CollectInputs(object, flags);
    return true;
}

void CDV_VrimFx::CollectInputs(CDV_VrimObject* object, int flags)
{
    if (!object)
        return;
    // A parent gets no record of its own; its leaves do. A text object with glyph children is
    // therefore entered glyph by glyph, which Apply relies on when it regroups them.
    if (object->GetChildCount() > 0) {
        for (int64_t i = 0; i < object->GetChildCount(); ++i)
            CollectInputs(object->GetChild(i), flags);
        return;
    }
    CDV_VrimFxInput record;
    record.m_pSource = object->GetPathList(kVrimFxAnyAttachment);
    // Flattening works on clones, so the object's own curves stay intact. m_pSource is then
    // pointed at the copy, and later steps read one pointer in both cases.
    if ((flags & kVrimFxInputFlatten) && record.m_pSource) {
        record.m_pFlattened = new CDV_VrimPathList();
        for (const CDV_VrimSubpath* subpath : record.m_pSource->m_vecSubpaths)
            if (subpath)
                record.m_pFlattened->AddSubpath(subpath->Clone(kCopyBaseFromCurrent));
        record.m_pFlattened->FlattenAll(0, kVrimFxFlattenStep, 1.0);
        record.m_pSource = record.m_pFlattened;
    }
    // An object reached a second time replaces its first record, which is freed.
    auto found = m_inputs.find(object);
    if (found != m_inputs.end()) {
        found->second.Release();
        found->second = record;
    } else {
        m_inputs.emplace(object, record);
    }
}

bool CDV_VrimFx::Calculate()
{
    return true;
}

bool CDV_VrimFx::RefitResults()
{
    for (auto& entry : m_inputs)
        if (entry.second.m_pResult)
            entry.second.m_pResult->RefitCurves();
    return true;
}

// The results stay in their records, so Apply can still use them afterwards. With copyFlags 0 the
// shapes take no attributes from their inputs.
CDV_VrimObjectGroup* CDV_VrimFx::BuildPreview(int copyFlags)
{
    auto* group = new CDV_VrimObjectGroup();
    for (auto& entry : m_inputs) {
        if (!entry.second.m_pResult)
            continue;
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->SetPaths(entry.second.m_pResult, kCopyBaseFromCurrent);
        shape->RecomputeBoundsFromPaths();
        if (copyFlags != 0)
            entry.first->CopyAttributesTo(shape, copyFlags);
        group->AddChild(shape);
    }
    return group;
}

bool CDV_VrimFx::Apply()
{
    m_results.clear();
    std::map<CDV_VrimObject*, CDV_VrimObjectGroup*, CDV_VrimFxInputOrder> textGroups;
    CDV_VrimPage* page = nullptr;
    for (auto& entry : m_inputs) {
        CDV_VrimObject* input = entry.first;
        if (!entry.second.m_pResult)
            continue;
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        m_results.push_back(shape);
        shape->SetPaths(entry.second.m_pResult, kCopyBaseFromCurrent);
        shape->RecomputeBoundsFromPaths();
        // Read while the input is still in the document; the first input with a result supplies
        // the page for OnApplied.
        if (!page)
            page = input->m_pPage;
        shape->MergeIdListA(input);
        shape->MergeIdListB(input);
        shape->m_nId = input->m_nId;
        input->CopyAttributesTo(shape, kVrimFxResultCopyFlags);
        // The hook sees a shape with paths, id and attributes set but no parent yet.
        OnResultCreated(shape);
        CDV_VrimObject* parent = input->GetParent();
        if (!parent)
            continue;
        // Glyph shapes of one text collect in one group, made at the first glyph. The text itself
        // stays until the loop ends, because later records may be further glyphs of it.
        if (parent->IsText()) {
            CDV_VrimObjectGroup*& group = textGroups[parent];
            if (!group) {
                group = new CDV_VrimObjectGroup();
                m_results.push_back(group);
            }
            group->AddChild(shape);
            // The glyph goes with its text; its record no longer reads it.
            entry.second.m_pSource = nullptr;
            continue;
        }
        // Insert before removing: the index can only be looked up while the input is still a
        // child, and it gives the shape the same place among its siblings.
        parent->InsertChild(shape, parent->IndexOfChild(input));
        parent->RemoveChild(input, true, nullptr);
        // The record may read the released object's own list: forget it.
        entry.second.m_pSource = nullptr;
    }
    for (auto& pair : textGroups) {
        CDV_VrimObject* text = pair.first;
        CDV_VrimObjectGroup* group = pair.second;
        text->CopyAttributesTo(group, kVrimFxTextGroupCopyFlags);
        group->m_nId = text->m_nId;
        CDV_VrimObject* parent = text->GetParent();
        if (!parent) {
            // Without a parent the group has nowhere to go. It and its shapes leave m_results
            // before the delete, so the list holds no dangling pointers.
            m_results.erase(std::remove(m_results.begin(), m_results.end(), group), m_results.end());
            for (int64_t i = 0; i < group->GetChildCount(); ++i)
                m_results.erase(std::remove(m_results.begin(), m_results.end(), group->GetChild(i)),
                                m_results.end());
            delete group;
            continue;
        }
        parent->InsertChild(group, parent->IndexOfChild(text));
        parent->RemoveChild(text, true, nullptr);
    }
    OnApplied(page);
    return true;
}

bool CDV_VrimFx::Finish()
{
    return true;
}

// Climbs from the object upwards: if a group's only child was an emptied group, both go. It stops
// at the first ancestor that has children, is no container or has no parent. The container test
// matters because a plain shape has no children either.
void CDV_VrimFx::RemoveEmptyContainers(CDV_VrimObject* object)
{
    while (object && IsContainer(object) && object->GetChildCount() == 0) {
        CDV_VrimObject* parent = object->GetParent();
        if (!parent)
            return;
        parent->RemoveChild(object, true, nullptr);
        object = parent;
    }
}

void CDV_VrimFx::OnResultCreated(CDV_VrimObjectShape*)
{
}

void CDV_VrimFx::OnApplied(CDV_VrimPage*)
{
}

void CDV_VrimFx::ClearResults()
{
    for (auto& entry : m_inputs) {
        delete entry.second.m_pResult;
        entry.second.m_pResult = nullptr;
    }
}

// Old results go first and the mapper reads m_pSource, so repeated runs start from the input and
// do not add up. A null result leaves the record empty for the later steps to skip.
void CDV_VrimFx::TranslateInputs(CDV_VrimTranslateCurve& mapper)
{
    ClearResults();
    for (auto& entry : m_inputs) {
        CDV_VrimPathList* result = mapper.TranslatePathList(entry.second.m_pSource, m_boundsInches);
        if (result)
            entry.second.m_pResult = result;
    }
}
