// A page of a document: its root and object tree, registration settings, guides and the
// page-level object operations.
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimSnapIndex.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimGuideline.h"
#include "document/internal/objects/CDV_VrimChildRemovalRun.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimParentBoundsBatch.h"

// Read once by the page constructor, so a change reaches pages made afterwards and not those that
// already exist.
bool g_bDefaultShowGuides = true;

// The objects of a page's tree by id, for the lookups of an open CDV_VrimPageIdLookup.
struct CDV_VrimPage::IdTable
{
  // The pointers are borrowed from the page's tree; ForgetLookedUp has to take an object's subtree
  // out before the object goes away.
  std::unordered_map<int64_t, CDV_VrimObject*> objects;
  // Objects were taken out: an id the table lacks may still name a later object of the tree.
  bool forgot = false;
};

namespace {

// The layer colours as (red, green, blue).
const uint8_t kLayerColors[kVrimLayerColorCount][3] = {
    {221, 0, 0},     {0, 221, 0},     {0, 0, 221},     {221, 0, 221},   {0, 221, 221},   {221, 221, 0},
    {255, 150, 112}, {180, 217, 140}, {110, 150, 207}, {143, 110, 176}, {237, 133, 181}, {233, 85, 65},
    {126, 190, 51},  {0, 93, 73},     {225, 0, 122},   {185, 163, 136}, {76, 43, 17},
};

// Clone flags of a page copy: the geometry with its transform, and every attribute.
const int kPageCloneGeometry = 1;
const int kPageCloneAllAttributes = 0xFFFF;

// Kinds that RemoveEmptyContainers removes, by flag bit.
bool KindMatchesEmptyFlags(const CDV_VrimObject* object, int flags)
{
  // A kind that no set bit names never matches: flags 5 (0x1 and 0x4) select groups and texts but
  // pass over folders.
  return ((flags & 0x1) && object->m_nKind == kVrimKindGroup) ||
         ((flags & 0x2) && object->m_nKind == kVrimKindFolder) || ((flags & 0x4) && object->m_nKind == kVrimKindText);
}

// The first childless object below the container (depth first, children before their parent)
// whose kind the flags select.
CDV_VrimObject* FindEmptyMatch(CDV_VrimObject* container, int flags)
{
  // The container passed in is not tested itself. A child that still has children is only
  // searched, even when all it holds is one empty group; it can match once its own list has run
  // empty.
  for (CDV_VrimObject* child : container->m_vecChildren)
  {
    if (!child->m_vecChildren.empty())
    {
      if (CDV_VrimObject* found = FindEmptyMatch(child, flags))
        return found;
      continue;
    }
    if (KindMatchesEmptyFlags(child, flags))
      return child;
  }
  return nullptr;
}

// Numbers the subtree in pre-order. `next` is shared by the whole walk, so a parent's number is
// lower than those of its descendants: a root gets 1, its first child 2, that child's two children
// 3 and 4, and the root's second child 5.
void RenumberSubtree(CDV_VrimObject* object, int64_t& next)
{
  object->m_nOrder = next++;
  const std::vector<CDV_VrimObject*>& children = object->m_vecChildren;
  for (size_t i = 0; i < children.size(); ++i)
  {
    VrimFetchAhead(children, i);
    RenumberSubtree(children[i], next);
  }
}

void SortUniqueIds(std::vector<uint32_t>& ids)
{
  // std::unique drops only equal neighbours, so the sort must come first: 7, 3, 7 becomes 3, 7, 7
  // and then 3, 7.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// Every object below `object` through the child lists into `held`; a subtree already there was
// walked before.
void CollectHeld(const CDV_VrimObject* object, std::unordered_set<const CDV_VrimObject*>& held)
{
  for (const CDV_VrimObject* child : object->m_vecChildren)
    if (held.insert(child).second)
      CollectHeld(child, held);
}

// Drops the objects that lie below another object of the list (as IsAncestorOf tells, through
// the parent links or the child lists), so that deleting the list never touches an object twice;
// the others stay, each once, in their order.
void KeepOutermost(std::vector<CDV_VrimObject*>& objects)
{
  const std::unordered_set<const CDV_VrimObject*> listed(objects.begin(), objects.end());
  std::unordered_set<const CDV_VrimObject*> held;
  // A listed object already in `held` needs no walk of its own, because its subtree was collected
  // together with the one above it.
  for (const CDV_VrimObject* o : listed)
    if (o && !held.count(o))
      CollectHeld(o, held);
  std::unordered_set<const CDV_VrimObject*> seen;
  std::vector<CDV_VrimObject*> kept;
  for (CDV_VrimObject* o : objects)
  {
    // Null entries and repeats go here. With B lying below A, the list A, B, A comes out as A
    // alone.
    if (!o || !seen.insert(o).second)
      continue;
    bool inner = held.count(o) != 0;
    for (const CDV_VrimObject* a = o->GetParent(); a && !inner; a = a->GetParent())
      inner = a != o && listed.count(a) != 0;
    if (!inner)
      kept.push_back(o);
  }
  objects.swap(kept);
}

}  // namespace

CDV_Color GetLayerColor(int64_t index)
{
  // In C++ the remainder keeps the sign of the dividend, so the count is added and the remainder
  // taken again. For a count of 17, index -1 gives (-1 + 17) % 17 = 16, the last colour, and index
  // 17 gives 0.
  const int64_t i = ((index % kVrimLayerColorCount) + kVrimLayerColorCount) % kVrimLayerColorCount;
  const uint8_t* c = kLayerColors[i];
  CDV_Color color;
  // Red goes into the lowest byte and blue into the third: (255, 150, 112) packs to 0x7096FF.
  color.SetFromRgbValue(static_cast<uint32_t>(c[0]) | (static_cast<uint32_t>(c[1]) << 8) |
                        (static_cast<uint32_t>(c[2]) << 16));
  return color;
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

CDV_VrimPage::CDV_VrimPage(CDV_VrimDocument* document) : m_pDocument(document)
{
  m_tiles.Init();
  m_bShowGuides = g_bDefaultShowGuides;
  m_clrPage.SetFromRgbValue(0xFFFFFF);
  if (m_pDocument)
    m_nId = m_pDocument->TakeNextPageId(true);
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (hooks.newSelection)
    m_pSelection = hooks.newSelection(this);
  // For a page with a document this also fetches its name and colour, so the white set above lasts
  // only for a page without one. The name is made before the document's name counter goes up
  // below.
  ResetContent();
  if (m_pDocument)
    ++m_pDocument->m_nPageNameCounter;
  m_pGuidelines = new CDV_VrimGuideSettings();
}

CDV_VrimPage::~CDV_VrimPage()
{
  // The order matters: the selection is emptied while the objects it refers to still exist, and is
  // itself deleted only after the object tree. The owned pointers are set to null right after
  // their delete, so that a later step that reads them finds null and not a freed object.
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (m_pSelection && hooks.deselectAll)
    hooks.deselectAll(m_pSelection);
  delete m_pRoot;
  m_pRoot = nullptr;
  delete m_pCanvas;
  m_pCanvas = nullptr;
  delete m_pScanAttachment;
  m_pScanAttachment = nullptr;
  DeleteAuxObjects();
  delete m_pToolAttachment;
  m_pToolAttachment = nullptr;
  ClearItems(false);
  if (m_pSelection && hooks.deleteSelection)
    hooks.deleteSelection(m_pSelection);
  m_pSelection = nullptr;
  delete m_pGuidelines;
  m_pGuidelines = nullptr;
}

// Gives the page an empty root and zeroed registration settings. A page with a document also draws
// a new name and colour from it on each call; without a document both stay as they are.
void CDV_VrimPage::ResetContent()
{
  delete m_pRoot;
  m_pRoot = new CDV_VrimObjectRoot();
  m_pRoot->SetPageRecursive(this);
  m_nRegMarkType = 0;
  m_ptRegTL = m_ptRegTR = m_ptRegBR = m_ptRegBL = CDV_Point();
  for (double& v : m_rcReg)
    v = 0.0;
  m_bRegUseSegX = m_bRegUseSegY = false;
  m_dRegSegX = m_dRegSegY = 0.0;
  m_bRegUseBarcode = false;
  m_nRegJobNumber = 0;
  m_strRegBarcodeText = "";
  if (m_pDocument)
  {
    m_pDocument->MakePageName(m_strName, false);
    m_clrPage.SetFromRgbValue(m_pDocument->TakeNextPageColor(true));
  }
  DeleteAuxObjects();
}

void CDV_VrimPage::DeleteAuxObjects()
{
  for (CDV_VrimPageItem* item : m_vecAuxObjects)
    delete item;
  m_vecAuxObjects.clear();
}

void CDV_VrimPage::AddItem(CDV_VrimPageItem* item, int kind)
{
  // A null item, or a kind other than 0, 1 or 2, is ignored without a report; an item refused this
  // way is not stored and stays with the caller.
  if (!item)
    return;
  switch (kind)
  {
    case 0: m_vecItemsKind0.push_back(item); break;
    case 1: m_vecItemsKind1.push_back(item); break;
    case 2: m_vecItemsKind2.push_back(item); break;
    default: break;
  }
}

// With `destroy` false only the pointers are dropped and the items live on, as when the destructor
// calls it. Pass true only when no one else still uses or deletes the items.
void CDV_VrimPage::ClearItems(bool destroy)
{
  for (std::vector<CDV_VrimPageItem*>* list : {&m_vecItemsKind0, &m_vecItemsKind2, &m_vecItemsKind1})
  {
    if (destroy)
      for (CDV_VrimPageItem* item : *list)
        delete item;
    list->clear();
  }
}

// Copies the objects of the source onto a new page of the same document. Registration marks,
// canvas, attachments and guides are not carried over; they start as on any new page. The result
// is not entered in the document's page list here, so the caller has to place it or delete it.
CDV_VrimPage* CDV_VrimPage::Duplicate(CDV_VrimPage* source)
{
  if (!source)
    return nullptr;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // Checked before the page is made, because constructing one already takes an id and a name from
  // the document. An empty source needs no hook, as the loop below then has nothing to clone.
  if (!hooks.cloneObject && !source->IsEmpty())
    return nullptr;
  CDV_VrimPage* page = new CDV_VrimPage(source->m_pDocument);
  for (CDV_VrimObject* object : source->m_pRoot->m_vecChildren)
    if (CDV_VrimObject* copy = hooks.cloneObject(object, kPageCloneGeometry, kPageCloneAllAttributes))
      page->m_pRoot->AddChild(copy);
  page->m_pRoot->ReapplyTransform(0);
  return page;
}

// Returns -1 without a document and also for a page that is not in its document's list, such as a
// fresh duplicate that has not been inserted yet.
int64_t CDV_VrimPage::GetIndex() const
{
  if (!m_pDocument)
    return -1;
  const std::vector<CDV_VrimPage*>& pages = m_pDocument->m_vecPages;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == this)
      return static_cast<int64_t>(i);
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Plain setters

void CDV_VrimPage::SetRegMarkRect(double left, double top, double right, double bottom)
{
  m_rcReg[0] = left;
  m_rcReg[1] = top;
  m_rcReg[2] = right;
  m_rcReg[3] = bottom;
}

void CDV_VrimPage::SetCanvas(CDV_VrimObject* canvas)
{
  // The page owns its canvas, so a replaced one is deleted, and null just removes it. Without this
  // test, setting the same canvas again would delete it and keep the dead pointer. The two
  // attachment setters below follow the same rule.
  if (canvas == m_pCanvas)
    return;
  delete m_pCanvas;
  m_pCanvas = canvas;
}

void CDV_VrimPage::SetScanAttachment(CDV_VrimPageItem* item)
{
  if (item == m_pScanAttachment)
    return;
  delete m_pScanAttachment;
  m_pScanAttachment = item;
}

void CDV_VrimPage::SetToolAttachment(CDV_VrimPageItem* item)
{
  if (item == m_pToolAttachment)
    return;
  delete m_pToolAttachment;
  m_pToolAttachment = item;
}

void CDV_VrimPage::SetName(const char* name)
{
  // Setting the name or the colour that the page already has leaves the change count alone, so it
  // does not mark the design as changed.
  if (m_strName.IsEqualCString(name, 1))
    return;
  m_strName.Assign(name);
  ++g_nChangeCount;
}

void CDV_VrimPage::SetColor(const CDV_Color& color)
{
  if (m_clrPage == color)
    return;
  m_clrPage = color;
  ++g_nChangeCount;
}

void CDV_VrimPage::GetRegPointBounds(CDV_Box2d& out) const
{
  // Each side is taken from the two corners that form it: with TL.x = 2 and BL.x = 1.5, minX is
  // 1.5. The box is well formed only while the left corners have the smaller x and the top corners
  // the smaller y; corners in another order are not sorted out here.
  out.minX = std::min(m_ptRegTL.x, m_ptRegBL.x);
  out.minY = std::min(m_ptRegTL.y, m_ptRegTR.y);
  out.maxX = std::max(m_ptRegTR.x, m_ptRegBR.x);
  out.maxY = std::max(m_ptRegBL.y, m_ptRegBR.y);
}

CDV_Color CDV_VrimPage::TakeNextLayerColor()
{
  const CDV_Color color = GetLayerColor(m_nLayerColorIndex);
  // The index wraps at the end of the table, so with 17 colours index 16 is followed by 0 and the
  // colours repeat.
  m_nLayerColorIndex = (m_nLayerColorIndex + 1) % kVrimLayerColorCount;
  return color;
}

// ---------------------------------------------------------------------------------------------
// Root forwarders

void CDV_VrimPage::CollectCuttable(std::vector<CDV_VrimObject*>& out)
{
  m_pRoot->CollectCuttable(out);
}

void CDV_VrimPage::CollectPrintable(std::vector<CDV_VrimObject*>& out)
{
  m_pRoot->CollectPrintable(out);
}

void CDV_VrimPage::CollectVisibleImages(std::vector<CDV_VrimObject*>& out)
{
  m_pRoot->CollectVisibleImages(out);
}

void CDV_VrimPage::SetVisibleAll(bool visible)
{
  m_pRoot->SetVisible(visible);
}

void CDV_VrimPage::SetLockedAll(bool locked)
{
  m_pRoot->SetLocked(locked);
}

void CDV_VrimPage::ToggleVisibleAll()
{
  m_pRoot->ToggleVisible();
  // Unlike SetVisibleAll and SetLockedAll, the two toggles also empty the page's selection
  // themselves.
  DeselectAll();
}

void CDV_VrimPage::ToggleLockedAll()
{
  m_pRoot->ToggleLocked();
  DeselectAll();
}

void CDV_VrimPage::SetExpandedAll(bool expanded)
{
  m_pRoot->SetMarkRecursive(expanded, true);
}

void CDV_VrimPage::UpdateRoot()
{
  m_pRoot->ReapplyTransform(0);
}

void CDV_VrimPage::CollectFontsOfPage(CDV_VrimFontCollector* collector)
{
  m_pRoot->CollectFonts(collector, true);
}

void CDV_VrimPage::ApplySourceNameMapOfPage(const CDV_VrimSourceNameMap& map)
{
  m_pRoot->ApplySourceNameMap(map);
}

void CDV_VrimPage::CollectIdsA(std::vector<uint32_t>& out)
{
  m_pRoot->CollectIdsA(out, true);
  // The caller gets ascending ids, each one once, however many objects share it.
  SortUniqueIds(out);
}

void CDV_VrimPage::CollectIdsB(std::vector<uint32_t>& out)
{
  m_pRoot->CollectIdsB(out, true);
  SortUniqueIds(out);
}

void CDV_VrimPage::UpdateCutMaterialPresets(const void* /*presetList*/, const CDV_VrimCutMaterialPreset* preset)
{
  CDV_VrimObject::UpdateCutMaterialPresetRecursive(m_pRoot, preset);
}

// ---------------------------------------------------------------------------------------------
// Queries

bool CDV_VrimPage::IsEmpty() const
{
  // Only direct children of the root count, so a page holding a single empty folder is not empty.
  return !m_pRoot || m_pRoot->m_vecChildren.empty();
}

namespace {

// Every object below `object` in pre-order, the first one of each id kept (as the walk of
// FindDescendantById meets them).
void AddToIdTable(std::unordered_map<int64_t, CDV_VrimObject*>& table, const CDV_VrimObject* object)
{
  for (CDV_VrimObject* child : object->m_vecChildren)
  {
    table.try_emplace(child->m_nId, child);
    AddToIdTable(table, child);
  }
}

}  // namespace

// Finds an object in one of two ways. With no CDV_VrimPageIdLookup open, each call walks the tree.
// Inside such a scope, the first call that gets past the root builds a table from the tree as it
// stands then, and later calls read that table. This pays off for many lookups in a row.
CDV_VrimObject* CDV_VrimPage::FindObjectById(int64_t id) const
{
  if (!m_pRoot)
    return nullptr;
  // The root is compared on its own, because the table is filled from its children downwards and
  // does not hold it.
  if (m_pRoot->m_nId == id)
    return m_pRoot;
  if (m_nIdLookupScopes == 0)
  {
    // The walk reads the containers' lists as they stand.
    CDV_VrimChildRemovalRun::SettleAll();
    return m_pRoot->FindDescendantById(id);
  }
  if (!m_pIdTable)
  {
    m_pIdTable = std::make_unique<IdTable>();
    AddToIdTable(m_pIdTable->objects, m_pRoot);
  }
  const auto it = m_pIdTable->objects.find(id);
  if (it != m_pIdTable->objects.end())
    return it->second;
  // A complete table answers a missing id at once. After a removal the walk is needed: if two
  // objects carry id 7, the table held only the first, and once that one is forgotten the walk can
  // still find the second.
  if (!m_pIdTable->forgot)
    return nullptr;
  CDV_VrimChildRemovalRun::SettleAll();
  return m_pRoot->FindDescendantById(id);
}

namespace {

void ForgetSubtree(std::unordered_map<int64_t, CDV_VrimObject*>& table, const CDV_VrimObject* object)
{
  const auto it = table.find(object->m_nId);
  // The pointer is compared as well as the id: when the entry names another object with the same
  // id, that object was not taken out and its entry must stay.
  if (it != table.end() && it->second == object)
    table.erase(it);
  for (const CDV_VrimObject* child : object->m_vecChildren)
    ForgetSubtree(table, child);
}

}  // namespace

// Call it while the object and its children are still alive, since it reads their ids and child
// lists. Without a table there is nothing to forget, because the next table is built from the tree
// of that moment.
void CDV_VrimPage::ForgetLookedUp(const CDV_VrimObject* object)
{
  if (!m_pIdTable || !object)
    return;
  ForgetSubtree(m_pIdTable->objects, object);
  m_pIdTable->forgot = true;
}

// Scopes may nest on one page: each adds one to the counter, and the table is dropped when the
// last one closes. The page has to outlive the scope, whose destructor writes to it again. A null
// page makes a scope that does nothing.
CDV_VrimPageIdLookup::CDV_VrimPageIdLookup(CDV_VrimPage* page) : m_pPage(page)
{
  if (m_pPage)
    ++m_pPage->m_nIdLookupScopes;
}

CDV_VrimPageIdLookup::~CDV_VrimPageIdLookup()
{
  if (m_pPage && --m_pPage->m_nIdLookupScopes == 0)
    m_pPage->m_pIdTable.reset();
}

CDV_VrimObject* CDV_VrimPage::GetSelectedText() const
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (!m_pSelection || !hooks.getSingleText)
    return nullptr;
  return hooks.getSingleText(m_pSelection);
}

// The numbers describe the tree at the moment of the call and are not kept up by it, so code that
// relies on them calls this right before, as GroupSelected does.
void CDV_VrimPage::RenumberObjects()
{
  int64_t next = 1;
  if (m_pRoot)
    RenumberSubtree(m_pRoot, next);
}

// ---------------------------------------------------------------------------------------------
// Selection helpers

void CDV_VrimPage::GetSelected(std::vector<CDV_VrimObject*>& out) const
{
  // Cleared first, so that a page without a selection or without the hook yields an empty list and
  // not the caller's old contents.
  out.clear();
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (m_pSelection && hooks.getSelectedObjects)
    hooks.getSelectedObjects(m_pSelection, out);
}

// Takes the object and all its descendants out of the selection, as a descendant can be selected
// on its own. DeleteObjectCascade relies on this to leave no selected pointer into a subtree that
// is about to be deleted.
void CDV_VrimPage::Deselect(CDV_VrimObject* object) const
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (!m_pSelection || !hooks.deselectObject || !object)
    return;
  hooks.deselectObject(m_pSelection, object);
  for (CDV_VrimObject* child : object->m_vecChildren)
    Deselect(child);
}

void CDV_VrimPage::DeselectAll()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (m_pSelection && hooks.deselectAll)
    hooks.deselectAll(m_pSelection);
}

void CDV_VrimPage::CopyAndClearSelection(std::vector<CDV_VrimObject*>& list)
{
  list.clear();
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (m_pSelection && hooks.getSelectedObjects)
    hooks.getSelectedObjects(m_pSelection, list);
  // This has to follow the copying, or the list would come back empty.
  DeselectAll();
}

// ---------------------------------------------------------------------------------------------
// Object operations

bool CDV_VrimPage::AddObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action)
{
  if (!object || !m_pRoot)
    return false;
  object->SetPageRecursive(this);
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // Glyphs go to their own hook before the layer colour and target folder are looked at, and are
  // refused when that hook is missing.
  if (object->m_nKind == kVrimKindGlyph)
    return hooks.addGlyph && hooks.addGlyph(this, object, flags, action);

  if (flags & kVrimAddTakeLayerColor)
    object->SetLayerColorRecursive(TakeNextLayerColor());
  CDV_VrimObject* target = nullptr;
  if ((flags & kVrimAddIntoTargetFolder) && m_pSelection && hooks.getTargetContainer)
    target = hooks.getTargetContainer(m_pSelection);
  // With no target the object goes under the root. A target that exists but refuses the object
  // ends the call with false; the root is not tried instead.
  if (target)
  {
    if (!target->AddChild(object))
      return false;
    target->SetMarkRecursive(true, false);
  }
  else if (!m_pRoot->AddChild(object))
  {
    return false;
  }
  // Recorded only after the insertion has succeeded, when the object already sits in its parent.
  if (action && hooks.addUndoItem)
    hooks.addUndoItem(action, kVrimUndoAddLayer, this, object);
  return true;
}

bool CDV_VrimPage::DeleteObject(CDV_VrimObject* object, CDV_VrimFontList* fonts, CDV_UndoAction* action)
{
  if (!object)
    return false;
  // More than this object may go: the whole text-on-path pair it belongs to, and the containers
  // left empty above it. The true below only says that there was an object to delete.
  DeleteObjectCascade(object, fonts, action, nullptr);
  return true;
}

// Removes an object and then, by recursion, each container that this leaves empty, and returns how
// many were removed. If folder F holds Y and a group G whose only child is X, deleting X removes X
// and G and returns 2; F stays because of Y. The climb ends at a parent that still has children,
// is no container kind or is `stopAt`.
int64_t CDV_VrimPage::DeleteObjectCascade(CDV_VrimObject* object, CDV_VrimFontList* fonts, CDV_UndoAction* action,
                                          const CDV_VrimObject* stopAt)
{
  CDV_VrimObject* parent = object->GetParent();
  // A member of a text-on-path pair is replaced by the pair, so that no half is left behind. When
  // the pair is `stopAt` it must survive, and the member goes alone.
  if (parent && parent->m_nKind == kVrimKindTextOnPath && parent != stopAt)
  {
    object = parent;
    parent = object->GetParent();
  }
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // Both the deselection and the font release read the object, so they come before it can be
  // deleted.
  Deselect(object);
  if (fonts && hooks.releaseFonts)
    hooks.releaseFonts(fonts, object);
  // The undo item is made while the object still sits in its parent, so that it records where
  // the object goes back to; a parent emptied by the removal is recorded after it, so that undo
  // brings the parent back first.
  const bool taken = action && hooks.addUndoItem && hooks.addUndoItem(action, kVrimUndoDeleteLayer, this, object);
  if (parent)
    parent->RemoveChild(object, false, nullptr);
  // An undo item that was made holds on to the object to bring it back, so deleting it here would
  // leave that item with a dead pointer. Without one, the removed object has no other owner.
  if (!taken)
    delete object;

  int64_t removed = 1;
  // The count is asked of the removal run and not read from m_vecChildren, because during a run
  // the list can still show children that have already been removed.
  if (parent && parent != stopAt && parent->IsContainerKind() &&
      CDV_VrimChildRemovalRun::RemainingChildCount(parent) == 0)
  {
    // The emptied container's list is brought up to date before it goes itself.
    CDV_VrimChildRemovalRun::Settle(parent);
    removed += DeleteObjectCascade(parent, fonts, action, stopAt);
  }
  return removed;
}

bool CDV_VrimPage::DeleteSelected(CDV_VrimFontList* fonts, CDV_UndoAction* action)
{
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  DeselectAll();
  // A member of a text-on-path pair goes with its pair, once, however many members are selected.
  for (CDV_VrimObject*& object : selected)
    if (object && object->GetParent() && object->GetParent()->m_nKind == kVrimKindTextOnPath)
      object = object->GetParent();
  // Two selected members of one pair are now the same pointer twice. This drops the repeat, and
  // also objects inside another selected one, which would otherwise be deleted with it and then
  // visited again.
  KeepOutermost(selected);
  {
    // The containers' bounds follow once, not after every deleted object, and each container's
    // list loses its deleted children in one pass.
    CDV_VrimParentBoundsBatch batch;
    // Declared after the batch and therefore destroyed before it, so the child lists are finished
    // when the bounds are brought up to date. Keep this order.
    CDV_VrimChildRemovalRun removals;
    for (CDV_VrimObject* object : selected)
      DeleteObject(object, fonts, action);
  }
  if (!selected.empty())
    ++g_nChangeCount;
  return true;
}

int64_t CDV_VrimPage::RemoveEmptyContainers(CDV_VrimObject* container, int flags, CDV_UndoAction* action)
{
  if (!container)
    container = m_pRoot;
  if (!container)
    return 0;
  int64_t removed = 0;
  // The search starts again after each deletion, since a cascade can take several objects and
  // change the lists being walked. The container is passed as the stop, so it stays even when it
  // ends up empty. Parents emptied on the way up are removed without asking the flags.
  while (CDV_VrimObject* victim = FindEmptyMatch(container, flags))
    removed += DeleteObjectCascade(victim, nullptr, action, container);
  return removed;
}

int CDV_VrimPage::InsertObjectBelow(CDV_VrimObject* object, CDV_VrimObject* reference, int flags)
{
  if (!object || !reference || !reference->GetParent())
    return 0;
  CDV_VrimObject* parent = reference->GetParent();
  if (flags & kVrimAddTakeLayerColor)
    object->SetLayerColorRecursive(TakeNextLayerColor());
  const int64_t i = parent->IndexOfChild(reference);
  // The lower limit keeps the index from going negative: a reference at index 3 gives 2, while 1
  // and 0 both give 0.
  return parent->InsertChild(object, std::max<int64_t>(i, 1) - 1) ? 1 : 0;
}

void CDV_VrimPage::ClearObjects(CDV_VrimFontList* fonts)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // Deselecting and releasing the fonts both come before the children are destroyed. The root
  // itself stays, unlike in ResetContent, and so do the page's name and settings.
  DeselectAll();
  if (fonts && hooks.releaseFonts)
    hooks.releaseFonts(fonts, m_pRoot);
  m_pRoot->RemoveAllChildren(true);
}

bool CDV_VrimPage::MoveSelectedInto(CDV_VrimObject* target, CDV_VrimObject* reference)
{
  if (!target)
    return false;
  CDV_VrimObject* top = target->GetTopLevelAncestor();
  (top ? top : target)->CommitTransform(2);
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  DeselectAll();
  // An object never moves into itself or into one of its own descendants: that would make the
  // tree a cycle.
  std::vector<CDV_VrimObject*> moving;
  for (CDV_VrimObject* object : selected)
    if (object && object != target && !object->IsAncestorOf(target) && object != m_pRoot)
      moving.push_back(object);
  // Everything is taken out before the insertion index is worked out, because removing siblings of
  // the reference shifts it. With A, B, R in the target and A moving, R drops from index 2 to 1,
  // and A goes in at 2.
  for (CDV_VrimObject* object : moving)
    object->RemoveFromParent();
  int64_t index = 0;
  if (reference)
  {
    const int64_t i = target->IndexOfChild(reference);
    // A reference that is not a child of the target, or that was itself among the moved objects,
    // is not found, and the insertion starts at index 0.
    index = i >= 0 ? i + 1 : 0;
  }
  // Each object goes in at the same index and pushes the earlier ones up: P and then Q inserted at
  // 2 end with Q at 2 and P at 3. One that the target refuses is put under the root, as it has
  // already lost its old parent.
  for (CDV_VrimObject* object : moving)
    if (!target->InsertChild(object, index))
      m_pRoot->AddChild(object);
  return true;
}

bool CDV_VrimPage::DuplicateObjects(const std::vector<CDV_VrimObject*>& list, CDV_VrimObject* object,
                                    CDV_UndoAction* action)
{
  // A null object means that the whole list is to be copied; with an object given, the list is not
  // looked at. The list form returns true even if single copies fail.
  if (!object)
  {
    for (CDV_VrimObject* o : list)
      if (o)
        DuplicateObjects(list, o, action);
    return true;
  }
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  CDV_VrimObject* parent = object->GetParent();
  if (!parent || !hooks.cloneObject)
    return false;
  CDV_VrimObject* copy = hooks.cloneObject(object, kPageCloneGeometry, kPageCloneAllAttributes);
  if (!copy)
    return false;
  if (!parent->AddChild(copy))
  {
    // The copy has no parent at this point, so it would have no owner once this call returns.
    delete copy;
    return false;
  }
  CDV_VrimObject* top = parent->GetTopLevelAncestor();
  (top ? top : parent)->ReapplyTransform(0);
  // The copy's generated fills (stones, lattices, line fills) are made again for its own
  // outline.
  copy->RebuildFills();
  if (action && hooks.addUndoItem)
    hooks.addUndoItem(action, kVrimUndoAddLayer, this, copy);
  return true;
}

bool CDV_VrimPage::GroupSelected()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  DeselectAll();
  if (selected.empty() || !hooks.groupObjects)
    return false;
  // The group takes its objects front first (its bottom child is the last one), whatever order
  // they were selected in: they keep the order they lie in on the page.
  RenumberObjects();
  // If the selected objects sort to the numbers 2, 4, 9, the hook receives them as 9, 4, 2.
  CDV_VrimObject::SortObjectPointers(selected);
  std::reverse(selected.begin(), selected.end());
  CDV_VrimObject* group = hooks.groupObjects(selected);
  if (!group)
    return false;
  // Passing no flags puts the group directly under the root, whichever containers its objects came
  // from, and takes no new layer colour.
  if (!AddObject(group, 0, nullptr))
    return false;
  if (m_pSelection && hooks.selectObject)
    hooks.selectObject(m_pSelection, group);
  return true;
}

bool CDV_VrimPage::UngroupSelected()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  DeselectAll();
  bool result = false;
  // What was ungrouped leaves its members selected where it lay (the objects that are new in its
  // container); what was no group stays selected. The ungrouped object itself may be gone.
  std::vector<CDV_VrimObject*> select;
  for (CDV_VrimObject* object : selected)
  {
    CDV_VrimObject* container = object->GetParent();
    // The children are noted beforehand so that the newcomers can be told apart without touching
    // the object, which may be gone. If the container holds A, G, B and G holds X and Y, then X
    // and Y are missing from `before` and become selected.
    const std::unordered_set<const CDV_VrimObject*> before =
        container ? std::unordered_set<const CDV_VrimObject*>(container->m_vecChildren.begin(),
                                                              container->m_vecChildren.end())
                  : std::unordered_set<const CDV_VrimObject*>();
    if (!hooks.ungroupObject || !hooks.ungroupObject(object))
    {
      select.push_back(object);
      continue;
    }
    result = true;
    for (CDV_VrimObject* child : container->m_vecChildren)
      if (before.count(child) == 0)
        select.push_back(child);
  }
  SelectObjects(select);
  return result;
}

void CDV_VrimPage::SelectAll(bool select)
{
  DeselectAll();
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (!select || !m_pSelection || !hooks.selectObject)
    return;
  const std::vector<CDV_VrimObject*>& layers = m_pRoot->m_vecChildren;
  std::vector<CDV_VrimObject*> objects;
  objects.reserve(layers.size());
  // Only the root's direct children are taken, from the last to the first; hidden and locked ones
  // are left out, and nothing inside a folder or group is looked at separately.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    if ((*it)->IsVisible() && !(*it)->IsLocked())
      objects.push_back(*it);
  SelectObjects(objects);
}

void CDV_VrimPage::SelectObjects(const std::vector<CDV_VrimObject*>& objects)
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  if (!m_pSelection)
    return;
  // The hook that takes the whole list is preferred, and single calls are the fallback.
  // DeselectAll is not called here; SelectAll and UngroupSelected both do that beforehand.
  if (hooks.selectObjects)
    hooks.selectObjects(m_pSelection, objects);
  else if (hooks.selectObject)
    for (CDV_VrimObject* object : objects)
      hooks.selectObject(m_pSelection, object);
}

CDV_VrimObject* CDV_VrimPage::NextObject(CDV_VrimObject* object)
{
  // A folder with children is entered instead of being stepped over.
  if (object->m_nKind == kVrimKindFolder && !object->m_vecChildren.empty())
    return object->m_vecChildren.back();
  CDV_VrimObject* parent = object->GetParent();
  if (!parent)
    return nullptr;
  // An only child has no sibling to move to, so the question is passed on to its parent.
  if (parent->GetChildCount() < 2)
    return PreviousObject(parent);
  const int64_t i = parent->IndexOfChild(object);
  // The remainder wraps from the last child to the first: with 3 children, index 2 gives (2 + 1) %
  // 3 = 0.
  return parent->GetChild((i + 1) % parent->GetChildCount());
}

CDV_VrimObject* CDV_VrimPage::PreviousObject(CDV_VrimObject* object)
{
  CDV_VrimObject* parent = object->GetParent();
  if (!parent)
    return nullptr;
  if (parent->GetChildCount() < 2)
    return NextObject(parent);
  const int64_t i = parent->IndexOfChild(object);
  // Index 0 wraps to the last child, and the limit also keeps an index of -1 from reaching
  // GetChild as -2.
  return parent->GetChild(i <= 0 ? parent->GetChildCount() - 1 : i - 1);
}

CDV_VrimObject* CDV_VrimPage::SelectNextObject(int direction, int /*argument*/)
{
  if (!m_pRoot)
    return nullptr;
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  if (selected.empty())
    return m_pRoot->m_vecChildren.empty() ? nullptr : m_pRoot->m_vecChildren.back();
  // Only the first selected object counts as the starting point. A direction of 0 or less uses
  // NextObject, and 1 or more uses PreviousObject.
  CDV_VrimObject* candidate = direction < 1 ? NextObject(selected.front()) : PreviousObject(selected.front());
  // When the step finds nothing or arrives at the root, the selection is left as it was and null
  // is returned.
  if (candidate && candidate != m_pRoot)
  {
    DeselectAll();
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (hooks.selectObject)
      hooks.selectObject(m_pSelection, candidate);
    return candidate;
  }
  return nullptr;
}

bool CDV_VrimPage::ReflowSelectedText(bool a, CDV_UndoAction* action)
{
  CDV_VrimObject* text = GetSelectedText();
  if (!text)
    return false;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // The mode is 1 for `a` true and 2 for false. Only a layout that reports success counts as a
  // change, while the method returns true whenever a text was selected.
  if (hooks.relayoutText && hooks.relayoutText(text, 2 - (a ? 1 : 0), action))
    ++g_nChangeCount;
  return true;
}

void CDV_VrimPage::BringSelectedToFront()
{
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  // The objects are raised one after another in selection order, so among siblings the last one in
  // the list ends up in front.
  for (CDV_VrimObject* object : selected)
    object->BringToFront();
}

void CDV_VrimPage::BringSelectedForward()
{
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  for (CDV_VrimObject* object : selected)
    object->BringForward();
}

void CDV_VrimPage::SendSelectedBackward()
{
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  for (CDV_VrimObject* object : selected)
    object->SendBackward();
}

void CDV_VrimPage::SendSelectedToBack()
{
  std::vector<CDV_VrimObject*> selected;
  GetSelected(selected);
  for (CDV_VrimObject* object : selected)
    object->SendToBack();
}

// ---------------------------------------------------------------------------------------------
// Hit tests and selection by area

CDV_VrimObject* CDV_VrimPage::FindObjectAtPoint(double x, double y, double toleranceX, double toleranceY)
{
  if (!m_pRoot)
    return nullptr;
  // No selection is passed along, in contrast to SelectAtPoint, which hands its selection to the
  // search.
  return m_pRoot->FindTopmostBoundsHitChild(nullptr, 4, x, y, toleranceX, toleranceY);
}

CDV_VrimObject* CDV_VrimPage::SelectAtPoint(CDV_VrimSelection* selection, bool clearFirst, int flags, double x,
                                            double y, double toleranceX, double toleranceY)
{
  // A null selection stands for the page's own one, here and in the later methods that take a
  // selection.
  if (!selection)
    selection = m_pSelection;
  // Emptying comes before the search, so a click that hits nothing still leaves the selection
  // empty.
  if (clearFirst && selection)
  {
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    if (hooks.deselectAll)
      hooks.deselectAll(selection);
  }
  if (!m_pRoot)
    return nullptr;
  return m_pRoot->FindTopmostHitChild(selection, flags, x, y, toleranceX, toleranceY);
}

int64_t CDV_VrimPage::SelectRegionInRect(double x, double y, double w, double h)
{
  m_pRoot->SelectRegionSelectableInRect(m_pSelection, 256, x, y, w, h);
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  // The result counts what the selection holds after the call, including what was in it before if
  // that is still selected, and is 0 when the hook is missing.
  if (!m_pSelection || !hooks.countLeafObjects)
    return 0;
  return hooks.countLeafObjects(m_pSelection);
}

int64_t CDV_VrimPage::SelectCrossedByLine(CDV_VrimSelection* selection, int flags, double x1, double y1, double x2,
                                          double y2)
{
  if (!selection)
    selection = m_pSelection;
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  std::vector<CDV_VrimObject*> selected;
  if (selection && hooks.getSelectedObjects)
    hooks.getSelectedObjects(selection, selected);
  // With nothing selected, the line is tested against the root's children. Otherwise it is tested
  // only against the children of the selected objects, which are deselected first; `selected` is a
  // separate list, so the loop still has them.
  if (selected.empty())
    return m_pRoot->SelectChildrenCrossedByLine(selection, flags, x1, y1, x2, y2);
  if (hooks.deselectAll)
    hooks.deselectAll(selection);
  int64_t count = 0;
  for (CDV_VrimObject* object : selected)
    count += object->SelectChildrenCrossedByLine(selection, flags, x1, y1, x2, y2);
  return count;
}

int64_t CDV_VrimPage::SelectInShape(CDV_VrimSubpath* shape, CDV_VrimSelection* selection, int flags)
{
  if (!selection)
    selection = m_pSelection;
  return m_pRoot->SelectChildrenInShape(selection, shape, flags);
}

int64_t CDV_VrimPage::SelectInRect(CDV_VrimSelection* selection, int flags, double x, double y, double w, double h)
{
  if (!selection)
    selection = m_pSelection;
  return m_pRoot->SelectChildrenInRect(selection, flags, x, y, w, h);
}

CDV_VrimSnapIndex* CDV_VrimPage::GetSnapIndex()
{
  // Built on the first request and reused afterwards. The page keeps ownership, so callers must
  // not delete the pointer or use it after the page is gone.
  if (!m_pSnapIndex)
    m_pSnapIndex = std::make_unique<CDV_VrimSnapIndex>(this);
  return m_pSnapIndex.get();
}
