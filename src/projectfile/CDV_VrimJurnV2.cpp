// Version 2: the "vrim2_data" and "vrim_data" bodies, their pages, layers and groups by id.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/internal/CDV_VrimJurnOldForms.h"
#include "projectfile/internal/CDV_VrimJurnOldInternal.h"
#include "projectfile/CDV_VrimJurnV2.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"
#include "projectfile/internal/CDV_VrimJurnV6ObjectsInternal.h"

using namespace VrimJurnObj;

namespace
{
// The index in this table is the tool kind itself: "zoom" is entry 6 and gives SetToolKind(6).
// Reordering the names would select wrong tools, and the loop in ReadBody2 relies on there being
// ten.
const char* const kV2ToolNames[10] = {"arrow", "arrow_node", "text", "text_vert", "text_path",
                                      "text_circle", "zoom", "zoom_out", "hand", "draw_bezier"};
}

namespace
{
const SDV_VrimJurnOldForm kVersion2Form{.fileVersion = 2, .bodyElement = "vrim2_data", .elementForm = kVrimJurnForm2};
}

CDV_VrimJurnV2::CDV_VrimJurnV2(int64_t mode) : CDV_VrimJurnOld(mode, kVersion2Form) {}
CDV_VrimJurnV2::~CDV_VrimJurnV2() = default;

CDV_VrimJurn* MakeJurnV2()
{
    return new CDV_VrimJurnV2();
}

// Tells the caller through isBody whether the element was a body at all. For other names it
// returns false and leaves isBody as it was.
bool CDV_VrimJurnV2::ReadBodyElement(CDV_VrimDocument* document, const std::string& name, const CDV_XmlNode& node,
                                     bool* isBody)
{
    if (name == "vrim2_data") {
        *isBody = true;
        // Mode 1 marks the "vrim2_data" form and mode 0 the "vrim_data" form; it is set before the
        // body is read.
        m_nMode = 1;
        return ReadBody2(document, node);
    }
    if (name == "vrim_data") {
        *isBody = true;
        m_nMode = 0;
        ReadBody(document, node);
        return true;
    }
    return false;
}

// Reads mat, units, zoom and tool from the body's attributes, then the pages, and last moves the
// id counters past the ids in use. A merge takes the pages alone and keeps the document's own
// settings.
bool CDV_VrimJurnV2::ReadBody2(CDV_VrimDocument* d, const CDV_XmlNode& node)
{
    const bool importing = (m_context.m_nReadFlags & kVrimJurnReadMerge) != 0;
    if (!importing)
        d->ResetToDefaults();
    // Both marks start at 0 so that the counters set at the end reflect this file and not one read
    // before.
    m_context.m_nHighestPageId = 0;
    m_context.m_nHighestObjectId = 0;
    CDV_XmlAttributeList a;
    if (node.GetAttributes(a) && !importing) {
        // The mat: the preset of "mat_size"; without it "mat_wu" and "mat_hu" (the form version 2
        // writes); 12 x 6 only without both. "mat_w" and "mat_h" (inches) replace either.
        int64_t w = 12000, h = 6000;
        std::string size;
        // Sizes count thousandths of an inch, so "24x12" is 24000 by 12000. An unknown preset name
        // keeps 12000 by 6000 and does not fall back to "mat_wu" and "mat_hu".
        if (GetText(a, "mat_size", size)) {
            if (size == "12x6") {
                w = 12000, h = 6000;
                d->m_nMatSizePreset = 0;
            } else if (size == "12x12") {
                w = 12000, h = 12000;
                d->m_nMatSizePreset = 1;
            } else if (size == "24x12") {
                w = 24000, h = 12000;
                d->m_nMatSizePreset = 2;
            }
        } else {
            VrimJurnOldGetInt(a, "mat_wu", w);
            VrimJurnOldGetInt(a, "mat_hu", h);
        }
        // Each side is replaced on its own: "12x12" with only a "mat_w" of 8 gives 8000 by 12000.
        double inches = 0;
        if (GetDouble(a, "mat_w", inches))
            w = CDV_VrimDocument::UnitsToThousandths(inches);
        if (GetDouble(a, "mat_h", inches))
            h = CDV_VrimDocument::UnitsToThousandths(inches);
        // Out-of-range sizes are not stored (SetMatSizeRaw refuses them).
        d->SetMatSizeRaw(w, h);
        std::string text;
        // A word other than these two leaves the orientation alone; the units below work the same
        // way.
        if (GetText(a, "mat_orientation", text)) {
            if (text == "horizontal")
                d->m_nOrientation = 0;
            else if (text == "vertical")
                d->m_nOrientation = 1;
        }
        if (GetText(a, "mat_units", text)) {
            if (text == "in")
                d->SetMatUnits(0);
            else if (text == "mm")
                d->SetMatUnits(1);
            else if (text == "cm")
                d->SetMatUnits(2);
        }
        double zoom = 0;
        if (GetDouble(a, "mat_zoom", zoom))
            d->SetZoom(zoom);  // refused outside its range
        if (GetText(a, "tool_type", text)) {
            for (int i = 0; i < 10; ++i)
                if (text == kV2ToolNames[i])
                    d->SetToolKind(i);
        }
    }
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name == "pages")
            ReadPages2(d, child);
    });
    d->UpdateCutArea();
    // A merge must never lower the counter, or ids of existing pages would be given out again.
    // With a counter of 10 and a highest id of 7 it stays 10; with a counter of 5 it becomes 8. A
    // plain read simply takes the highest id plus 1, so 1 when there were no pages.
    if (importing)
        d->m_nNextPageId = std::max(d->m_nNextPageId, m_context.m_nHighestPageId + 1);
    else
        d->m_nNextPageId = m_context.m_nHighestPageId + 1;
    // This counter is global and not the document's, so it is only ever raised, even by a plain
    // read; objects elsewhere may hold higher ids.
    g_nNextObjectId = std::max(g_nNextObjectId, m_context.m_nHighestObjectId + 1);
    return true;
}

// ---- Pages ----

bool CDV_VrimJurnV2::ReadPages2(CDV_VrimDocument* d, const CDV_XmlNode& node)
{
    const bool importing = (m_context.m_nReadFlags & kVrimJurnReadMerge) != 0;
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "page")
            return;
        auto* page = new CDV_VrimPage(d);
        // Until AddPage the page belongs to this function, so a failed one is deleted here. The
        // remaining pages are still read, and the method returns true in any case.
        if (!ReadPage2(page, child)) {
            delete page;
            return;
        }
        if (importing) {
            // The name buffer can be null, which std::string must not be given; an unnamed page is
            // then called by the suffix alone.
            const std::string named = std::string(page->m_strName.GetBuffer() ? page->m_strName.GetBuffer() : "") +
                                      m_strImportSuffix;
            page->SetName(named.c_str());
            // Tested before AddPage, so the page cannot clash with itself. As pages are added one
            // by one, a clash with an earlier page of the same file is caught too.
            if (d->FindPageById(page->GetId()))
                page->SetId(d->TakeNextPageId(true));
        }
        page->UpdateRoot();
        d->AddPage(page);
        // Moves on with every page, so the last one read ends up as the current page.
        d->SetCurrentPageIndex(d->GetPageCount() - 1);
    });
    return true;
}

bool CDV_VrimJurnV2::ReadPage2(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    return ReadPageCommon(page, node);
}

// Builds groups whose elements name their members by id. The members must already be on the page,
// since they are looked up there and moved, not created.
bool CDV_VrimJurnV2::ReadPageGroups(CDV_VrimPage* page, const CDV_XmlNode& node)
{
    CDV_VrimObject* root = page->GetRoot();
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        if (name != "group" || !root)
            return;
        std::vector<int64_t> ids;
        CDV_VrimObject* group = ReadReferenceGroup(ids, child);
        for (int64_t id : ids) {
            CDV_VrimObject* member = page->FindObjectById(id);
            // Unknown ids are passed over. The group itself, one of its ancestors or the root must
            // not go under the group, as the tree would then contain a loop.
            if (!member || member == group || member->IsAncestorOf(group) || member == root)
                continue;
            // The member leaves its old parent first, so that it never hangs in two places. If the
            // group refuses it, it goes to the root and stays on the page.
            member->RemoveFromParent();
            if (!group->AddChild(member))
                root->AddChild(member);
        }
        if (!root->AddChild(group))
            DeleteReadObject(group);
    });
    return true;
}

// Shapes are read in full here, while the groups only add their members' ids to the list;
// resolving those is left to the caller, who also receives the folder. Elements of other names add
// nothing.
CDV_VrimObject* CDV_VrimJurnV2::ReadFolderObjects(std::vector<int64_t>& ids, const CDV_XmlNode& node)
{
    auto* folder = new CDV_VrimObjectGroupFolder();
    ForEachChildElement(node, [&](const std::string& name, const CDV_XmlNode& child) {
        CDV_VrimObject* made = nullptr;
        if (name == "group") {
            made = ReadReferenceGroup(ids, child);
        } else if (name == "group_path") {
            made = ReadPathGroupRefs(ids, child);
        } else if (name == "shape" || name == "shape_svg") {
            made = new CDV_VrimObjectShape();
            ReadObject(made, child);
        }
        // A child the folder refuses has no owner, so it is deleted here.
        if (made && !folder->AddChild(made))
            DeleteReadObject(made);
    });
    return folder;
}

// ---- Objects as layers ----

void CDV_VrimJurnV2::WriteObject(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    // Version 2 writes objects, object groups, groups and plain shapes through this one function.
    // The last argument carries the entry point's choice: 0 here, 1 from WriteObjectGroup, and 2
    // from both WriteGroup and WritePlainShape.
    WriteLayerObject(object, writer, 0);
}

void CDV_VrimJurnV2::WriteObjectGroup(CDV_VrimObject* object, CDV_XmlWriter& writer)
{
    WriteLayerObject(object, writer, 1);
}

void CDV_VrimJurnV2::WriteGroup(CDV_VrimObject* group, CDV_XmlWriter& writer)
{
    WriteLayerObject(group, writer, 2);
}

void CDV_VrimJurnV2::WritePlainShape(CDV_VrimObject* shape, CDV_XmlWriter& writer)
{
    // Passes the same 2 as WriteGroup, so WriteLayerObject can tell a shape from a group only by
    // the object itself.
    WriteLayerObject(shape, writer, 2);
}
