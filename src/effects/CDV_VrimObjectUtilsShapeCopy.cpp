/*
 * Turns a list of input objects into new plain shapes, with text becoming a group of one shape per
 * glyph. Run walks the inputs through CopyObject, which descends into containers and hands the
 * leaves to CopyShape or CopyText, and the caller receives the gathered tree. Text on a path takes
 * another route: its group replaces the source inside the document and is noted in m_Replacements
 * instead of joining the result.
 */
#include "effects/internal/CDV_VrimObjectUtilsShapeCopy.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectCopy.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"

namespace {

// The path-list copy flags for an object's geometry: base positions from the current ones, and
// the inner subpaths dropped for an object that is scored or only cut.
int ShapeCopyPathFlags(CDV_VrimObject* object)
{
    int action = 0;
    object->GetCutDrawType(action);
    // Flag 2 takes the base positions and flag 1 drops the inner subpaths, so actions 2 and 3 get
    // both (3) and any other action keeps its inner subpaths.
    return (action == 2 || action == 3) ? 3 : 2;
}

CDV_VrimObjectShape* NewShapeCopyOfGeometry(CDV_VrimObject* source)
{
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->MergeIdListA(source);
    shape->MergeIdListB(source);
    shape->GetOwnPathList().AppendCopy(source->GetPathList(0xFFFF), ShapeCopyPathFlags(source));
    return shape;
}

}  // namespace

CDV_VrimObjectUtilsShapeCopy::~CDV_VrimObjectUtilsShapeCopy()
{
    // Only the pointers are dropped; the groups themselves sit in the document tree.
    m_Replacements.clear();
}

CDV_VrimObject* CDV_VrimObjectUtilsShapeCopy::Run(const CDV_ShapeCopyOptions& options)
{
    m_Options = options;
    m_pResult = new CDV_VrimObjectGroup();
    // Works on a copy of the list, because handling text on a path deletes document objects while
    // the loop runs.
    const std::vector<CDV_VrimObject*> inputs = m_Inputs;
    for (CDV_VrimObject* input : inputs)
        if (input)
            CopyObject(input, m_pResult);
    CDV_VrimObject* result = m_pResult;
    m_pResult = nullptr;
    // Nothing was gathered, for instance when the inputs held only images, empty outlines or text
    // on a path. Null therefore does not mean that the document is unchanged.
    if (result->GetChildCount() == 0) {
        delete result;
        return nullptr;
    }
    // A lone child is returned without its wrapper, detached first so that deleting the group
    // leaves it alone. One plain shape comes back as itself, two come back in a group.
    if (result->GetChildCount() == 1 && !m_Options.m_bKeepGroup) {
        CDV_VrimObject* only = result->GetChild(0);
        result->RemoveChild(only, false, nullptr);
        delete result;
        only->RecomputeBoundsFromPaths();
        return only;
    }
    result->RecomputeBoundsRecursive(true);
    return result;
}

// True means the object was handled, not that a copy was added: images are skipped with true, and
// a container answers true whatever its children gave.
bool CDV_VrimObjectUtilsShapeCopy::CopyObject(CDV_VrimObject* object, CDV_VrimObject* parent)
{
    if (!object || !parent)
        return false;
    if (object->m_nKind == kVrimKindTextOnPath) {
        CDV_VrimObject* text = nullptr;
        if (object->GetChildCount() == 2)
            for (CDV_VrimObject* child : object->m_vecChildren)
                if (child->m_nKind == kVrimKindText)
                    text = child;
        CDV_VrimObject* owner = object->GetParent();
        if (!text || !owner)
            return false;
        // The group takes the bound text's place; the bound text leaves the selection and the
        // document while it still knows its page.
        const int64_t index = owner->IndexOfChild(object);
        // The copy is made while the source still exists, since it reads the glyphs and attributes
        // from it. If the insertion fails, the group is discarded and the source stays.
        CDV_VrimObject* group = CopyText(text);
        if (index < 0 || !owner->InsertChild(group, index)) {
            delete group;
            return false;
        }
        m_Replacements.push_back(group);
        DeleteDocumentObject(object);
        return true;
    }
    if (object->GetChildCount() > 0) {
        CDV_VrimObject* target = parent;
        // Without folders the nesting is flattened: a group holding a group of three shapes adds
        // three children straight to the parent.
        if (m_Options.m_bFolders) {
            target = new CDV_VrimObjectGroupFolder();
            parent->AddChild(target);
        }
        // A text on a path among the children inserts into and deletes from this very list, so the
        // loop needs its own copy.
        const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
        for (CDV_VrimObject* child : children)
            CopyObject(child, target);
        return true;
    }
    CDV_VrimObject* copy = nullptr;
    switch (object->m_nKind) {
    case kVrimKindShape:
    case kVrimKindGlyph:
        copy = CopyShape(object);
        break;
    case kVrimKindText:
        copy = CopyText(object);
        break;
    case kVrimKindImage:
        return true;
    default:
        return false;
    }
    if (!copy)
        return false;
    if (!parent->AddChild(copy)) {
        delete copy;
        return false;
    }
    return true;
}

CDV_VrimObject* CDV_VrimObjectUtilsShapeCopy::CopyShape(CDV_VrimObject* object)
{
    CDV_VrimPathList* list = object ? object->GetPathList(0xFFFF) : nullptr;
    if (!list || list->GetSubpathCount() == 0)
        return nullptr;
    CDV_VrimObjectShape* shape = NewShapeCopyOfGeometry(object);
    object->CopyAttributesTo(shape, kVrimCopyStroke | kVrimCopyFill | kVrimCopyNames | kVrimCopyState);
    if (m_Options.m_bFlatten)
        shape->GetOwnPathList().FlattenAll(m_Options.m_bFlattenMode, m_Options.m_dFirstTolerance,
                                           m_Options.m_dSecondTolerance);
    // Bounds come last, so that they follow the flattened outline.
    shape->RecomputeBoundsFromPaths();
    return shape;
}

CDV_VrimObject* CDV_VrimObjectUtilsShapeCopy::CopyText(CDV_VrimObject* text)
{
    CDV_VrimObject* group = new CDV_VrimObjectGroup();
    text->CopyAttributesTo(group, kVrimCopyNames | kVrimCopyState);
    const std::vector<CDV_VrimObject*> glyphs = text->m_vecChildren;
    for (CDV_VrimObject* glyph : glyphs) {
        CDV_VrimObjectShape* shape = NewShapeCopyOfGeometry(glyph);
        // Stroke and fill are taken from the text, not from the glyph; names and state go to the
        // group only.
        text->CopyAttributesTo(shape, kVrimCopyStroke | kVrimCopyFill);
        shape->RecomputeBoundsFromPaths();
        group->AddChild(shape);
    }
    group->RecomputeBoundsRecursive(true);
    return group;
}
