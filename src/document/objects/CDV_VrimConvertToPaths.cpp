#include "document/objects/CDV_VrimConvertToPaths.h"

#include <algorithm>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDash.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"

namespace {

// Attribute groups handed to the results: names and state for containers; stroke, fill, names
// and state for shapes; stroke and fill for glyph shapes.
const int kConvertContainerAttributes = 0x110;
const int kConvertShapeAttributes = 0x113;
const int kConvertGlyphAttributes = 0x3;

// The path copy flag: base positions from the current ones; blackout styles drop their holes.
int ConvertCopyFlag(CDV_VrimObject* object)
{
    int style = 0;
    object->GetStyle(style);
    return 2 | ((style == 2 || style == 3) ? 1 : 0);
}

// A temporary dash object of the object's custom dash stroke, or null when the stroke has no
// dash pattern or no dash piece can be laid.
CDV_VrimObjectDash* ConvertDashOf(CDV_VrimObject* object)
{
    if (!object->GetCustomStroke() || !object->HasDashPattern())
        return nullptr;
    CDV_VrimObjectDash* dash = new CDV_VrimObjectDash();
    if (!dash->SetSource(object) || dash->GetOwnPathList().GetSubpathCount() == 0) {
        delete dash;
        return nullptr;
    }
    return dash;
}

// Moves every child of `from` to the end of `to`, in order.
void ConvertMoveChildren(CDV_VrimObject* from, CDV_VrimObject* to)
{
    const std::vector<CDV_VrimObject*> children = from->m_vecChildren;
    for (CDV_VrimObject* child : children) {
        from->RemoveChild(child, false, nullptr);
        to->AddChild(child);
    }
}

}  // namespace

CDV_VrimConvertHooks& GetConvertHooks()
{
    static CDV_VrimConvertHooks hooks;
    return hooks;
}

CDV_VrimObjectUtilsPath::CDV_VrimObjectUtilsPath() = default;

CDV_VrimObjectUtilsPath::~CDV_VrimObjectUtilsPath() = default;

// ---- Inputs ----

int64_t CDV_VrimObjectUtilsPath::CountAcceptable(CDV_VrimObject* object, int flags)
{
    if (!object)
        return 0;
    if (((flags & 1) && !object->IsVisible()) || ((flags & 2) && object->IsLocked()))
        return 0;
    if (!object->IsFolderKind())
        return 1;
    int64_t count = 0;
    for (CDV_VrimObject* child : object->m_vecChildren)
        count += CountAcceptable(child, flags);
    return count;
}

int64_t CDV_VrimObjectUtilsPath::AddInput(CDV_VrimObject* object, int flags)
{
    const int64_t count = CountAcceptable(object, flags);
    if (count > 0 && std::find(m_vecInputs.begin(), m_vecInputs.end(), object) == m_vecInputs.end())
        m_vecInputs.push_back(object);
    return count;
}

void CDV_VrimObjectUtilsPath::AddInputs(const std::vector<CDV_VrimObject*>& objects, int flags)
{
    for (CDV_VrimObject* object : objects)
        AddInput(object, flags);
}

// ---- Conversion ----

bool CDV_VrimObjectUtilsPath::Apply(int flags)
{
    m_vecConverted.clear();
    m_vecDestroyed.clear();
    for (CDV_VrimObject* input : m_vecInputs) {
        CDV_VrimObject* top = input->GetTopLevelAncestor();
        (top ? top : input)->CommitTransform(1);
    }
    for (CDV_VrimObject* input : m_vecInputs) {
        // An input inside an earlier converted input may be gone already.
        if (std::find(m_vecDestroyed.begin(), m_vecDestroyed.end(), input) != m_vecDestroyed.end())
            continue;
        ConvertObject(input, flags);
    }
    return true;
}

void CDV_VrimObjectUtilsPath::RememberDestroyed(CDV_VrimObject* object)
{
    m_vecDestroyed.push_back(object);
    for (CDV_VrimObject* child : object->m_vecChildren)
        RememberDestroyed(child);
}

bool CDV_VrimObjectUtilsPath::ReplaceAndRecord(CDV_VrimObject* object, CDV_VrimObject* replacement)
{
    if (!replacement)
        return false;
    CDV_VrimObject* parent = object->GetParent();
    if (!parent || !parent->ReplaceChild(object, replacement))
        return false;
    m_vecConverted.push_back(replacement);
    RememberDestroyed(object);
    delete object;
    return true;
}

bool CDV_VrimObjectUtilsPath::ConvertObject(CDV_VrimObject* object, int flags)
{
    if (!object)
        return false;
    if (object->Rare().m_pRhinestoneObject) {
        ConvertRhinestone(object);
        return true;
    }
    if (object->m_nKind == kVrimKindTextOnPath) {
        CDV_VrimObject* replacement = ConvertTextPathGroup(object, flags);
        if (ReplaceAndRecord(object, replacement))
            return true;
        delete replacement;
        return false;
    }

    const std::vector<CDV_VrimObject*> children = object->m_vecChildren;
    for (CDV_VrimObject* child : children)
        ConvertObject(child, flags);

    CDV_VrimObject* replacement = nullptr;
    switch (object->m_nKind) {
    case kVrimKindGroup:
        replacement = ConvertGroup(object);
        break;
    case kVrimKindShape:
        replacement = ConvertShape(object);
        break;
    case kVrimKindText:
        replacement = ConvertTextGlyphs(object, flags);
        break;
    case kVrimKindFolder:
        replacement = ConvertFolder(object);
        break;
    case kVrimKindImage:
        return true;
    default:
        return false;
    }
    if (ReplaceAndRecord(object, replacement))
        return true;
    if (replacement) {
        // The container's children go back where they were; the copies are dropped.
        if (object->m_nKind == kVrimKindGroup || object->m_nKind == kVrimKindFolder)
            ConvertMoveChildren(replacement, object);
        delete replacement;
    }
    return false;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::ConvertGroup(CDV_VrimObject* group)
{
    CDV_VrimObject* result = new CDV_VrimObjectGroup();
    group->CopyAttributesTo(result, kConvertContainerAttributes);
    ConvertMoveChildren(group, result);
    return result;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::ConvertFolder(CDV_VrimObject* folder)
{
    CDV_VrimObject* result = new CDV_VrimObjectGroupFolder();
    folder->CopyAttributesTo(result, kConvertContainerAttributes);
    ConvertMoveChildren(folder, result);
    return result;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::ConvertShape(CDV_VrimObject* object)
{
    CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
    const int copyFlag = ConvertCopyFlag(object);
    CDV_VrimObjectDash* dash = ConvertDashOf(object);
    CDV_VrimObject* source = dash ? static_cast<CDV_VrimObject*>(dash) : object;
    shape->MergeIdListA(object);
    shape->MergeIdListB(object);
    shape->SetPaths(source->GetPathList(0xFFFF), copyFlag);
    object->CopyAttributesTo(shape, kConvertShapeAttributes);
    if (dash) {
        shape->SetCustomStroke(nullptr, false);
        delete dash;
    }
    return shape;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::ConvertTextGlyphs(CDV_VrimObject* text, int flags)
{
    CDV_VrimObject* container = (flags & 0x1) ? static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroupFolder())
                                              : static_cast<CDV_VrimObject*>(new CDV_VrimObjectGroup());
    text->CopyAttributesTo(container, kConvertContainerAttributes);
    for (CDV_VrimObject* glyph : text->m_vecChildren) {
        const int copyFlag = ConvertCopyFlag(glyph);
        CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
        CDV_VrimObjectDash* dash = ConvertDashOf(glyph);
        CDV_VrimObject* source = dash ? static_cast<CDV_VrimObject*>(dash) : glyph;
        shape->MergeIdListA(source);
        shape->MergeIdListB(source);
        shape->GetOwnPathList().AppendCopy(source->GetPathList(0xFFFF), copyFlag);
        text->CopyAttributesTo(shape, kConvertGlyphAttributes);
        if (dash) {
            CDV_Color stroke;
            glyph->GetStrokeColor(stroke);
            shape->SetStrokeColor(stroke);
            shape->SetCustomStroke(nullptr, false);
            delete dash;
        }
        container->AddChild(shape);
    }
    return container;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::ConvertTextPathGroup(CDV_VrimObject* group, int flags)
{
    CDV_VrimObject* text = CDV_VrimObjectGroupPath::GetTextMember(group);
    return text ? ConvertTextGlyphs(text, flags) : nullptr;
}

bool CDV_VrimObjectUtilsPath::ConvertRhinestone(CDV_VrimObject* object)
{
    CDV_VrimObject* rhinestone = object->Rare().m_pRhinestoneObject;
    CDV_VrimObject* folder = new CDV_VrimObjectGroupFolder();
    folder->SetName(object->m_strName.GetBuffer());
    CDV_VrimConvertHooks& hooks = GetConvertHooks();
    for (int part = 0; part < 2; ++part) {
        CDV_VrimObject* source = hooks.getRhinestonePart ? hooks.getRhinestonePart(rhinestone, part)
                                                         : rhinestone->GetChild(part);
        if (!source)
            continue;
        CDV_Color color;
        if (part == 0)
            object->GetStrokeColor(color);
        else
            object->GetFillColor(color);
        CDV_VrimObject* stones = SubpathsToShapes(source);
        stones->SetFillColor(color);
        if (color.IsWhite()) {
            // A white part stays visible with a black outline.
            CDV_Color black;
            black.SetStandardColor(kDV_StandardBlack);
            stones->SetStrokeColor(black);
        } else {
            stones->SetStrokeType(0);
        }
        folder->AddChild(stones);
    }
    if (!ReplaceAndRecord(object, folder))
        delete folder;
    return true;
}

CDV_VrimObject* CDV_VrimObjectUtilsPath::SubpathsToShapes(CDV_VrimObject* source)
{
    CDV_VrimObject* folder = new CDV_VrimObjectGroupFolder();
    const CDV_VrimPathList& paths = source->GetOwnPathList();
    for (int64_t i = 0; i < paths.GetSubpathCount(); ++i) {
        CDV_VrimObjectShape* shape = new CDV_VrimObjectShape();
        shape->GetOwnPathList().AppendCopyOf(&paths, i, 2);
        folder->AddChild(shape);
    }
    return folder;
}
