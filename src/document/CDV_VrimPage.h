// A page of a document: a root object whose children are the page's top-level objects (the
// layers), the page's selection, its name, id and colour, its registration-mark settings, its
// guides, canvas and tiling records, and the page-level object operations that tools, panels,
// effects and the undo code call. The page owns its root and the root owns the tree; every object
// carries a non-owning page pointer.
//
// The selection, undo items, text and font services are reached through the document hooks
// (CDV_VrimDocumentHooks); without them the operations that need them do nothing or refuse.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"
#include "document/CDV_VrimPageOverlay.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimTileSet.h"
#include "geometry/CDV_Point.h"

class CDV_UndoAction;
class CDV_VrimDocument;
class CDV_VrimFontCollector;
class CDV_VrimFontList;
class CDV_VrimGuideSettings;
class CDV_VrimObject;
class CDV_VrimObjectRoot;
class CDV_VrimPage;
class CDV_VrimSelection;
class CDV_VrimSourceNameMap;
class CDV_VrimSubpath;
class CDV_VrimCutMaterialPreset;

// Something another subsystem attaches to a page (scan and tool attachments, auxiliary objects,
// registered items); owned, deleted through its virtual destructor.
class CDV_VrimPageItem
{
public:
  virtual ~CDV_VrimPageItem() = default;
};

// The number of colours of the layer-colour cycle.
constexpr int kVrimLayerColorCount = 17;

// The process-wide default of a new page's guides flag (true at start).
extern bool g_bDefaultShowGuides;

// The layer colour at a position of the cycle (0 to 16): red in the low byte of the packed value.
CDV_Color GetLayerColor(int64_t index);

// Flags of AddObject and InsertObjectBelow.
constexpr int kVrimAddTakeLayerColor = 0x1;
constexpr int kVrimAddIntoTargetFolder = 0x2;
// A glyph added alone starts its text where the glyph stands (its drawn corner there), not at the
// document's text anchor: the placing of a glyph from the fonts library.
constexpr int kVrimAddAtItsPlace = 0x4;

class CDV_VrimSnapIndex;

class CDV_VrimPage
{
public:
  // A page of the document: the document's next page id, name and page colour, a new root, an
  // empty guide record; without a document the id is 0 and the name empty.
  explicit CDV_VrimPage(CDV_VrimDocument* document);
  // Deletes the root (and with it the tree), the canvas, the attachments and the auxiliary
  // objects. The registered items are forgotten, not deleted (ClearItems(true) deletes them).
  virtual ~CDV_VrimPage();
  CDV_VrimPage(const CDV_VrimPage&) = delete;
  CDV_VrimPage& operator=(const CDV_VrimPage&) = delete;

  // ---- Virtual operations ----
  // Appends the item to the list of that kind (0, 1 or 2); other kinds and null are ignored.
  virtual void AddItem(CDV_VrimPageItem* item, int kind);
  // Empties the three item lists, deleting the items when destroy is set.
  virtual void ClearItems(bool destroy);

  // ---- Copies and place ----
  // A new page of the source's document holding copies of the source's top-level objects; null
  // without a source or when objects cannot be copied.
  static CDV_VrimPage* Duplicate(CDV_VrimPage* source);
  // The page's index in its document, -1 without a document or when it is not listed.
  int64_t GetIndex() const;

  // ---- Plain setters ----
  void SetShowGuides(bool show) { m_bShowGuides = show; }
  void SetShowCanvas(bool show) { m_bShowCanvas = show; }
  void SetRegMarkType(int type) { m_nRegMarkType = type; }
  // The four values go into m_rcReg in argument order (slot 0 left, 1 top, 2 right, 3 bottom);
  // the project files read and write the slots as they are.
  void SetRegMarkRect(double left, double top, double right, double bottom);
  void SetRegUseSegX(bool value) { m_bRegUseSegX = value; }
  void SetRegUseSegY(bool value) { m_bRegUseSegY = value; }
  void SetRegSegX(double value) { m_dRegSegX = value; }
  void SetRegSegY(double value) { m_dRegSegY = value; }
  // Each deletes the previous object and stores the new one (null clears).
  void SetCanvas(CDV_VrimObject* canvas);
  void SetScanAttachment(CDV_VrimPageItem* item);
  void SetToolAttachment(CDV_VrimPageItem* item);
  // A different name (letter case counts) or colour counts a change.
  void SetName(const char* name);
  void SetColor(const CDV_Color& color);
  // The rectangle around the four mark points.
  void GetRegPointBounds(CDV_Box2d& out) const;
  // The next colour of the layer-colour cycle; the cycle advances.
  CDV_Color TakeNextLayerColor();

  // ---- Accessors ----
  CDV_VrimObjectRoot* GetRoot() const { return m_pRoot; }
  CDV_VrimSelection* GetSelection() const { return m_pSelection; }
  CDV_VrimGuideSettings* GetGuidelines() const { return m_pGuidelines; }
  // The page's snap index (made on first use, lives as long as the page).
  CDV_VrimSnapIndex* GetSnapIndex();
  CDV_VrimDocument* GetDocument() const { return m_pDocument; }
  int64_t GetId() const { return m_nId; }
  void SetId(int64_t id) { m_nId = id; }

  // ---- Root forwarders ----
  void CollectCuttable(std::vector<CDV_VrimObject*>& out);
  void CollectPrintable(std::vector<CDV_VrimObject*>& out);
  void CollectVisibleImages(std::vector<CDV_VrimObject*>& out);
  void SetVisibleAll(bool visible);
  void SetLockedAll(bool locked);
  // Each followed by deselecting everything.
  void ToggleVisibleAll();
  void ToggleLockedAll();
  void SetExpandedAll(bool expanded);
  void UpdateRoot();
  void CollectFontsOfPage(CDV_VrimFontCollector* collector);
  void ApplySourceNameMapOfPage(const CDV_VrimSourceNameMap& map);
  // The ids of the tree, sorted ascending without duplicates.
  void CollectIdsA(std::vector<uint32_t>& out);
  void CollectIdsB(std::vector<uint32_t>& out);
  // Every object of the tree whose attached preset equals the given one takes its values.
  void UpdateCutMaterialPresets(const void* presetList, const CDV_VrimCutMaterialPreset* preset);

  // ---- Queries ----
  bool IsEmpty() const;
  // The root when its id matches, else the first descendant with the id (pre-order), else null.
  // While a lookup scope of the page is open the answer comes from a table of the tree made at
  // the first call of the scope instead of a walk of the tree.
  CDV_VrimObject* FindObjectById(int64_t id) const;
  // The object, just taken out of the page's tree, and its descendants no longer answer from the
  // table of an open lookup scope (nothing without one).
  void ForgetLookedUp(const CDV_VrimObject* object);
  CDV_VrimObject* GetSelectedText() const;
  // Numbers every object of the tree in pre-order: the root 1, its first child 2 and so on.
  void RenumberObjects();

  // ---- Object operations ----
  // Adds an object to the page (a glyph goes into a text); flag 1 gives it the next layer
  // colour, flag 2 puts it into the folder the selection points at. With an undo action an
  // add-layer item is recorded.
  bool AddObject(CDV_VrimObject* object, int flags, CDV_UndoAction* action);
  // Removes and deletes an object (its text-on-path group instead when it is part of one); a
  // container that becomes empty is deleted the same way, up to the first non-empty ancestor.
  // With an undo action the objects go into delete-layer items instead of being deleted.
  bool DeleteObject(CDV_VrimObject* object, CDV_VrimFontList* fonts, CDV_UndoAction* action);
  // Deletes the selected objects; one change is counted when there were any.
  bool DeleteSelected(CDV_VrimFontList* fonts, CDV_UndoAction* action);
  // Deletes every childless object below the container whose kind the flags select (bit 0
  // groups, bit 1 folders, bit 2 texts), and the containers that become empty by it; answers
  // the number of objects deleted. The container itself is never deleted. Null: the root.
  int64_t RemoveEmptyContainers(CDV_VrimObject* container, int flags, CDV_UndoAction* action);
  // Inserts the new object into the reference's parent just below the sibling that lies below
  // the reference (at index max(i, 1) - 1); answers 1 when it was inserted, 0 otherwise.
  int InsertObjectBelow(CDV_VrimObject* object, CDV_VrimObject* reference, int flags);
  // Removes and deletes every object of the page.
  void ClearObjects(CDV_VrimFontList* fonts);
  // Moves the selected objects into the target container, directly above the reference child
  // (at the bottom without one). Objects that hold the target are left where they are.
  bool MoveSelectedInto(CDV_VrimObject* target, CDV_VrimObject* reference);
  // Copies the object (or, for null, each object of the list) into its parent, on top.
  bool DuplicateObjects(const std::vector<CDV_VrimObject*>& list, CDV_VrimObject* object, CDV_UndoAction* action);
  bool GroupSelected();
  // Ungroups every selected group; the members are selected then, with the selected objects
  // that were no group. Whether anything was ungrouped.
  bool UngroupSelected();
  void SelectAll(bool select);
  // Selects each object in turn (as selecting them one by one), in one pass over the selection.
  void SelectObjects(const std::vector<CDV_VrimObject*>& objects);
  void DeselectAll();
  // The selected objects, in selection order, into `list` (emptied first); then nothing is
  // selected.
  void CopyAndClearSelection(std::vector<CDV_VrimObject*>& list);
  // The next (d < 1) or previous object after the first selected one, made the only selected
  // object; with nothing selected the topmost top-level object (not selected).
  CDV_VrimObject* SelectNextObject(int direction, int argument);
  bool ReflowSelectedText(bool a, CDV_UndoAction* action);
  void BringSelectedToFront();
  void BringSelectedForward();
  void SendSelectedBackward();
  void SendSelectedToBack();

  // ---- Hit tests and selection by area (document units; a null selection is the page's) ----
  CDV_VrimObject* FindObjectAtPoint(double x, double y, double toleranceX, double toleranceY);
  CDV_VrimObject* SelectAtPoint(CDV_VrimSelection* selection, bool clearFirst, int flags, double x, double y,
                                double toleranceX, double toleranceY);
  int64_t SelectRegionInRect(double x, double y, double w, double h);
  int64_t SelectCrossedByLine(CDV_VrimSelection* selection, int flags, double x1, double y1, double x2, double y2);
  int64_t SelectInShape(CDV_VrimSubpath* shape, CDV_VrimSelection* selection, int flags);
  int64_t SelectInRect(CDV_VrimSelection* selection, int flags, double x, double y, double w, double h);

  // ================= Fields =================
  CDV_String m_strName;
  CDV_Color m_clrPage;
  CDV_VrimGuideSettings* m_pGuidelines = nullptr;   // owned
  std::unique_ptr<CDV_VrimSnapIndex> m_pSnapIndex;  // snapping targets of the tools
  CDV_VrimSelection* m_pSelection = nullptr;        // owned through the hooks
  CDV_VrimPageItem* m_pScanAttachment = nullptr;    // owned
  CDV_VrimObject* m_pCanvas = nullptr;              // owned
  CDV_VrimObjectRoot* m_pRoot = nullptr;            // owned
  std::vector<CDV_VrimPageItem*> m_vecAuxObjects;   // owned
  int32_t m_nRegMarkType = 0;                       // 0 none, 1 rectangle, 2 four points
  CDV_Point m_ptRegTL;
  CDV_Point m_ptRegTR;
  CDV_Point m_ptRegBR;
  CDV_Point m_ptRegBL;
  double m_rcReg[4] = {0.0, 0.0, 0.0, 0.0};  // the mark rectangle of type 1 (rreg_l, rreg_r, rreg_t, rreg_b)
  bool m_bRegUseSegX = false;
  bool m_bRegUseSegY = false;
  double m_dRegSegX = 0.0;
  double m_dRegSegY = 0.0;
  // The job code a page of stored mark positions carries for the sensor sets.
  bool m_bRegUseBarcode = false;
  int64_t m_nRegJobNumber = 0;
  CDV_String m_strRegBarcodeText;
  CDV_VrimPageItem* m_pToolAttachment = nullptr;  // owned
  int64_t m_nLayerColorIndex = 0;
  CDV_VrimTileSet m_tiles;  // the page's tiles, made empty with the page
  int64_t m_nId = 0;
  CDV_VrimDocument* m_pDocument = nullptr;  // not owned
  bool m_bShowCanvas = false;
  bool m_bShowGuides = true;
  std::vector<CDV_VrimPageItem*> m_vecItemsKind0;
  std::vector<CDV_VrimPageItem*> m_vecItemsKind2;
  std::vector<CDV_VrimPageItem*> m_vecItemsKind1;

  // Overlay layers (live previews drawn over the page, not part of the document).
  // Appends to layer 0, 1 or 2; the page owns the object when owned is set (an object it
  // cannot keep is then deleted).
  void AddOverlayObject(CDV_VrimObject* object, int layer, bool owned = true);
  // Empties the three layers, deleting the objects the page owns when asked.
  void ClearOverlayObjects(bool deleteObjects);
  const CDV_VrimPageOverlay& GetOverlay() const { return m_overlay; }
  CDV_VrimPageOverlay m_overlay;

private:
  // A new root, registration settings cleared, name and colour from the document, auxiliary
  // objects deleted.
  void ResetContent();
  void DeleteAuxObjects();
  void GetSelected(std::vector<CDV_VrimObject*>& out) const;
  void Deselect(CDV_VrimObject* object) const;
  // DeleteObject's work; containers emptied by it are deleted too unless they are stopAt.
  // Answers the number of objects removed.
  int64_t DeleteObjectCascade(CDV_VrimObject* object, CDV_VrimFontList* fonts, CDV_UndoAction* action,
                              const CDV_VrimObject* stopAt);
  CDV_VrimObject* NextObject(CDV_VrimObject* object);
  CDV_VrimObject* PreviousObject(CDV_VrimObject* object);

  friend class CDV_VrimPageIdLookup;
  struct IdTable;
  // The open lookup scopes and their table of the tree (made at the first lookup).
  int m_nIdLookupScopes = 0;
  mutable std::unique_ptr<IdTable> m_pIdTable;
};

// A stretch of work that looks many objects of a page up by their ids and adds nothing to the
// page's tree meanwhile (no object added, moved to another container or given another id; an
// object taken out is told to ForgetLookedUp): while it lasts, FindObjectById answers each id
// from one table of the tree, with the same answers as the walk, instead of walking the tree for
// every id. Scopes nest; the table goes when the outermost one closes.
class CDV_VrimPageIdLookup
{
public:
  explicit CDV_VrimPageIdLookup(CDV_VrimPage* page);
  ~CDV_VrimPageIdLookup();
  CDV_VrimPageIdLookup(const CDV_VrimPageIdLookup&) = delete;
  CDV_VrimPageIdLookup& operator=(const CDV_VrimPageIdLookup&) = delete;

private:
  CDV_VrimPage* m_pPage;  // not owned
};
