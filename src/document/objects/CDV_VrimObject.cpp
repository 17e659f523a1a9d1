// The object base class: construction and destruction, ids and names, the data-source binding,
// attributes handed down to the subtree, the extension object and the cut material preset, and
// the small operations of the base class.
#include "document/objects/CDV_VrimObject.h"

#include <algorithm>

#include "document/CDV_VrimCutMaterialPreset.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPen.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_PathCommands.h"

namespace {

// Takes the pointer by reference, so the caller's own variable becomes null; a second release then
// deletes null, which does nothing.
template <class T>
void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

using IdListSlot = CDV_VrimValueSlot<std::vector<uint32_t>, CDV_VrimObject::EmptyIdList>;

// With {4, 7} held, a unique 7 changes nothing and a unique 9 gives {4, 7, 9}, while a 9 that is
// not unique throws the others away and gives {9}.
void AddId(IdListSlot& slot, uint32_t id, bool unique)
{
    if (id == 0)
        return;
    // The search reads through a const view instead of Edit, so looking up an id that is already
    // held asks for no editable list.
    const std::vector<uint32_t>& held = slot;
    if (unique) {
        if (std::find(held.begin(), held.end(), id) == held.end())
            slot.Edit().push_back(id);
    } else {
        std::vector<uint32_t>& list = slot.Edit();
        list.clear();
        list.push_back(id);
    }
}

void RemoveId(IdListSlot& slot, uint32_t id)
{
    if (id == 0)
        return;
    const std::vector<uint32_t>& held = slot;
    auto it = std::find(held.begin(), held.end(), id);
    if (it != held.end()) {
        std::vector<uint32_t>& list = slot.Edit();
        // The iterator came from the read view, so its position is carried over as an offset into
        // the editable list: 7 in {4, 7, 9} is erased at offset 1.
        list.erase(list.begin() + (it - held.begin()));
    }
}

// {7, 3} merged with {3, 5} becomes {3, 5, 7}: the order in which ids were added is lost. An empty
// other list returns early, so the held list is then not sorted either.
void MergeIds(IdListSlot& slot, const std::vector<uint32_t>& other)
{
    if (other.empty())
        return;
    std::vector<uint32_t>& list = slot.Edit();
    list.insert(list.end(), other.begin(), other.end());
    // Sorting has to come first, because std::unique drops only equal neighbours.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and destruction

const CDV_Path& CDV_VrimObject::EmptySourcePath::Value()
{
    // Built on the first call, so it can be used whatever the order in which other statics are set
    // up; callers share this one instance by reference.
    static const CDV_Path empty;
    return empty;
}

const std::vector<uint32_t>& CDV_VrimObject::EmptyIdList::Value()
{
    static const std::vector<uint32_t> empty;
    return empty;
}

// The record Rare() answers for an object without its own. SetRare also compares against it, so
// the initialisers in the struct decide both what such an object reads and which values can be
// stored without making a record.
const CDV_VrimObjectRareFields& CDV_VrimObject::DefaultRareFields()
{
    static const CDV_VrimObjectRareFields defaults;
    return defaults;
}

// A new record starts with the defaults, so making it changes no value that Rare() reports. A
// reference taken from Rare() before that first call still points at the shared defaults and does
// not see the edit.
CDV_VrimObjectRareFields& CDV_VrimObject::EditRare()
{
    if (!m_pRare)
        m_pRare = std::make_unique<CDV_VrimObjectRareFields>();
    return *m_pRare;
}

// The defaults are read from the globals as they stand now, so changing a global later affects
// only objects made afterwards. The kind stays 0 here.
CDV_VrimObject::CDV_VrimObject() : m_pathList(this)
{
    m_mtxTransform.SetIdentity();
    m_clrFill = g_clrDefaultObject;
    m_clrStroke = g_clrDefaultObject;
    m_bKeepAspectRatio = g_bDefaultKeepAspect;
    m_dShadowSize = g_dDefaultShadowSize;
    // The counter is read, then raised: at 41 this object gets 41 and the next one 42.
    m_nId = g_nNextObjectId++;
}

// The links from outside are cut first, then the owned parts are released, and the children are
// let go last. A child whose parent pointer already names another object keeps that parent.
CDV_VrimObject::~CDV_VrimObject()
{
    // A batch of bounds refreshes that listed this container forgets it.
    CDV_VrimParentBoundsBatch::Forget(this);
    // An object deleted while its parent still lists it leaves no dangling entry behind.
    if (m_pParent) {
        // Removes every entry equal to this object, not just the first. The parent's cached
        // rectangles are not recomputed here.
        std::vector<CDV_VrimObject*>& siblings = m_pParent->m_vecChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The parent holds its clipping child as a plain pointer outside the child list, so it has
        // to be cleared separately or it would point at freed memory.
        if (m_pParent->Rare().m_pClippingChild == this)
            m_pParent->SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
        m_pParent = nullptr;
    }
    // Derived parts are already destroyed at this point, so only the base version can run; a
    // derived class has to release its own content in its own destructor.
    CDV_VrimObject::ReleaseContent();
    m_nKind = 0;
    // The extension is deleted here and not in ReleaseContent, so it survives when a living
    // object's content is released.
    DeleteRare(&CDV_VrimObjectRareFields::m_pExtension);
    ReleasePreviewBitmap();
    // The dash object belongs to the object although its content is kept by ReleaseContent.
    DeleteRare(&CDV_VrimObjectRareFields::m_pDash);
    // Drops only this object's share; the tool record lives on while other objects still hold it.
    SetToolDataOverride(nullptr);
    if (m_mapCopies) {
        for (auto& entry : *m_mapCopies)
            delete entry.second;
        m_mapCopies.reset();
    }
    // Children that are still listed stay alive (containers delete theirs first) but lose
    // their parent.
    for (CDV_VrimObject* child : m_vecChildren)
        if (child && child->m_pParent == this)
            child->m_pParent = nullptr;
    m_vecChildren.clear();
}

int CDV_VrimObject::GetAuxValue()
{
    return 0;
}

// Empties the object but leaves names, colours, stroke values, the extension and the children in
// place. DeleteRare nulls each pointer it frees, so a second call finds nothing left to delete.
void CDV_VrimObject::ReleaseContent()
{
    m_vecIdListA.Reset();
    m_vecIdListB.Reset();
    m_pathList.Clear();
    DeleteRare(&CDV_VrimObjectRareFields::m_pCutMaterialPreset);
    DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
    DeleteRare(&CDV_VrimObjectRareFields::m_pPathObject);
    DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject);
    DeleteRare(&CDV_VrimObjectRareFields::m_pRhinestoneSettings);
    DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeObject);
    DeleteRare(&CDV_VrimObjectRareFields::m_pLatticeSettings);
    DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillObject);
    DeleteRare(&CDV_VrimObjectRareFields::m_pLineFillSettings);
    DeleteRare(&CDV_VrimObjectRareFields::m_pPierceObject);
    DeleteRare(&CDV_VrimObjectRareFields::m_pPierceSettings);
    DeleteRare(&CDV_VrimObjectRareFields::m_pPatternFill);
    DeleteRare(&CDV_VrimObjectRareFields::m_pStrokePen);
    // The gradient is a direct member and not part of the rare record, so DeleteRare cannot reach
    // it.
    DeleteAndClear(m_pGradient);
    m_bKeepSubpathTypes = 0;
    m_bSelected = 0;
    m_mtxTransform.SetIdentity();
    // The clipping child is not owned, so the link is cleared without deleting the object.
    SetRare(&CDV_VrimObjectRareFields::m_pClippingChild, nullptr);
}

// Each level adds to the counter: with two ancestors using this version, one call raises it by 3.
// Compare the counter for inequality; it does not tell how many edits took place.
void CDV_VrimObject::Invalidate()
{
    ++g_nChangeCount;
    m_bPreviewDirty = 1;
    if (m_pParent)
        m_pParent->Invalidate();
}

void CDV_VrimObject::ClearPaths()
{
    m_pathList.Clear();
    m_rcBounds = CDV_Box2d();
    m_rcControlBounds = CDV_Box2d();
    m_rcBoundsWithStroke = CDV_Box2d();
    // The outline has to go with the paths, otherwise GetPathList with flag 4 would keep answering
    // the old outline for styles 1 and 3.
    DeleteRare(&CDV_VrimObjectRareFields::m_pStyleOutline);
}

// ---------------------------------------------------------------------------------------------
// Names and id lists

bool CDV_VrimObject::SetName(const char* name)
{
    return m_strName.Assign(name);
}

bool CDV_VrimObject::SetSourceName(const char* name)
{
    return m_strSourceName.Assign(name);
}

// Looks at the own list first, then depth first through the children, and stops at the first hit.
// Like the other subtree walks here, it dereferences each child unchecked, so the child list must
// hold no null.
bool CDV_VrimObject::HasIdListA()
{
    if (!m_vecIdListA->empty())
        return true;
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasIdListA())
            return true;
    return false;
}

bool CDV_VrimObject::HasIdListB()
{
    if (!m_vecIdListB->empty())
        return true;
    for (CDV_VrimObject* child : m_vecChildren)
        if (child->HasIdListB())
            return true;
    return false;
}

void CDV_VrimObject::AddIdA(uint32_t id, bool unique)
{
    AddId(m_vecIdListA, id, unique);
}

void CDV_VrimObject::AddIdB(uint32_t id, bool unique)
{
    AddId(m_vecIdListB, id, unique);
}

void CDV_VrimObject::RemoveIdA(uint32_t id)
{
    RemoveId(m_vecIdListA, id);
}

void CDV_VrimObject::RemoveIdB(uint32_t id)
{
    RemoveId(m_vecIdListB, id);
}

// Duplicates are kept and earlier content of the output stays: a parent with {1} and children with
// {2} and {2, 3} appends 2, 2, 3, 1.
void CDV_VrimObject::CollectIdsA(std::vector<uint32_t>& out, bool recursive)
{
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            child->CollectIdsA(out, true);
    out.insert(out.end(), m_vecIdListA->begin(), m_vecIdListA->end());
}

void CDV_VrimObject::CollectIdsB(std::vector<uint32_t>& out, bool recursive)
{
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            child->CollectIdsB(out, true);
    out.insert(out.end(), m_vecIdListB->begin(), m_vecIdListB->end());
}

void CDV_VrimObject::MergeIdListA(const CDV_VrimObject* other)
{
    if (other)
        MergeIds(m_vecIdListA, other->m_vecIdListA);
}

void CDV_VrimObject::MergeIdListB(const CDV_VrimObject* other)
{
    if (other)
        MergeIds(m_vecIdListB, other->m_vecIdListB);
}

// The base object reports no font of its own and only passes the collector down; without recursive
// the call does nothing.
void CDV_VrimObject::CollectFonts(CDV_VrimFontCollector* collector, bool recursive)
{
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            child->CollectFonts(collector, true);
}

int64_t CDV_VrimObject::CountSubpaths(bool recursive)
{
    // All flag bits are set, but GetPathList answers a single list, so an object with both a
    // rhinestone and a pierce object counts the rhinestone paths alone. The null test covers
    // overrides, since the base version always gives a list.
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    int64_t n = list ? list->GetSubpathCount() : 0;
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            n += child->CountSubpaths(true);
    return n;
}

int64_t CDV_VrimObject::CountPoints(bool recursive)
{
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    int64_t n = list ? list->GetTotalPointCount() : 0;
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            n += child->CountPoints(true);
    return n;
}

int64_t CDV_VrimObject::CountNodes(bool recursive)
{
    const CDV_VrimPathList* list = GetPathList(0xFFFF);
    int64_t n = list ? list->GetNodeCount() : 0;
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            n += child->CountNodes(true);
    return n;
}

// ---------------------------------------------------------------------------------------------
// Data-source binding

CDV_VrimTemplateDataSource* CDV_VrimObject::GetDataSourceAndUse(uint8_t* pUse)
{
    if (pUse)
        *pUse = Rare().m_bDataSourceUse;
    return Rare().m_pDataSource;
}

int CDV_VrimObject::GetDataSource(CDV_VrimTemplateDataSource*& out)
{
    out = Rare().m_pDataSource;
    return 0;
}

bool CDV_VrimObject::SetDataSource(CDV_VrimTemplateDataSource* source)
{
    // Writes through EditRare, so even storing null makes the record, unlike SetRare. The source
    // is not owned and must outlive the binding.
    EditRare().m_pDataSource = source;
    return true;
}

int CDV_VrimObject::GetDataSourceUse(uint8_t& out)
{
    out = Rare().m_bDataSourceUse;
    return 0;
}

void CDV_VrimObject::SetDataSourceUse(uint8_t use)
{
    EditRare().m_bDataSourceUse = use;
}

int CDV_VrimObject::GetDataSourceUseSize(uint8_t& out)
{
    out = Rare().m_bDataSourceUseSize;
    return 0;
}

void CDV_VrimObject::SetDataSourceUseSize(uint8_t use)
{
    EditRare().m_bDataSourceUseSize = use;
}

int CDV_VrimObject::GetDataSourceWidthType(int& out)
{
    out = Rare().m_nDataSourceWidthType;
    return 0;
}

bool CDV_VrimObject::SetDataSourceWidthType(int rule)
{
    EditRare().m_nDataSourceWidthType = rule;
    // The rule is stored before the width is taken. If the object measures 0 wide,
    // SetDataSourceWidth refuses it and the earlier limit stays (3.0 by default), yet the answer
    // is still true.
    if (rule == 1) {
        double w = 0.0, h = 0.0;
        GetSize(&w, &h);
        SetDataSourceWidth(w);
    }
    return true;
}

int CDV_VrimObject::GetDataSourceWidth(double& out)
{
    out = Rare().m_dDataSourceWidth;
    return 0;
}

bool CDV_VrimObject::SetDataSourceWidth(double width)
{
    // Written as a negated comparison so that NaN is refused as well; width <= 0.0 would let it
    // through.
    if (!(width > 0.0))
        return false;
    EditRare().m_dDataSourceWidth = width;
    return true;
}

int CDV_VrimObject::GetDataSourceHeightType(int& out)
{
    out = Rare().m_nDataSourceHeightType;
    return 0;
}

bool CDV_VrimObject::SetDataSourceHeightType(int rule)
{
    EditRare().m_nDataSourceHeightType = rule;
    if (rule == 1) {
        double w = 0.0, h = 0.0;
        GetSize(&w, &h);
        SetDataSourceHeight(h);
    }
    return true;
}

int CDV_VrimObject::GetDataSourceHeight(double& out)
{
    out = Rare().m_dDataSourceHeight;
    return 0;
}

bool CDV_VrimObject::SetDataSourceHeight(double height)
{
    if (!(height > 0.0))
        return false;
    EditRare().m_dDataSourceHeight = height;
    return true;
}

// The base class has no wrapping: it answers 0 whatever the rare record holds, and the setter
// ignores its argument.
int CDV_VrimObject::GetDataSourceWrapText(uint8_t& out)
{
    out = 0;
    return 0;
}

void CDV_VrimObject::SetDataSourceWrapText(uint8_t /*wrap*/) {}

void CDV_VrimObject::ApplySourceNameMap(const CDV_VrimSourceNameMap& map)
{
    for (CDV_VrimObject* child : m_vecChildren)
        child->ApplySourceNameMap(map);
}

// ---------------------------------------------------------------------------------------------
// Attributes handed down to the subtree

void CDV_VrimObject::SetLayerColorRecursive(const CDV_Color& color)
{
    // Only a real change is counted, but the walk goes on even when this object already has the
    // colour, because its children may have another one.
    if (m_clrLayer != color) {
        m_clrLayer = color;
        ++g_nChangeCount;
    }
    if (IsFolderKind())
        return;
    for (CDV_VrimObject* child : m_vecChildren)
        child->SetLayerColorRecursive(color);
}

void CDV_VrimObject::SetMarkRecursive(bool expanded, bool recursive)
{
    // A text is never marked expanded itself, though its children still receive the value as
    // passed.
    m_bExpanded = (expanded && !IsText()) ? 1 : 0;
    if (recursive)
        for (CDV_VrimObject* child : m_vecChildren)
            child->SetMarkRecursive(expanded, true);
}

// Each object keeps its own page pointer, so a subtree that changes page needs this whole walk;
// null clears the pointer throughout.
void CDV_VrimObject::SetPageRecursive(CDV_VrimPage* page)
{
    m_pPage = page;
    for (CDV_VrimObject* child : m_vecChildren)
        child->SetPageRecursive(page);
}

void CDV_VrimObject::ReleaseExtensionRecursive()
{
    DeleteRare(&CDV_VrimObjectRareFields::m_pExtension);
    for (CDV_VrimObject* child : m_vecChildren)
        child->ReleaseExtensionRecursive();
}

CDV_VrimObjectExtension* CDV_VrimObject::GetExtension()
{
    return Rare().m_pExtension;
}

void CDV_VrimObject::SetExtension(CDV_VrimObjectExtension* extension)
{
    // Without this test, passing the extension already attached would delete it and then store the
    // pointer to freed memory.
    if (extension == Rare().m_pExtension)
        return;
    delete Rare().m_pExtension;
    SetRare(&CDV_VrimObjectRareFields::m_pExtension, extension);
}

void CDV_VrimObject::SetUserValue(int value)
{
    SetRare(&CDV_VrimObjectRareFields::m_nUserValue, value);
}

// ---------------------------------------------------------------------------------------------
// Cut material preset

int CDV_VrimObject::GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record)
{
    if (Rare().m_pCutMaterialPreset) {
        record.CopyFrom(*Rare().m_pCutMaterialPreset);
        return 0;
    }
    // Only the name is emptied; the record's other values stay as the caller passed them, so check
    // for the answer 1 before using them.
    record.m_strName.Empty();
    return 1;
}

CDV_VrimCutMaterialPreset* CDV_VrimObject::GetCutMaterialPreset()
{
    return Rare().m_pCutMaterialPreset;
}

bool CDV_VrimObject::SetCutMaterialPreset(const CDV_VrimCutMaterialPreset* preset)
{
    if (preset) {
        if (!Rare().m_pCutMaterialPreset)
            SetRare(&CDV_VrimObjectRareFields::m_pCutMaterialPreset, new CDV_VrimCutMaterialPreset());
        // The comparison has to precede CopyFrom, after which there would be no difference left to
        // detect. A preset attached for the first time is compared with a newly made one.
        if (*Rare().m_pCutMaterialPreset != *preset)
            Invalidate();
        // Type 0 only turns a draw action (1) into cut (0): an object with action 3 keeps 3. Type
        // 1 forces draw from any other action, and other types leave the action alone. Removing a
        // preset does not restore the earlier action.
        if (preset->m_nType == 0)
            SwitchDrawToCut();
        else if (preset->m_nType == 1)
            SwitchToDraw();
        Rare().m_pCutMaterialPreset->CopyFrom(*preset);
    } else if (Rare().m_pCutMaterialPreset) {
        DeleteRare(&CDV_VrimObjectRareFields::m_pCutMaterialPreset);
        Invalidate();
    }
    return true;
}

void CDV_VrimObject::UpdateCutMaterialPresetRecursive(CDV_VrimObject* context, const CDV_VrimCutMaterialPreset* preset)
{
    if (!context || !preset)
        return;
    // A null child is tolerated, because the nested call returns at once. The equality test picks
    // the objects to update, so the copy matters only for values that this comparison leaves out.
    for (CDV_VrimObject* child : context->m_vecChildren)
        UpdateCutMaterialPresetRecursive(child, preset);
    if (context->Rare().m_pCutMaterialPreset && *context->Rare().m_pCutMaterialPreset == *preset)
        context->Rare().m_pCutMaterialPreset->CopyFrom(*preset);
}

// ---------------------------------------------------------------------------------------------
// Fill and stroke getters, cut action, style and flags of the base class

int CDV_VrimObject::GetFillColor(CDV_Color& out)
{
    out = m_clrFill;
    return 0;
}

int CDV_VrimObject::GetFillType(int& out)
{
    out = m_nFillType;
    return 0;
}

int CDV_VrimObject::GetStrokeColor(CDV_Color& out)
{
    if (m_nStrokeType == 2 && Rare().m_pStrokePen)
        out = Rare().m_pStrokePen->m_clrPen;
    else
        out = m_clrStroke;
    return 0;
}

int CDV_VrimObject::GetStrokeType(int& out)
{
    out = m_nStrokeType;
    return 0;
}

int CDV_VrimObject::GetStrokeWidth(double& out)
{
    out = m_dStrokeWidth;
    return 0;
}

int CDV_VrimObject::GetCutDrawType(int& out)
{
    out = m_nCutDrawType;
    return 0;
}

void CDV_VrimObject::SetCutDrawType(int action)
{
    if (action == 10)
        return;
    if (action != m_nCutDrawType) {
        ++g_nChangeCount;
        m_nCutDrawType = action;
    }
    // Runs even when the own action was already equal, which brings a generated object with a
    // different action back in line. The pierce object is not among those visited.
    ForEachGeneratedFill([&](CDV_VrimObject* fill) { fill->SetCutDrawType(action); });
}

bool CDV_VrimObject::IsPrintCutGroup()
{
    return false;
}

void CDV_VrimObject::SetPrintCutGroup(bool /*value*/) {}

void CDV_VrimObject::SwitchDrawToCut()
{
    if (m_nCutDrawType == 1)
        SetCutDrawType(0);
}

void CDV_VrimObject::SwitchToDraw()
{
    if (m_nCutDrawType != 1)
        SetCutDrawType(1);
}

int CDV_VrimObject::GetStyle(int& out)
{
    out = m_nStyle;
    return 0;
}

bool CDV_VrimObject::IsVisible()
{
    return m_bVisible != 0;
}

void CDV_VrimObject::SetVisible(bool visible)
{
    const uint8_t value = visible ? 1 : 0;
    if (value != m_bVisible) {
        // This return ends the whole call, so the children are not touched either. Hiding is never
        // refused.
        if (visible && !IsVisibleInTree())
            return;
        // Has to be stored before the children are visited: each child being shown checks its
        // ancestors, and would be refused while this container still counted as hidden.
        m_bVisible = value;
        ++g_nChangeCount;
    }
    for (CDV_VrimObject* child : m_vecChildren)
        child->SetVisible(visible);
}

bool CDV_VrimObject::IsVisibleInTree()
{
    // Starts at the parent, so the object's own flag plays no part. Ancestors that are not
    // containers are passed over, whatever their flag.
    for (const CDV_VrimObject* a = m_pParent; a; a = a->m_pParent)
        if (a->IsContainerKind() && a->m_bVisible != 1)
            return false;
    return true;
}

CDV_VrimLineStyle* CDV_VrimObject::GetCustomStroke()
{
    return Rare().m_pCustomStroke;
}

CDV_VrimObject* CDV_VrimObject::GetPatternFillObject()
{
    return Rare().m_pPatternFill;
}

// The first match wins, in the order written and not by bit value: flags 0x12 with a lattice and a
// pierce object give the lattice list. The result belongs to this object or its generated object,
// so do not keep it across a rebuild or release.
CDV_VrimPathList* CDV_VrimObject::GetPathList(int flags)
{
    if ((flags & 0x1) && Rare().m_pRhinestoneObject)
        return &Rare().m_pRhinestoneObject->GetOwnPathList();
    if ((flags & 0x2) && Rare().m_pLatticeObject)
        return &Rare().m_pLatticeObject->GetOwnPathList();
    if ((flags & 0x8) && Rare().m_pLineFillObject)
        return &Rare().m_pLineFillObject->GetOwnPathList();
    if ((flags & 0x10) && Rare().m_pPierceObject)
        return &Rare().m_pPierceObject->GetOwnPathList();
    // For style 2 the outline is skipped even when one exists, and the own list is answered.
    if ((m_nStyle == 1 || m_nStyle == 3) && (flags & 0x4) && Rare().m_pStyleOutline)
        return &Rare().m_pStyleOutline->GetOwnPathList();
    return &m_pathList;
}

// ---------------------------------------------------------------------------------------------
// Small operations that do nothing or answer a constant in the base class

void CDV_VrimObject::ResetUnitFactor()
{
    m_dUnitFactor = 1.0;
}

int CDV_VrimObject::GetAuxFlag()
{
    return 0;
}

// The empty bodies let a caller invoke these hooks on any object without testing its kind; only an
// override gives them an effect.
void CDV_VrimObject::ReservedHookA() {}
void CDV_VrimObject::ReservedHookB() {}
void CDV_VrimObject::ReservedHookC() {}
void CDV_VrimObject::ReservedHookD() {}
void CDV_VrimObject::ReservedHookE() {}
void CDV_VrimObject::ReservedHookF() {}
void CDV_VrimObject::TransformHookA() {}
void CDV_VrimObject::TransformHookB() {}
void CDV_VrimObject::OnGroupResize(double /*sx*/, double /*sy*/) {}
void CDV_VrimObject::ResizeChildren(double /*dx*/, double /*dy*/) {}
void CDV_VrimObject::AccumulateChildBounds(const double /*M*/[9]) {}
void CDV_VrimObject::OnTransformDistributed() {}
void CDV_VrimObject::OnPointTransformed(double /*x*/, double /*y*/) {}

// The base object makes no group copy, so callers have to handle null.
CDV_VrimObject* CDV_VrimObject::MakeGroupCopy()
{
    return nullptr;
}
