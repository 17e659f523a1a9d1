// Versions 2 to 4: pages, their selection, the layers of the older element sets, and the
// reference groups that gather objects by id.

#include <algorithm>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnOld.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/internal/CDV_VrimJurnOldTexts.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV3.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// The packed 32-bit value goes into the "color" attribute as a plain unsigned number, and
// ReadPageCommon takes it back through SetFromRgbValue.
uint32_t PagePackedColour(const CDV_Color& colour)
{
    CDV_Color copy;
    copy.Assign(colour);
    return copy.ToARGB();
}

// A null buffer becomes "", because a caller builds a std::string from the result, and doing that
// from a null pointer is undefined.
const char* TextOf(const CDV_String& text)
{
    return text.GetBuffer() ? text.GetBuffer() : "";
}

// Gives a page an id the document does not use yet.
void MakePageIdUnique(CDV_VrimDocument* d, CDV_VrimPage* page, int64_t highestRead)
{
    // The page must not be in the document yet, or the lookup would find the page itself. A free
    // id is kept as read.
    if (!d->FindPageById(page->GetId()))
        return;
    int64_t highest = highestRead;
    for (CDV_VrimPage* other : d->m_vecPages)
        highest = std::max(highest, other->GetId());
    // With document pages 1, 2 and 3 and a read page with id 2, highest becomes 3 and the counter
    // is raised to at least 4 before an id is taken. A counter that is already higher stays as it
    // is.
    d->m_nNextPageId = std::max(d->m_nNextPageId, highest + 1);
    page->SetId(d->TakeNextPageId(true));
}

// A member a reference group waits for: taken out of where it is and appended to the group.
class CDV_VrimJurnClaimAction : public CDV_VrimJurnPendingAction
{
public:
    // The group is borrowed, not owned. Before a waiting group is deleted, ForgetWaitingGroups has
    // to drop this action, or Run would use a dead pointer.
    explicit CDV_VrimJurnClaimAction(CDV_VrimObject* group) : m_pGroup(group) {}
    void Run(CDV_VrimObject* object) override
    {
        // Never a group under itself or under one of its own descendants: the tree would get a
        // cycle.
        if (!object || !m_pGroup || object == m_pGroup || object->IsAncestorOf(m_pGroup))
            return;
        // An object that already sits in the tree has to leave its old parent first, or two
        // parents would list it.
        if (object->GetParent())
            object->RemoveFromParent();
        // Appending makes the children follow the order in which they are claimed, not the order
        // of the references in the group.
        m_pGroup->AddChild(object);
    }

    CDV_VrimObject* GetGroup() const { return m_pGroup; }

private:
    CDV_VrimObject* m_pGroup;
};
}  // namespace

// ---- Pages ----

bool CDV_VrimJurnOld::ReadPagesCommon(CDV_VrimDocument* d, const CDV_XmlNode& node, bool threeForm)
{
    // The flag word decides what happens to the pages: 0 or the append flag adds them, the merge
    // flag imports them, and other values treat them as snapshots that replace the page with the
    // same id. The append test comes first, so it wins where merge is set as well.
    const uint64_t word = m_context.m_nReadFlags;
    const bool importing = (word & kVrimJurnReadMerge) != 0;
    // Matters only for version 4, where without this flag the first page is poured into the
    // current page instead of becoming a page of its own.
    const bool wholeProject = (word & kVrimJurnReadMergeSingle) != 0;
    CDV_XmlAttributeList a;
    int64_t current = 0;
    if (node.GetAttributes(a))
        VrimJurnOldGetInt(a, "current", current);
    int64_t count = 0;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "page")
            return;
        // Counted before the page is read, so a page that fails still uses up its index. If the
        // first page fails, the second has index 1 and is not merged into the current page.
        const int64_t index = count++;
        // This function owns the page until AddPage or ReplacePageById takes it.
        auto* page = new CDV_VrimPage(d);
        // The cast is unchecked, so threeForm may be true only when this reader is a
        // CDV_VrimJurnV3.
        const bool ok = threeForm ? static_cast<CDV_VrimJurnV3*>(this)->ReadPage3(page, child) : ReadPage(page, child);
        if (!ok) {
            delete page;
            return;
        }
        if (importing) {
            const std::string named = std::string(TextOf(page->m_strName)) + m_strImportSuffix;
            page->SetName(named.c_str());
            MakePageIdUnique(d, page, m_context.m_nHighestPageId);
        }
        page->UpdateRoot();
        if (word == 0 || (word & kVrimJurnReadAppend)) {
            d->AddPage(page);
        } else if (importing && (GetFileVersion() != 4 || wholeProject)) {
            // When the document holds a single empty page, the import takes its place, so no blank
            // page is left in front. If the replacement fails, the page is added instead of being
            // lost.
            if (d->GetPageCount() == 1 && d->m_vecPages[0]->IsEmpty()) {
                const int64_t oldId = d->m_vecPages[0]->GetId();
                if (!d->ReplacePageById(page, oldId))
                    d->AddPage(page);
            } else {
                d->AddPage(page);
            }
            // Overrides the "current" attribute, whose index counts the pages of the file and not
            // those of this document.
            current = d->GetPageCount() - 1;
        } else if (importing) {
            if (index > 0) {
                d->AddPage(page);
                current = d->GetPageCount() - 1;
                return;
            }
            CDV_VrimPage* target = d->GetCurrentPage();
            if (target && target->GetRoot() && page->GetRoot()) {
                CDV_VrimObjectRoot* root = page->GetRoot();
                // Taking child 0 until none is left avoids indexing a list that shrinks, and it
                // keeps the order: A, B, C arrive on the target as A, B, C.
                while (root->GetChildCount() > 0) {
                    CDV_VrimObject* object = root->GetChild(0);
                    object->RemoveFromParent();
                    target->GetRoot()->AddChild(object);
                }
                target->UpdateRoot();
                int64_t at = 0, pages = 0;
                d->GetCurrentPageIndex(&at, &pages);
                current = at;
            }
            // After a move the root is empty, so groups that went to the target keep waiting for
            // their members. Without a target the groups are still under this root and die with
            // the page, so their waits must go first.
            if (page->GetRoot())
                ForgetWaitingGroups(page->GetRoot());
            delete page;
        } else {
            // A snapshot page takes the place of the page with its id.
            if (!d->FindPageById(page->GetId()) || !d->ReplacePageById(page, page->GetId())) {
                if (page->GetRoot())
                    ForgetWaitingGroups(page->GetRoot());
                delete page;
            }
        }
    });
    // The index may come straight from the file, so a negative one or one past the last page is
    // ignored.
    if (current >= 0 && current < d->GetPageCount())
        d->SetCurrentPageIndex(current);
    return true;
}

// Attributes come first, then the child elements in file order. The element set decides which
// children are understood; the others are skipped without an error.
bool CDV_VrimJurnOld::ReadPageCommon(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    const EDV_VrimJurnElementSet set = GetElementSet();
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a)) {
        int64_t id = 0;
        if (VrimJurnOldGetInt(a, "id", id)) {
            page->SetId(id);
            // Kept across pages so that MakePageIdUnique can hand out ids above those already
            // read.
            m_context.m_nHighestPageId = std::max(m_context.m_nHighestPageId, id);
        }
        std::string text;
        if (GetText(a, "name", text))
            page->SetName(text.c_str());
        uint64_t packed = 0;
        if (GetUInt(a, "color", packed)) {
            CDV_Color colour;
            colour.SetFromRgbValue(static_cast<uint32_t>(packed));
            page->SetColor(colour);
        }
        // The letters n, r and a stand for types 0, 1 and 2, as in WritePageCommon. Other text,
        // such as the empty word written for a type out of range, leaves the type of the new page
        // alone.
        if (set == kVrimJurnSet4 && GetText(a, "regmark", text)) {
            if (text == "n") {
                page->SetRegMarkType(0);
            } else if (text == "r") {
                page->SetRegMarkType(1);
                double l = 0, t = 0, r = 0, b = 0;
                GetDouble(a, "rreg_l", l);
                GetDouble(a, "rreg_t", t);
                GetDouble(a, "rreg_r", r);
                GetDouble(a, "rreg_b", b);
                page->SetRegMarkRect(l, t, r, b);
            } else if (text == "a") {
                page->SetRegMarkType(2);
                GetDouble(a, "areg_tlx", page->m_ptRegTL.x);
                GetDouble(a, "areg_tly", page->m_ptRegTL.y);
                GetDouble(a, "areg_trx", page->m_ptRegTR.x);
                GetDouble(a, "areg_try", page->m_ptRegTR.y);
                GetDouble(a, "areg_blx", page->m_ptRegBL.x);
                GetDouble(a, "areg_bly", page->m_ptRegBL.y);
                GetDouble(a, "areg_brx", page->m_ptRegBR.x);
                GetDouble(a, "areg_bry", page->m_ptRegBR.y);
            }
        }
    }
    // Sets 2o, 2 and 3a take their objects from "layers", while 3b and 4 take them from "objects".
    // The cast to CDV_VrimJurnV2 is unchecked and relies on set 2 belonging to that class.
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "selection" && set != kVrimJurnSet2o)
            ReadSelection(page, child);
        else if (name == "layers" && (set == kVrimJurnSet2o || set == kVrimJurnSet2 || set == kVrimJurnSet3a))
            ReadLayers(page, child);
        else if (name == "groups" && set == kVrimJurnSet2)
            static_cast<CDV_VrimJurnV2*>(this)->ReadPageGroups(page, child);
        else if (name == "objects" && (set == kVrimJurnSet3b || set == kVrimJurnSet4))
            ReadObjects(page->GetRoot(), child);
        else if (name == "tiles" && set != kVrimJurnSet2o && set != kVrimJurnSet2)
            ReadTiles(page, child);
    });
    // Runs once the children are read, so that bounds and fills are worked out with the objects in
    // place. Set 2 is left out of this step.
    if (set != kVrimJurnSet2 && page->GetRoot()) {
        page->GetRoot()->RefreshBounds();
        page->UpdateRoot();
        page->GetRoot()->RebuildFills();
    }
    // WritePageCommon puts "selection" ahead of the objects, so the ids are gathered while reading
    // and matched here, when the objects exist. Set 2 gathers ids as well, but they are not
    // applied at this point.
    if (set == kVrimJurnSet3a || set == kVrimJurnSet3b || set == kVrimJurnSet4)
        m_context.ApplyPendingSelection(page->GetSelection());
    return true;
}

void CDV_VrimJurnOld::WritePageCommon(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    const int version = GetFileVersion();
    const EDV_VrimJurnElementSet set = GetElementSet();
    w.WriteString("<page");
    AttrInt(w, "id", page->GetId());
    AttrText(w, "name", TextOf(page->m_strName));
    // Set 3a stores the colour under another name and in the text form of WriteColor; the other
    // sets store a packed number.
    if (set == kVrimJurnSet3a) {
        w.WriteString(" color2=\"").WriteColor(page->m_clrPage).WriteString("\"");
    } else {
        w.WriteString(" color=\"").WriteUInt32(PagePackedColour(page->m_clrPage)).WriteString("\"");
    }
    if (version == 4) {
        switch (page->m_nRegMarkType) {
        case 2:
            AttrWord(w, "regmark", "a");
            AttrDouble(w, "areg_tlx", page->m_ptRegTL.x);
            AttrDouble(w, "areg_tly", page->m_ptRegTL.y);
            AttrDouble(w, "areg_trx", page->m_ptRegTR.x);
            AttrDouble(w, "areg_try", page->m_ptRegTR.y);
            AttrDouble(w, "areg_blx", page->m_ptRegBL.x);
            AttrDouble(w, "areg_bly", page->m_ptRegBL.y);
            AttrDouble(w, "areg_brx", page->m_ptRegBR.x);
            AttrDouble(w, "areg_bry", page->m_ptRegBR.y);
            break;
        case 1:
            AttrWord(w, "regmark", "r");
            // m_rcReg holds left, top, right and bottom in that order, so right is entry 2 and top
            // is entry 1. The reader looks attributes up by name, so their order in the text does
            // not matter.
            AttrDouble(w, "rreg_l", page->m_rcReg[0]);
            AttrDouble(w, "rreg_r", page->m_rcReg[2]);
            AttrDouble(w, "rreg_t", page->m_rcReg[1]);
            AttrDouble(w, "rreg_b", page->m_rcReg[3]);
            break;
        case 0: AttrWord(w, "regmark", "n"); break;
        default: AttrWord(w, "regmark", ""); break;
        }
    }
    w.WriteString(" >\n");
    if (version == 2) {
        WriteSelection(page, w);
        WriteLayersOfPage(page, w);
    } else {
        WriteTiles(page, w);
        WriteSelection(page, w);
        CDV_VrimObjectRoot* root = page->GetRoot();
        // Set 3a writes the root as an object itself, while the other sets reaching this point
        // write its children inside "objects". Without a root, the latter still get an empty
        // "objects" element.
        if (set == kVrimJurnSet3a) {
            if (root)
                WriteObject(root, w);
        } else {
            w.WriteString("<objects>");
            if (root)
                for (int64_t i = 0; i < root->GetChildCount(); ++i)
                    WriteObject(root->GetChild(i), w);
            w.WriteString("</objects>");
        }
    }
    w.WriteString("</page>\n");
}

// The root is used without a null check, so the caller must pass a real one.
void CDV_VrimJurnOld::WriteRootCommon(CDV_VrimObject* root, CDV_XmlWriter& w)
{
    w.WriteString("<root >\n");
    WriteTransform(root, w);
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
        WriteObject(root->GetChild(i), w);
    w.WriteString("</root>\n");
}

// ---- Selection ----

void CDV_VrimJurnOld::WriteSelectionCommon(CDV_VrimPage* page, CDV_XmlWriter& w)
{
    // The element is written even when there is no selection and then stays empty. Entries without
    // an object are skipped.
    w.WriteString("<selection>");
    if (CDV_VrimSelection* selection = page->GetSelection()) {
        for (int64_t i = 0; i < selection->GetCount(); ++i)
            if (CDV_VrimObject* object = selection->GetObject(i))
                w.WriteString("<select id=\"").WriteInt64(object->m_nId).WriteString("\" />\n");
    }
    w.WriteString("</selection>");
}

// The page is not used, because its objects may not be read yet: the ids go to the read context. A
// "select" without a readable id is skipped.
bool CDV_VrimJurnOld::ReadSelectionCommon(CDV_VrimPage*, const CDV_XmlNode& node)
{
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "select")
            return;
        CDV_XmlAttributeList a;
        int64_t id = 0;
        if (child.GetAttributes(a) && VrimJurnOldGetInt(a, "id", id))
            m_context.AddPendingSelection(id);
    });
    return true;
}

// ---- Layers ----

bool CDV_VrimJurnOld::ReadLayersCommon(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    // Without a root there is nowhere to put objects, so the layers are skipped and the read still
    // counts as a success.
    CDV_VrimObject* root = page->GetRoot();
    if (!root)
        return true;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "layer")
            ReadLayer(root, child);
        else if (name == "layer_folder")
            ReadLayerFolder(root, child);
    });
    return true;
}

// Serves the "layers" inside a folder and so recurses through ReadLayerFolder, whose depth limit
// bounds both.
bool CDV_VrimJurnOld::ReadLayerList(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "layer")
            ReadLayer(parent, child);
        else if (name == "layer_folder")
            ReadLayerFolder(parent, child);
    });
    return true;
}

// Missing attributes keep the values already in the record, so the caller has to run
// InitLayerAttributes first.
void CDV_VrimJurnOld::ReadLayerAttributes(CDV_VrimLayerAttributes& record, const CDV_XmlAttributeList& a)
{
    std::string text;
    if (GetText(a, "name", text))
        record.name.Assign(text.c_str());
    uint64_t packed = 0;
    if (GetUInt(a, "color", packed))
        record.color.SetFromRgbValue(static_cast<uint32_t>(packed));
    CDV_XmlNode value;
    if (a.GetAttribute("selected", value))
        record.selected = false;
    GetBool(a, "visible", record.visible);
    GetBool(a, "locked", record.locked);
    GetBool(a, "expanded", record.expanded);
}

// The object of the folder comes from its "objects" child and the contents from its "layers"
// child, so both are needed, in that order. A folder met at depth 128 or more is left out, yet
// true is returned and reading goes on.
bool CDV_VrimJurnOld::ReadLayerFolder(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    // Nesting is bounded like every object element.
    if (m_nObjectDepth >= 128)
        return true;
    // Balanced by the decrement at the end, so a return added in between would upset the count.
    // The returns inside the lambda leave only the lambda.
    ++m_nObjectDepth;
    CDV_VrimLayerAttributes record;
    InitLayerAttributes(record);
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a))
        ReadLayerAttributes(record, a);
    const EDV_VrimJurnElementSet set = GetElementSet();
    const bool claims = set == kVrimJurnSet2o || set == kVrimJurnSet2;
    // held is the object made by the latest "objects" child, and placed is the one that already
    // has an owner. While they differ, this function owns held and must delete it.
    CDV_VrimObject* held = nullptr;
    CDV_VrimObject* placed = nullptr;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "objects") {
            if (held && held != placed)
                DeleteReadObject(held);
            std::vector<int64_t> ids;
            held = claims ? static_cast<CDV_VrimJurnV2*>(this)->ReadFolderObjects(ids, child)
                          : ReadFirstGroup(ids, child);
        } else if (name == "layers") {
            // A "layers" child needs the object of an "objects" child before it, and an object
            // goes under its parent once.
            if (!held || held == placed)
                return;
            // The nested layers are read before the folder gets its attributes, so that the
            // recursive colour and mark calls run with the children in place.
            ReadLayerList(held, child);
            held->SetName(TextOf(record.name));
            held->SetLayerColorRecursive(record.color);
            held->SetLocked(record.locked);
            held->SetVisible(record.visible);
            held->SetMarkRecursive(held->IsText() ? false : record.expanded, false);
            // Either a waiting group takes the object, or the parent does, or it is deleted.
            // Clearing held then makes further "layers" children do nothing until a new "objects"
            // child arrives.
            if (!(claims && ClaimObject(held)) && !parent->AddChild(held)) {
                DeleteReadObject(held);
                held = nullptr;
            }
            placed = held;
        }
    });
    // An object whose folder had no "layers" child was not placed and is deleted here. Text on a
    // path is bound this late because its children come in with the nested layers.
    if (held && held != placed)
        DeleteReadObject(held);
    else if (placed && placed->m_nKind == kVrimKindTextOnPath)
        if (auto* group = dynamic_cast<CDV_VrimObjectGroupPath*>(placed))
            VrimJurnBindTextToPath(group, group->m_dStartLength);
    --m_nObjectDepth;
    return true;
}

bool CDV_VrimJurnOld::ReadLayer(CDV_VrimObject* parent, const CDV_XmlNode& node)
{
    // A layer makes no object of its own: its name, colour, visibility and lock are copied to the
    // objects inside it, which go directly under parent or to a waiting group.
    CDV_VrimLayerAttributes record;
    InitLayerAttributes(record);
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a))
        ReadLayerAttributes(record, a);
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "objects")
            ReadLayerObjects(parent, child, record);
    });
    return true;
}

bool CDV_VrimJurnOld::ReadLayerObjects(CDV_VrimObject* parent, const CDV_XmlNode& node,
                                       const CDV_VrimLayerAttributes& record)
{
    const bool claims = GetFileVersion() == 2;
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; children.GetItem(i, child); ++i) {
        const std::string name = NameOf(child);
        // A "group_path" ends the list at once; the elements after it are not read, and this
        // counts as success.
        if (name == "group_path")
            return true;
        // Names without a case here become a CDV_VrimJurnPlainObject. That includes
        // "group_text_arch" outside version 4.
        CDV_VrimObject* object = nullptr;
        if (name == "shape" || name == "shape_svg")
            object = VrimJurnNewObjectForElement("shape");
        else if (name == "group_text" || name == "group_text_vert" || name == "group_text_path" ||
                 name == "shape_rhinestone" || name == "image" || (name == "group_text_arch" && GetFileVersion() == 4))
            object = VrimJurnNewObjectForElement(name);
        else
            object = new CDV_VrimJurnPlainObject();
        // One object that fails ends this list, while those before it stay where they were put.
        // ReadLayer ignores the result, so a further "objects" element is still read.
        if (!ReadObject(object, child)) {
            DeleteReadObject(object);
            return false;
        }
        // Set after ReadObject, so the values of the layer win over those the element itself gave.
        object->SetName(TextOf(record.name));
        object->SetLayerColorRecursive(record.color);
        object->SetVisible(record.visible);
        object->SetLocked(record.locked);
        if (!(claims && ClaimObject(object)) && !parent->AddChild(object))
            DeleteReadObject(object);
    }
    return true;
}

// The members are known only by id at this point. Version 2 registers a wait for each id, and the
// objects join the group when they are claimed; other versions leave the ids to the caller. Group
// 7 with references to 3 and 5 gives ids 3 and 5 and, in version 2, two waits that hold group 7.
CDV_VrimObject* CDV_VrimJurnOld::ReadReferenceGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node)
{
    const bool v2 = GetFileVersion() == 2;
    auto* group = new CDV_VrimObjectGroup();
    CDV_XmlAttributeList a;
    int64_t id = 0;
    // The id lets another group that lists this one as "obj_group" claim it in turn.
    if (v2 && node.GetAttributes(a) && VrimJurnOldGetInt(a, "id", id))
        group->m_nId = id;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "transform") {
            ReadTransform(group, child);
        } else if (name == "obj" || (v2 && name == "obj_group")) {
            CDV_XmlAttributeList ref;
            int64_t member = 0;
            if (!child.GetAttributes(ref) || !VrimJurnOldGetInt(ref, "id", member))
                return;
            ids.push_back(member);
            if (v2)
                WaitForMember(member, group);
        }
    });
    return group;
}

// The first "group" or "group_path" decides, and elements after it are ignored. The result is not
// null: with neither element, or when the path group gives nothing, an empty folder group is
// returned. The caller owns it.
CDV_VrimObject* CDV_VrimJurnOld::ReadFirstGroup(std::vector<int64_t>& ids, const CDV_XmlNode& node)
{
    CDV_XmlNodeList children;
    node.GetChildren(children);
    CDV_XmlNode child;
    for (int i = 0; children.GetItem(i, child); ++i) {
        const std::string name = NameOf(child);
        if (name == "group")
            return ReadReferenceGroup(ids, child);
        if (name == "group_path") {
            if (CDV_VrimObject* group = ReadPathGroupRefs(ids, child))
                return group;
            return new CDV_VrimObjectGroupFolder();
        }
    }
    return new CDV_VrimObjectGroupFolder();
}

// ---- The member map ----

void CDV_VrimJurnOld::WaitForMember(int64_t id, CDV_VrimObject* group)
{
    m_context.AddPendingAction(id, new CDV_VrimJurnClaimAction(group));
}

// Drops the waits of the removed object and of groups below it, so that no action keeps pointing
// at a deleted group. The object must still be alive, because its tree is searched.
void CDV_VrimJurnOld::ForgetWaitingGroups(CDV_VrimObject* removed)
{
    auto& actions = m_context.m_mapPendingActions;
    // The step is made in the body, because erase already returns the next entry and an erased
    // iterator must not be incremented.
    for (auto it = actions.begin(); it != actions.end();) {
        // The cast gives null for other kinds of pending action, and those stay in the map.
        auto* claim = dynamic_cast<CDV_VrimJurnClaimAction*>(it->second);
        if (claim && (claim->GetGroup() == removed || removed->IsAncestorOf(claim->GetGroup()))) {
            delete it->second;
            it = actions.erase(it);
        } else {
            ++it;
        }
    }
}

// The waits go before the object, because finding them needs the tree below it intact. Null is
// accepted.
void CDV_VrimJurnOld::DeleteReadObject(CDV_VrimObject* object)
{
    if (!object)
        return;
    ForgetWaitingGroups(object);
    delete object;
}

// A new object starts with no parent. Once group 7 has claimed it, its parent is group 7 and the
// result is true, so the caller must neither add nor delete it. If the claim is refused, the
// parent is unchanged and the caller still owns the object.
bool CDV_VrimJurnOld::ClaimObject(CDV_VrimObject* object)
{
    if (!object)
        return false;
    CDV_VrimObject* before = object->GetParent();
    m_context.RunPendingAction(object);
    // Taken when a group took the object itself (a folder that gave up its first child stays
    // the caller's).
    return object->GetParent() != before;
}
