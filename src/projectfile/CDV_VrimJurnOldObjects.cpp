// Versions 2 to 4: the object tree elements ("object", "object_group", "group", "group_folder",
// "shape", "root"), the common attribute set and the "transform" element.

#include <cstring>
#include <string>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObjectNames.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/CDV_VrimPen.h"
#include "document/CDV_VrimPenSet.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// Objects nest at most this deep in a file; deeper ones are not read (the stack is finite).
constexpr int kMaxOldObjectDepth = 128;

// The position of a word is the number stored in the object's field, so the order of these tables
// is part of the file format and new words can only go at the end, before the null. Callers pass
// how many leading words a version knows: version 2 passes 3 here, which leaves "gradient" out.
const char* const kFillTypes[] = {"none", "color", "pattern", "gradient", nullptr};
const char* const kStrokeTypes[] = {"none", "color", "pen", nullptr};
const char* const kCaps[] = {"b", "r", "s", nullptr};
const char* const kJoins[] = {"m", "r", "b", nullptr};
const char* const kRotateTypes[] = {"angle", "skew", "mixed", nullptr};
// Versions know different lengths of this list: the first 5 words in version 2, 6 in version 3
// (adds "colorlayerkey_cut") and all 7 in version 4. The score conversion in
// ReadObjectAttributesCommon relies on "cut" being 0 and "score" being 2.
const char* const kCutActions[] = {"cut", "draw", "score", "printcut_cut", "printcut_print",
                                   "colorlayerkey_cut", "flexcut", nullptr};
const char* const kStyles[] = {"normal", "shadow", "blackout", "shadow_blackout", "mixed", nullptr};
const char* const kShadowTypes[] = {"straight", "rounded", "pointed", nullptr};
// Name i belongs to m_dLengths[i] of a line style, so the d and g names must keep alternating in
// this order.
const char* const kDashNames[8] = {"stroke_d1", "stroke_g1", "stroke_d2", "stroke_g2",
                                   "stroke_d3", "stroke_g3", "stroke_d4", "stroke_g4"};
// One attribute name per matrix entry, in the order in which GetMatrix delivers the nine values.
const char* const kMatrixNames[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

uint32_t PackedColour(const CDV_Color& colour)
{
    CDV_Color copy;
    copy.Assign(colour);
    return copy.ToARGB();
}

// A keyword of the first `count` words of a table; -1 for any other word.
int KeywordIndex(const char* const* table, int count, const std::string& word)
{
    // Stops at the count or at the terminating null, whichever comes first, so a count larger than
    // the table cannot run past its end. The comparison is exact, including case.
    for (int i = 0; i < count && table[i]; ++i)
        if (word == table[i])
            return i;
    return -1;
}

// Reads a keyword attribute into a numeric field. A missing attribute or a word unknown to the
// version leaves the field as it was, so the object's earlier value acts as the default. For
// example, "gradient" with a count of 3 gives -1 and the fill type does not change.
template <class Field>
void ReadKeyword(const CDV_XmlAttributeList& list, const char* name, const char* const* table, int count, Field& field)
{
    std::string word;
    if (!GetText(list, name, word))
        return;
    const int value = KeywordIndex(table, count, word);
    if (value >= 0)
        field = value;
}

// Appends a new object; one the parent refuses is deleted.
void Attach(CDV_VrimObject* parent, CDV_VrimObject* child)
{
    // Ownership of the child ends here for the caller: either the parent has accepted it or it is
    // gone. Do not touch the pointer after this call. A null parent counts as a refusal.
    if (!parent || !parent->AddChild(child))
        delete child;
}

// Counts one nesting level for as long as it lives. The destructor takes the level back on
// whichever return leaves the scope, so the many returns in ReadObjectCommon need no cleanup of
// their own.
struct DepthGuard
{
    // A reference to the reader's own counter, which must outlive the guard.
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Dispatch by kind

void CDV_VrimJurnOld::WriteObjectCommon(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    if (!object)
        return;
    // The kind alone does not settle the element: folders, texts on a path and roots are written
    // differently depending on the element set, because set 3a uses "object_group" for the first
    // two and has its own root element.
    const EDV_VrimJurnElementSet set = GetElementSet();
    switch (object->m_nKind) {
    case kVrimKindGroup: WriteGroup(object, w); return;
    case kVrimKindShape: WritePlainShape(object, w); return;
    case kVrimKindGlyph: WriteGlyph(object, w); return;
    case kVrimKindText: WriteTextGroup(object, w); return;
    case kVrimKindImage: WriteImage(object, w); return;
    case kVrimKindFolder:
        if (set == kVrimJurnSet3a)
            WriteObjectGroup(object, w);
        else
            WriteGroupFolder(object, w);
        return;
    case kVrimKindTextOnPath:
        if (set == kVrimJurnSet3a)
            WriteObjectGroup(object, w);
        else
            WritePathGroup(object, w);
        return;
    case kVrimKindRoot:
        if (set == kVrimJurnSet3a)
            WriteRoot(object, w);
        else
            WriteObjectGroup(object, w);
        return;
    // Kinds without an element of their own fall back to the generic writer, which picks "object"
    // or "object_group" by whether there are children.
    default: WriteObjectGroup(object, w); return;
    }
}

bool CDV_VrimJurnOld::ReadObjectCommon(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    if (!object)
        return false;
    // The guard comes before the test so that the level is also given back when the object is
    // refused. Counting from zero, the 128th nested object is still read; the 129th raises the
    // counter to 129, sets the read failure and returns false without looking at its children,
    // which ends the recursion.
    DepthGuard guard(m_nObjectDepth);
    if (m_nObjectDepth > kMaxOldObjectDepth) {
        m_nReadFailure = 1;
        return false;
    }
    const EDV_VrimJurnElementSet set = GetElementSet();
    // The kind of the object already created decides the reader, not the element's name. Whoever
    // creates the object from a name must therefore choose the right class first.
    switch (object->m_nKind) {
    case kVrimKindGroup: return ReadGroup(object, node);
    case kVrimKindShape: return ReadPlainShape(object, node);
    case kVrimKindGlyph: return ReadGlyph(object, node);
    case kVrimKindText: return ReadTextGroup(object, node);
    case kVrimKindImage: return ReadImage(object, node);
    case kVrimKindFolder:
        // Sets 3b and 4 have a "group_folder" element; in the other sets a folder is read with the
        // generic object reader.
        if (set == kVrimJurnSet3b || set == kVrimJurnSet4)
            return ReadGroupFolder(object, node);
        return ReadObjectGroup(object, node);
    case kVrimKindTextOnPath:
        // The version 2 sets refuse a text on a path, which makes CreateObjectCommon delete the
        // object and return null.
        if (set == kVrimJurnSet2o || set == kVrimJurnSet2)
            return false;
        // Set 3a accepts the object but reads nothing from the node, so it stays as it was
        // constructed.
        if (set == kVrimJurnSet3a)
            return true;
        return ReadPathGroup(object, node);
    default: return ReadObjectGroup(object, node);
    }
}

// ---------------------------------------------------------------------------------------------
// "objects" lists (the newer element sets)

CDV_VrimObject* CDV_VrimJurnOld::CreateObjectCommon(const std::string& name, const CDV_XmlNode& node)
{
    // The name selects the class, and the class in turn fixes the kind on which ReadObjectCommon
    // dispatches. Any name not listed becomes a plain shape rather than an error. That includes
    // "group_text_arch" outside version 4.
    CDV_VrimObject* object = nullptr;
    if (name == "group")
        object = new CDV_VrimObjectGroup();
    else if (name == "group_folder")
        object = new CDV_VrimObjectGroupFolder();
    else if (name == "group_path")
        object = new CDV_VrimObjectGroupPath();
    else if (name == "group_text" || name == "group_text_vert" || name == "group_text_path" ||
             name == "shape_rhinestone" || name == "image" || (name == "group_text_arch" && GetFileVersion() == 4))
        object = VrimJurnNewObjectForElement(name);
    else
        object = new CDV_VrimObjectShape();
    // The object still belongs to this method while it is read. On failure it is deleted here and
    // the caller gets null; on success the caller takes it over.
    if (!ReadObject(object, node)) {
        delete object;
        return nullptr;
    }
    return object;
}

bool CDV_VrimJurnOld::ReadObjectsCommon(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    // GetItem returning false marks the end of the list, so an empty list simply runs no round.
    for (int i = 0; children.GetItem(i, child); ++i) {
        CDV_VrimObject* object = ReadObjectElement(CDV_String(NameOf(child).c_str()), child);
        // An element that yields no object is skipped and its siblings are still read, which is
        // why the method ends with true whatever the entries gave.
        if (!object)
            continue;
        // Done before Attach, because Attach may delete the object and the pointer is not usable
        // afterwards.
        m_context.MatchPendingSelection(object);
        Attach(parent, object);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// "object" and "object_group"

void CDV_VrimJurnOld::WriteObjectGroupCommon(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    // The name follows from the number of children, not from the kind: a group that has become
    // empty is written as "object", and ReadObjectGroupCommon turns a nested "object" into a
    // shape.
    const bool hasChildren = object->GetChildCount() > 0;
    const char* name = hasChildren ? "object_group" : "object";
    w.WriteString("<").WriteString(name).WriteString(" ");
    // The start tag is still open here, so attributes must all be written before CloseStartTag and
    // child elements after it.
    WriteObjectAttributes(object, w);
    CloseStartTag(w);
    WriteTransform(object, w);
    WritePathList(object, w);
    WriteObjectRhinestone(object, w);
    WriteLattice(object, w);
    // Line fill and pierce exist in version 4 files only; the reader likewise accepts them just
    // for set 4.
    if (GetFileVersion() == 4) {
        WriteLineFill(object, w);
        WritePierce(object, w);
    }
    WritePatternFill(object, w);
    WriteGradientFill(object, w);
    // Children come after the object's own outlines and fills and go back through WriteObject, so
    // each one is dispatched by its own kind.
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        WriteObject(object->GetChild(i), w);
    w.WriteString("</").WriteString(name).WriteString(">\n");
}

// The fill and decoration children every shape-like element may carry; false for other names.
static bool ReadRecordChild(CDV_VrimJurnOld& jurn, CDV_VrimObject* object, const std::string& name,
                            const CDV_XmlNode& child, bool lineFillAndPierce, bool gradient)
{
    // The result tells whether the name was handled, not whether the record was read: a record
    // that fails to read still returns true, so the caller does not try the name against its own
    // elements. The hooks, where set, supply the classes to create; rhinestone, lattice and pierce
    // fall back to the plain settings classes.
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    if (name == "rhinestone") {
        CDV_VrimRhinestoneSettings* settings = hooks.newRhinestone ? hooks.newRhinestone() : new CDV_VrimRhinestoneSettings();
        // Once handed to the object, the settings are no longer deleted here. If reading fails,
        // they never reached the object and must be freed. Lattice and pierce below follow the
        // same rule.
        if (jurn.ReadRhinestone(settings, child))
            object->SetRhinestoneFill(settings, false);
        delete settings;
        return true;
    }
    if (name == "lattice") {
        CDV_VrimLatticeSettings* settings = hooks.newLattice ? hooks.newLattice() : new CDV_VrimLatticeSettings();
        if (jurn.ReadLattice(settings, child))
            object->SetLatticeFill(settings, false);
        delete settings;
        return true;
    }
    if (name == "linefill" && lineFillAndPierce) {
        // Unlike the heap records around it, this one is a local that ends with the block, so
        // neither path needs a delete.
        CDV_VrimLineFillSettings settings;
        if (jurn.ReadLineFill(&settings, child))
            object->SetLineFill(&settings, false, nullptr);
        return true;
    }
    if (name == "pierce" && lineFillAndPierce) {
        CDV_VrimPierceSettings* settings = hooks.newPierce ? hooks.newPierce() : new CDV_VrimPierceSettings();
        if (jurn.ReadPierce(settings, child))
            object->SetPierce(settings, false);
        delete settings;
        return true;
    }
    if (name == "pattern_fill") {
        CDV_VrimPatternFill* fill = hooks.newPatternFill ? hooks.newPatternFill() : nullptr;
        // There is no built-in class to fall back on for pattern fills. Without the hook the
        // element counts as handled and its content is ignored.
        if (!fill)
            return true;
        if (jurn.ReadPatternFill(fill, child))
            object->SetPatternFill(fill);
        // The record stays with this function even after SetPatternFill, so it is released on both
        // paths. It must go back through the hook that pairs with the one that created it, not
        // through delete.
        if (hooks.deletePatternFill)
            hooks.deletePatternFill(fill);
        return true;
    }
    if (name == "gradient_fill" && gradient) {
        CDV_VrimGradient gradientRecord;
        if (jurn.ReadGradientFill(&gradientRecord, child))
            object->SetGradient(&gradientRecord, nullptr);
        return true;
    }
    // Also reached for a known name whose flag is off, such as "linefill" outside set 4; such an
    // element is ignored unless the caller knows the name.
    return false;
}

bool CDV_VrimJurnOld::ReadObjectGroupCommon(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    const EDV_VrimJurnElementSet set = GetElementSet();
    CDV_XmlAttributeList a;
    // Attributes are read before the children, and the calls at the end of the method depend on
    // them: they use the style set here together with the matrix and outlines set by the child
    // elements.
    if (node.GetAttributes(a))
        ReadObjectAttributes(object, node, a);
    const bool v4 = set == kVrimJurnSet4;
    // Gradients belong to version 3 and later, so the two version 2 sets do not accept the
    // element.
    const bool gradient = set == kVrimJurnSet3a || set == kVrimJurnSet3b || v4;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "outlines") {
            ReadOwnPathList(object, child);
        } else if (name == "transform") {
            ReadTransform(object, child);
        } else if (ReadRecordChild(*this, object, name, child, v4, gradient)) {
        } else if (name == "object") {
            // A nested object is read completely before it is attached, so the parent receives it
            // with its own children and fills in place. ReadObject comes back here for deeper
            // levels, and the depth counter limits how far that goes.
            auto* shape = new CDV_VrimObjectShape();
            ReadObject(shape, child);
            Attach(object, shape);
        } else if (name == "object_group") {
            auto* group = new CDV_VrimObjectGroup();
            ReadObject(group, child);
            Attach(object, group);
        }
    });
    // The points take the read matrix (SetMatrix places them; ApplyMatrix would compose it twice).
    object->SetMatrix(object->GetMatrix(), 0);
    // The object's own style is set again now that all parts are loaded. The child elements may
    // come in any order, so doing this inside the loop could work on outlines or fills that have
    // not been read yet.
    object->SetStyle(object->m_nStyle, true);
    // Fills were stored with false while loading; this passes the same settings again with true
    // once matrix, outlines and style are final. Set 3a leaves this step out.
    if (set != kVrimJurnSet3a)
        object->SetRhinestoneFill(object->GetRhinestoneFill(), true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "shape"

void CDV_VrimJurnOld::WritePlainShapeCommon(CDV_VrimObject* shape, CDV_XmlWriter& w)
{
    w.WriteString("<shape ");
    WriteObjectAttributes(shape, w);
    CloseStartTag(w);
    WriteTransform(shape, w);
    WritePathList(shape, w);
    WriteObjectRhinestone(shape, w);
    WriteLattice(shape, w);
    if (GetFileVersion() == 4) {
        WriteLineFill(shape, w);
        WritePierce(shape, w);
    }
    WritePatternFill(shape, w);
    // Version 2 has no gradient, neither as an element nor as a "fill_type" word.
    if (GetFileVersion() >= 3)
        WriteGradientFill(shape, w);
    w.WriteString("</shape>\n");
}

bool CDV_VrimJurnOld::ReadPlainShapeCommon(CDV_VrimObject* shape, const CDV_XmlNode& node)
{
    const EDV_VrimJurnElementSet set = GetElementSet();
    const bool older = set == kVrimJurnSet2o || set == kVrimJurnSet2 || set == kVrimJurnSet3a;
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a))
        ReadObjectAttributes(shape, node, a);
    // The outlines have one name per set: "outlines" up to 3a, "path_list" from 3b on. The name
    // that does not belong to the set falls through to ReadRecordChild, which does not know it
    // either, so it is ignored.
    const char* geometry = older ? "outlines" : "path_list";
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == geometry)
            ReadOwnPathList(shape, child);
        else if (name == "transform")
            ReadTransform(shape, child);
        else
            ReadRecordChild(*this, shape, name, child, set == kVrimJurnSet4, !older);
    });
    // In the older sets the outline points still have to be placed by the matrix, and that must
    // wait until both "transform" and "outlines" are read, in whatever order they came. The newer
    // sets skip that step and set the rhinestone fill again instead.
    if (older) {
        shape->SetMatrix(shape->GetMatrix(), 0);
        shape->SetStyle(shape->m_nStyle, true);
    } else {
        shape->SetStyle(shape->m_nStyle, true);
        shape->SetRhinestoneFill(shape->GetRhinestoneFill(), true);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// "group"

void CDV_VrimJurnOld::WriteGroupCommon(CDV_VrimObject* group, CDV_XmlWriter& w)
{
    w.WriteString("<group ");
    WriteObjectAttributes(group, w);
    CloseStartTag(w);
    WriteTransform(group, w);
    // Set 3a puts the members directly inside the group, and only when the write flag asks for
    // them; otherwise the element holds just attributes and transform. The other sets wrap them in
    // "objects". ReadGroupCommon looks for the bare or the wrapped form by the same division.
    if (GetElementSet() == kVrimJurnSet3a) {
        if (m_context.m_nWriteFlags & kVrimJurnWriteGroupMembers)
            for (int64_t i = 0; i < group->GetChildCount(); ++i)
                WriteObject(group->GetChild(i), w);
    } else {
        w.WriteString("<objects>\n");
        for (int64_t i = 0; i < group->GetChildCount(); ++i)
            WriteObject(group->GetChild(i), w);
        w.WriteString("</objects>\n");
    }
    w.WriteString("</group>\n");
}

bool CDV_VrimJurnOld::ReadGroupCommon(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    const EDV_VrimJurnElementSet set = GetElementSet();
    const bool older = set == kVrimJurnSet2o || set == kVrimJurnSet2 || set == kVrimJurnSet3a;
    // Cleared first so that references read below are not added to ids the group already had. The
    // cast is needed because the list lives in the group base class; an object of another class
    // simply has none.
    if (auto* base = dynamic_cast<CDV_VrimObjectGroup_Base*>(group))
        base->m_vecMemberIds.clear();
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a))
        ReadObjectAttributes(group, node, a);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        // Stays null for the branches that do their own work, so the common read and attach step
        // below runs just for members written directly inside the group.
        CDV_VrimObject* made = nullptr;
        if (name == "shape")
            made = new CDV_VrimObjectShape();
        else if (name == "group")
            made = new CDV_VrimObjectGroup();
        else if (name == "object" && set == kVrimJurnSet3a)
            made = new CDV_VrimObjectShape();
        else if (name == "object_group" && set == kVrimJurnSet3a)
            made = new CDV_VrimObjectGroup();
        else if (name == "objects" && !older)
            ReadObjects(group, child);
        else if ((name == "obj" || name == "obj_group") && older)
            ReadGroupMemberRef(group, child);
        else if (name == "transform")
            ReadTransform(group, child);
        if (made) {
            ReadObject(made, child);
            Attach(group, made);
        }
    });
    // Rebuilding waits until every member is attached. In the version 2 sets members are rebuilt
    // one by one, each only for the fills it really has; set 3a refreshes the group's bounds
    // instead, and the newer sets need neither here.
    if (set == kVrimJurnSet2o || set == kVrimJurnSet2) {
        for (int64_t i = 0; i < group->GetChildCount(); ++i) {
            CDV_VrimObject* member = group->GetChild(i);
            if (member->GetRhinestoneFill())
                member->RebuildRhinestone();
            if (member->GetLatticeFill())
                member->RebuildLattice();
        }
    } else if (set == kVrimJurnSet3a) {
        group->RefreshBounds();
    }
    return true;
}

bool CDV_VrimJurnOld::ReadGroupMemberRefCommon(CDV_VrimObject* group, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList a;
    int64_t id = 0;
    // A reference without a usable id is passed over without failing the group.
    if (!node.GetAttributes(a) || !VrimJurnOldGetInt(a, "id", id))
        return true;
    // Ids are kept in file order and duplicates are not filtered. Nothing is looked up here, so a
    // reference may name an object that has not been read yet.
    if (auto* base = dynamic_cast<CDV_VrimObjectGroup_Base*>(group))
        base->m_vecMemberIds.push_back(static_cast<uint64_t>(id));
    return true;
}

// ---------------------------------------------------------------------------------------------
// "group_folder"

void CDV_VrimJurnOld::WriteGroupFolderCommon(CDV_VrimObject* folder, CDV_XmlWriter& w)
{
    w.WriteString("<group_folder ");
    WriteObjectAttributes(folder, w);
    CloseStartTag(w);
    // A folder gets no "transform" element, and ReadGroupFolderCommon has no branch for one: only
    // its attributes and its children are stored.
    w.WriteString("<objects>\n");
    for (int64_t i = 0; i < folder->GetChildCount(); ++i)
        WriteObject(folder->GetChild(i), w);
    w.WriteString("</objects>\n");
    w.WriteString("</group_folder>\n");
}

bool CDV_VrimJurnOld::ReadGroupFolderCommon(CDV_VrimObject* folder, const CDV_XmlNode& node)
{
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a))
        ReadObjectAttributes(folder, node, a);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        // Children are accepted both inside an "objects" list and directly under the folder. The
        // list reader attaches its own objects, so the pointer stays null in that case and nothing
        // is attached twice.
        CDV_VrimObject* made = nullptr;
        if (name == "objects")
            ReadObjects(folder, child);
        else if (name == "shape")
            made = new CDV_VrimObjectShape();
        else if (name == "group")
            made = new CDV_VrimObjectGroup();
        if (made) {
            ReadObject(made, child);
            Attach(folder, made);
        }
    });
    // The bounds depend on all children, so they are refreshed once after the last one.
    folder->RefreshBounds();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The common attribute set

void CDV_VrimJurnOld::WriteGroupAttributesCommon(CDV_VrimObject* o, CDV_XmlWriter& w)
{
    Next(w, "name");
    w.WriteEscapedString(o->m_strName, 1);
    Next(w, "library");
    w.WriteEscapedString(o->m_strSourceName, 1);
    if (GetFileVersion() >= 3) {
        Next(w, "layer_color");
        w.WriteUInt32(PackedColour(o->m_clrLayer));
    }
    Next(w, "visible");
    w.WriteBool(o->m_bVisible != 0);
    Next(w, "locked");
    w.WriteBool(o->m_bLocked != 0);
    if (GetFileVersion() >= 3) {
        Next(w, "expanded");
        w.WriteBool(o->m_bExpanded != 0);
    }
}

bool CDV_VrimJurnOld::ReadGroupAttributesCommon(CDV_VrimObject* o, const CDV_XmlAttributeList& list)
{
    const bool v4 = GetFileVersion() == 4;
    std::string text;
    // Version 4 ignores names of 128 bytes or more instead of cutting them: 127 bytes are taken,
    // 128 leave the present name standing. Versions 2 and 3 take any length. The library name
    // follows the same rule.
    if (GetText(list, "name", text) && (!v4 || text.size() < 128))
        o->SetName(text.c_str());
    if (GetText(list, "library", text) && (!v4 || text.size() < 128))
        o->SetSourceName(text.c_str());
    CDV_XmlNode node;
    if (GetFileVersion() >= 3 && list.GetAttribute("layer_color", node)) {
        CDV_Color layer;
        layer.SetFromRgbValue(static_cast<uint32_t>(node.GetUIntValue(0)));
        o->m_clrLayer = layer;
    }
    // One variable serves all the flags. That is sound because a field is assigned only when
    // GetBool reports success, so a value left from the previous attribute is never used.
    bool flag = false;
    if (GetBool(list, "visible", flag))
        o->m_bVisible = flag ? 1 : 0;
    if (GetBool(list, "locked", flag))
        o->m_bLocked = flag ? 1 : 0;
    if (GetFileVersion() >= 3 && GetBool(list, "expanded", flag))
        o->m_bExpanded = flag ? 1 : 0;
    return true;
}

void CDV_VrimJurnOld::WriteObjectAttributesCommon(CDV_VrimObject* o, CDV_XmlWriter& w)
{
    const int version = GetFileVersion();
    w.WriteString(" id=\"").WriteInt64(o->m_nId);
    // Version 2 has no group attribute pair of its own: the same names, without colour and
    // expanded flag.
    if (version == 2)
        WriteGroupAttributesCommon(o, w);
    else
        WriteGroupAttributes(o, w);
    Next(w, "fill_type");
    // The limit is both a version rule and a bounds check: a gradient (3) passes in versions 3 and
    // 4 (3 < 4) but not in version 2, and a stray number never indexes past the table. The other
    // keywords below are guarded the same way.
    const int fillTypes = version == 2 ? 3 : 4;
    w.WriteString(o->m_nFillType >= 0 && o->m_nFillType < fillTypes ? kFillTypes[o->m_nFillType] : "");
    Next(w, "fill_color");
    w.WriteUInt32(PackedColour(o->m_clrFill));
    if (version == 4) {
        Next(w, "fill_alpha");
        w.WriteDouble(o->m_dFillAlpha);
    }
    Next(w, "stroke_type");
    w.WriteString(o->m_nStrokeType >= 0 && o->m_nStrokeType < 3 ? kStrokeTypes[o->m_nStrokeType] : "");
    Next(w, "stroke_color");
    w.WriteUInt32(PackedColour(o->m_clrStroke));
    if (version == 4) {
        Next(w, "stroke_alpha");
        w.WriteDouble(o->m_dStrokeAlpha);
        Next(w, "stroke_width");
        w.WriteDouble(o->m_dStrokeWidth);
        Next(w, "stroke_miter");
        w.WriteDouble(o->m_dStrokeMiter);
        Next(w, "stroke_cap");
        w.WriteString(o->m_nStrokeCap >= 0 && o->m_nStrokeCap < 3 ? kCaps[o->m_nStrokeCap] : "");
        Next(w, "stroke_join");
        w.WriteString(o->m_nStrokeJoin >= 0 && o->m_nStrokeJoin < 3 ? kJoins[o->m_nStrokeJoin] : "");
    }
    if (version >= 3)
        VrimJurnWriteStrokePen(o, w);
    Next(w, "cutdraw_type");
    // These counts must agree with the ones ReadObjectAttributesCommon passes for "cutdraw_type";
    // otherwise a word could be written that the same version does not read back.
    const int actions = version == 2 ? 5 : version == 3 ? 6 : 7;
    w.WriteString(o->m_nCutDrawType >= 0 && o->m_nCutDrawType < actions ? kCutActions[o->m_nCutDrawType] : "");
    Next(w, "style");
    w.WriteString(o->m_nStyle >= 0 && o->m_nStyle < 5 ? kStyles[o->m_nStyle] : "");
    Next(w, "shadow_type");
    w.WriteString(o->m_nShadowType >= 0 && o->m_nShadowType < 3 ? kShadowTypes[o->m_nShadowType] : "");
    Next(w, "shadow_size");
    // The readers divide: version 2 by 72 (a glyph by 360), version 3 by 20. Writing the size
    // times the same factor brings it back unchanged.
    double shadow = o->m_dShadowSize;
    // A size of 2 is written as 144 in version 2, as 720 for a version 2 glyph and as 40 in
    // version 3. Version 4 stores it unscaled.
    if (version == 2)
        shadow *= o->m_nKind == kVrimKindGlyph ? 360.0 : 72.0;
    else if (version == 3)
        shadow *= 20.0;
    w.WriteDouble(shadow);
    Next(w, "keep_aspect_ratio");
    w.WriteBool(o->m_bKeepAspectRatio != 0);
    Next(w, "selected");
    w.WriteBool(o->m_bSelected != 0);
    Next(w, "weld");
    w.WriteBool(o->m_bWeld != 0);
    if (version == 4) {
        Next(w, "tool");
        w.WriteInt64(o->m_nTool);
    }
    Next(w, "perm_group");
    w.WriteBool(o->m_bPermGroup != 0);
    if (version >= 3) {
        Next(w, "path_object");
        // Records just whether a path object exists, not which one.
        w.WriteBool(o->Rare().m_pPathObject != nullptr);
    }
    Next(w, "rotate_type");
    w.WriteString(o->Rare().m_nRotateType >= 0 && o->Rare().m_nRotateType < 3 ? kRotateTypes[o->Rare().m_nRotateType] : "");
    // The dash attributes appear only if the object has a custom stroke, and never in version 2.
    // All eight lengths are written whatever the count in "stroke_sz" says.
    if (CDV_VrimLineStyle* dash = o->Rare().m_pCustomStroke; dash && version >= 3) {
        Next(w, "stroke_sz");
        w.WriteInt64(dash->m_nCount);
        Next(w, "stroke_custom");
        w.WriteBool(dash->m_bCustom != 0);
        for (int i = 0; i < 8; ++i) {
            Next(w, kDashNames[i]);
            w.WriteDouble(dash->m_dLengths[i]);
        }
    }
}

bool CDV_VrimJurnOld::ReadObjectAttributesCommon(CDV_VrimObject* o, const CDV_XmlNode& element,
                                                 const CDV_XmlAttributeList& list)
{
    const int version = GetFileVersion();
    int64_t id = 0;
    if (VrimJurnOldGetInt(list, "id", id)) {
        o->m_nId = id;
        // Keeps the largest id met so far for the whole file. Without an "id" attribute both the
        // object's id and this maximum stay as they are. std::max needs both arguments to have the
        // same type, so the context field must stay an int64_t.
        m_context.m_nHighestObjectId = std::max(m_context.m_nHighestObjectId, id);
    }
    if (version == 2)
        ReadGroupAttributesCommon(o, list);
    else
        ReadGroupAttributes(o, element, list);

    ReadKeyword(list, "fill_type", kFillTypes, version == 2 ? 3 : 4, o->m_nFillType);
    CDV_XmlNode node;
    if (list.GetAttribute("fill_color", node)) {
        const uint32_t packed = static_cast<uint32_t>(node.GetUIntValue(0));
        // Starts from the present colour, so whatever the setter does not touch is kept. Version 2
        // numbers go through a different setter than later ones; the stroke colour below makes the
        // same distinction.
        CDV_Color colour = o->m_clrFill;
        if (version == 2)
            colour.SetRGB(packed);
        else
            colour.SetFromRgbValue(packed);
        o->m_clrFill = colour;
    }
    ReadKeyword(list, "stroke_type", kStrokeTypes, 3, o->m_nStrokeType);
    if (list.GetAttribute("stroke_color", node)) {
        const uint32_t packed = static_cast<uint32_t>(node.GetUIntValue(0));
        CDV_Color colour = o->m_clrStroke;
        if (version == 2)
            colour.SetRGB(packed);
        else
            colour.SetFromRgbValue(packed);
        o->m_clrStroke = colour;
    }
    if (version == 4) {
        GetDouble(list, "fill_alpha", o->m_dFillAlpha);
        GetDouble(list, "stroke_alpha", o->m_dStrokeAlpha);
        GetDouble(list, "stroke_width", o->m_dStrokeWidth);
        GetDouble(list, "stroke_miter", o->m_dStrokeMiter);
        ReadKeyword(list, "stroke_cap", kCaps, 3, o->m_nStrokeCap);
        ReadKeyword(list, "stroke_join", kJoins, 3, o->m_nStrokeJoin);
    }
    VrimJurnReadStrokePen(o, list);
    ReadKeyword(list, "cutdraw_type", kCutActions, version == 2 ? 5 : version == 3 ? 6 : 7, o->m_nCutDrawType);
    ReadKeyword(list, "style", kStyles, 5, o->m_nStyle);
    ReadKeyword(list, "shadow_type", kShadowTypes, 3, o->m_nShadowType);
    double shadow = 0;
    if (GetDouble(list, "shadow_size", shadow)) {
        // The inverse of the factors in WriteObjectAttributesCommon: 144 / 72 gives 2, a glyph's
        // 720 / 72 / 5 gives 2, and 40 / 20 in version 3 gives 2.
        if (version == 2)
            shadow = o->m_nKind == kVrimKindGlyph ? shadow / 72.0 / 5.0 : shadow / 72.0;
        else if (version == 3)
            shadow /= 20.0;
        o->m_dShadowSize = shadow;
    }
    bool flag = false;
    if (GetBool(list, "keep_aspect_ratio", flag))
        o->m_bKeepAspectRatio = flag ? 1 : 0;
    // The attribute's value is not looked at: its mere presence clears the flag, even if the file
    // says the object was selected.
    if (list.GetAttribute("selected", node))
        o->m_bSelected = 0;  // the page's selection list restores it
    if (GetBool(list, "weld", flag))
        o->m_bWeld = flag ? 1 : 0;
    if (version == 4)
        VrimJurnOldGetInt(list, "tool", o->m_nTool);
    if (GetBool(list, "perm_group", flag))
        o->m_bPermGroup = flag ? 1 : 0;
    // Starts as the present value, so a missing or unknown word writes back what was there. The
    // local is needed because rare fields are changed through SetRare, not by reference.
    int32_t rotateType = o->Rare().m_nRotateType;
    ReadKeyword(list, "rotate_type", kRotateTypes, 3, rotateType);
    o->SetRare(&CDV_VrimObjectRareFields::m_nRotateType, rotateType);
    if (VrimJurnReadLineDash(o, list) && o->m_nKind == kVrimKindTextOnPath) {
        if (auto* group = dynamic_cast<CDV_VrimObjectGroupPath*>(o)) {
            // Reset before reading, so a missing "start_length" means 0 rather than an earlier
            // value. This runs only for a text on a path whose line dash was read.
            group->m_dStartLength = 0.0;
            GetDouble(list, "start_length", group->m_dStartLength);
        }
    }
    // Score lines become dashed cut lines: always in version 2, in versions 3 and 4 only with
    // the score option.
    if (o->m_nCutDrawType == 2 && (version == 2 || m_nScoreOption == 1)) {
        // 2 is "score" and 0 is "cut" in kCutActions. The test must stay below the reading of
        // "cutdraw_type" and of the line dash, since it replaces the action and any custom stroke
        // the file gave.
        o->m_nCutDrawType = 0;
        CDV_VrimLineStyle* style = nullptr;
        if (CDV_VrimLineStyleList* registry = FindLineStyleList(nullptr))
            style = registry->GetStyle(1);
        // Called even if no style list was found; the style is then null.
        o->SetCustomStroke(style, false);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// "transform"

void CDV_VrimJurnOld::WriteTransformCommon(CDV_VrimObject* object, CDV_XmlWriter& w)
{
    const double* m = object->GetMatrix();
    w.WriteString("<transform");
    for (int i = 0; i < 9; ++i)
        AttrDouble(w, kMatrixNames[i], m[i]);
    w.WriteString(" />\n");
}

bool CDV_VrimJurnOld::ReadTransformCommon(CDV_VrimObject* object, const CDV_XmlNode& node)
{
    double m[9];
    // The present matrix is filled in first, so entries the element reader leaves alone keep their
    // values.
    std::memcpy(m, object->GetMatrix(), sizeof m);
    VrimJurnReadMatrixElement(m, node);
    // Stores the matrix directly instead of through SetMatrix, so the points are not moved yet.
    // The outlines may follow later in the file; the object and older shape readers place them
    // once at the end.
    object->m_mtxTransform.Set(m);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Version 2's page objects: one layer per top-level object, in the elements its readers take.

void CDV_VrimJurnOld::WriteLayersOfPage(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    // A page without a root still gets a "layers" element, just an empty one. With a root, three
    // top-level objects become three layers holding one object each.
    CDV_VrimObject* root = page->GetRoot();
    w.WriteString("<layers current=\"0\" >\n");
    for (int64_t i = 0; root && i < root->GetChildCount(); ++i) {
        CDV_VrimObject* object = root->GetChild(i);
        w.WriteString("<layer");
        // A name that was never set may have a null buffer, which is replaced before it reaches
        // the writer.
        AttrText(w, "name", object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "");
        // The layer carries the colour because version 2 object attributes leave out
        // "layer_color"; it would be lost otherwise.
        AttrUInt(w, "color", PackedColour(object->m_clrLayer));
        AttrBool(w, "visible", object->m_bVisible != 0);
        AttrBool(w, "locked", object->m_bLocked != 0);
        w.WriteString(" >\n<objects>\n");
        WriteLayerObject(object, w, 0);
        w.WriteString("</objects>\n</layer>\n");
    }
    w.WriteString("</layers>\n");
}

// Depth 0: an entry of a layer list; depth 1: a child of "object_group"; deeper: a child of
// "group". Texts and images have elements only in a layer list.
void CDV_VrimJurnOld::WriteLayerObject(CDV_VrimObject* object, CDV_XmlWriter& w, int depth)
{
    // The kind counts as well as the children, so an empty group or folder keeps its container
    // element here, unlike in WriteObjectGroupCommon.
    const bool container = object->GetChildCount() > 0 || object->m_nKind == kVrimKindGroup ||
                           object->m_nKind == kVrimKindFolder || object->m_nKind == kVrimKindClippingGroup;
    if (depth == 0 && object->m_nKind == kVrimKindText) {
        WriteTextGroup(object, w);
        return;
    }
    if (depth == 0 && object->m_nKind == kVrimKindImage) {
        WriteImage(object, w);
        return;
    }
    // Below the top level these kinds are left out of the file, and glyphs are left out at the top
    // level too.
    if (object->m_nKind == kVrimKindText || object->m_nKind == kVrimKindImage || object->m_nKind == kVrimKindGlyph)
        return;
    // The names follow what each parent's reader accepts: "object_group" takes "object" and
    // "object_group", while "group" takes "shape" and "group". A folder holding a group holding a
    // shape becomes "object_group", "object_group", "shape"; a group at depth 2 becomes "group".
    // Changing the depth rule without the readers would make children vanish on reading.
    const char* name = nullptr;
    if (!container)
        name = depth == 1 ? "object" : "shape";
    else
        name = depth <= 1 ? "object_group" : "group";
    w.WriteString("<").WriteString(name).WriteString(" ");
    WriteObjectAttributes(object, w);
    CloseStartTag(w);
    WriteTransform(object, w);
    // A "group" element, used for containers from depth 2 on, carries no outlines or fills, and
    // ReadGroupCommon has no branches for them.
    if (!container || depth <= 1) {
        WritePathList(object, w);
        WriteObjectRhinestone(object, w);
        WriteLattice(object, w);
        WritePatternFill(object, w);
    }
    // Recurses directly rather than through WriteObject, because the child's element name depends
    // on the depth, which WriteObject does not receive.
    for (int64_t i = 0; container && i < object->GetChildCount(); ++i)
        WriteLayerObject(object->GetChild(i), w, depth + 1);
    w.WriteString("</").WriteString(name).WriteString(">\n");
}
