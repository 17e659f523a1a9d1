// CDV_VrimSelection: the selection of one page, and the temporary object sets of bulk operations.
//
// A page-bound selection (made with its page) lists the objects that the user selected on that
// page, in the order in which they were selected, and the path points chosen for node editing.
// It keeps each object's own selected flag in step with the list: a listed object has its flag
// set together with all its descendants; descendants of a listed object are selected through it
// and are not listed themselves; removing an object from the list clears the flags again.
//
// A page-less selection (made without a page) collects objects for one bulk operation and never
// changes the objects' selected flags.
//
// The selection never owns an object. Whoever deletes or moves a listed object takes it out of
// the list first.
//
// Units: object bounds (CDV_VrimObject::GetBounds) are internal units, g_dUnitsPerInch (96) of
// them to an inch; every position, size, distance and reference rectangle that the selection
// takes or hands out is inches, each edge divided by the unit factor before differences are
// taken. Rectangles are CDV_Box2d records read as left = minX, top = minY, right = maxX,
// bottom = maxY (y grows downwards); a rectangle whose four values are all exactly 0 is empty.
//
// Common-value status: a query over the listed objects answers 1 when there is nothing to ask
// (empty selection), 0 when all agree and 2 when they differ or an object's own getter answered
// 2 (a group whose members disagree); the value comes back through the out argument. For five
// enumerations a mixed answer also writes a marker one past the largest real value: style 4,
// shadow type 3, cut action 10, fill type 4, stroke type 3.
//
// Transforms issued by the selection pass the flags 0x24 (store the product, leave the bounds
// refresh to the UpdateBounds that follows).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_Color;
class CDV_DrawContext;
class CDV_UndoAction;
class CDV_VrimCutMaterialPreset;
class CDV_VrimFont;
class CDV_VrimFontList;
class CDV_VrimGradient;
class CDV_VrimLineStyle;
class CDV_VrimNodeSelection;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimPatternFill;
class CDV_VrimPen;
class CDV_VrimSubpath;
class CDV_VrimTemplateDataSource;
class CDV_VrimTextStyle;
struct CDV_VrimTextJustification;
struct CDV_VrimLatticeSettings;
struct CDV_VrimLineFillSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;

// Mixed markers of the enumerated attributes.
constexpr int kVrimMixedStyle = 4;
constexpr int kVrimMixedShadowType = 3;
constexpr int kVrimMixedCutDrawType = 10;
constexpr int kVrimMixedFillType = 4;
constexpr int kVrimMixedStrokeType = 3;

// Transform flags of the selection's moves: 4 (store) + 0x20 (no immediate bounds refresh).
constexpr int kVrimSelectionTransformFlags = 0x24;

namespace vrim_selection {
struct SDV_SelectionScan;
}

class CDV_VrimSelection
{
public:
  // While a shared scan is open, the common values a refresh of the properties asks for (fill
  // and stroke, style and shadow, weld, tool, the template bindings, keep-aspect and the custom
  // stroke) are taken for all listed objects in one walk, at the first question, and each query
  // answers from it what its own walk would (a group or a folder is walked with its children); a
  // list that changed meanwhile is walked again, and one that holds another kind of container is
  // left to the queries' own walks. Nothing may change the listed objects while a scan is open.
  // Scans nest; a null selection opens none.
  class SharedScan
  {
  public:
    explicit SharedScan(CDV_VrimSelection* selection);
    ~SharedScan();
    SharedScan(const SharedScan&) = delete;
    SharedScan& operator=(const SharedScan&) = delete;

  private:
    CDV_VrimSelection* m_pSelection;
  };

  // Empty lists, rotate-origin mode 5, page-less when the page is null.
  explicit CDV_VrimSelection(CDV_VrimPage* page);
  // Frees the node selection and the lists; the objects are not touched.
  ~CDV_VrimSelection();
  CDV_VrimSelection(const CDV_VrimSelection&) = delete;
  CDV_VrimSelection& operator=(const CDV_VrimSelection&) = delete;

  // ================= Membership =================

  // Refuses, without any change, a null object, a locked one, a hidden one (unless force is
  // set), in a page-bound selection one whose selected flag is already set, and one already
  // listed. With toggle set, an object whose flag is set is deselected instead. An added object
  // is appended and (page-bound) marked with its subtree; its listed descendants leave the list.
  void AddObject(CDV_VrimObject* object, bool toggle, bool force);
  // AddObject(object, false, force) for each object in turn, with one table of the listed
  // objects instead of a search of the list for each (the same list and flags).
  void AddObjects(const std::vector<CDV_VrimObject*>& objects, bool force);
  // Clears the object's flags (with its subtree) and takes it out of the list. Every selected
  // ancestor is split: its own flag is cleared, it leaves the list and its children that are
  // still selected are listed one by one. False (nothing changes) for null or an object whose
  // flag is clear.
  bool DeselectObject(CDV_VrimObject* object);
  // Empties the node selection and the list; a page-bound selection first clears the flags of
  // every listed object and its descendants.
  void DeselectAll();
  // A list-only append, used by the node-editing tool: an object already listed is left alone;
  // otherwise DeselectAll runs first when clearFirst is set, then the object is appended. No
  // test is made and no flag is set.
  void AddToList(CDV_VrimObject* object, bool clearFirst);
  // Removes every listed descendant of the object (every occurrence); the others keep their
  // order.
  void RemoveDescendants(CDV_VrimObject* object);
  bool Contains(const CDV_VrimObject* object) const;
  // True when the object is listed or lies below a listed object.
  bool ContainsOrEncloses(const CDV_VrimObject* object) const;
  // The listed object at the index; null outside the list.
  CDV_VrimObject* GetObject(int64_t index) const;
  int64_t GetCount() const { return static_cast<int64_t>(m_vecObjects.size()); }
  bool IsEmpty() const { return m_vecObjects.empty(); }
  const std::vector<CDV_VrimObject*>& GetObjects() const { return m_vecObjects; }
  // Ascending by the objects' tree-order numbers as they stand (not renumbered first).
  void SortByOrderNumber();
  // The listed object with the lowest tree-order number, or, when it sits in a group, its
  // ancestor directly under the root; null for an empty list.
  CDV_VrimObject* GetFirstInPageOrder() const;
  // The same under the name the effects use for the object their results go beside.
  CDV_VrimObject* GetFirstLayer() const { return GetFirstInPageOrder(); }

  // ---- Operations on the distinct top-level objects of the selection ----
  // Flags 0 re-apply each one's transform; flags 2 bake it into the path lists.
  void ApplyTopLevelTransforms(int flags);
  // Containers hand their transform down to their children.
  void PushTopLevelTransforms();
  // The move-refresh value (0 nothing pending, 1 generated fills only follow a move, 2 rebuild)
  // on every listed object and all its descendants.
  void SetObjectsFlag(int value);

  // ---- Node selection ----
  CDV_VrimNodeSelection* GetNodeSelection() const { return m_pNodeSelection; }
  // Adds the already marked anchor points of the listed objects (closed subpaths skip their
  // first point).
  void CollectMarkedNodes();
  void CollectMarkedNodesOfSubpaths(const std::vector<std::pair<CDV_VrimObject*, CDV_VrimSubpath*>>& subpaths);
  // Adds the anchor points of the listed objects that lie in the rectangle (internal units; a
  // negative width or height extends to the left or upwards).
  void SelectNodesInRect(bool clearFirst, double x, double y, double width, double height);

  // ---- Selecting by appearance ----
  // Each walks the top-level objects of the page (a page-bound selection is emptied first) and
  // adds the matching ones that are neither locked nor hidden; withinSelection keeps only
  // objects whose own flag is set. The colour and "no" variants add a matching container whole
  // (its children are not visited); the pattern, gradient and pen variants never add a
  // container and visit its children.
  void SelectSameFillColor(const CDV_Color& color, CDV_VrimPage* page, bool withinSelection);
  void SelectNoFill(CDV_VrimPage* page, bool withinSelection);
  void SelectSamePatternFill(const CDV_VrimPatternFill* pattern, CDV_VrimPage* page, bool withinSelection);
  void SelectSameGradient(const CDV_VrimGradient* gradient, CDV_VrimPage* page, bool withinSelection);
  void SelectNoStroke(CDV_VrimPage* page, bool withinSelection);
  void SelectSameStrokeColor(const CDV_Color& color, CDV_VrimPage* page, bool withinSelection);
  void SelectSameStrokePen(const CDV_VrimPen* pen, CDV_VrimPage* page, bool withinSelection);

  // ---- Tidying texts ----
  // Deletes the listed texts that have no characters (through the page, into the undo action
  // when one is given). When one is deleted the whole list is emptied first, and the selected
  // flags of the other listed objects are cleared with it. True when a text was deleted.
  bool DeleteEmptyTexts(CDV_VrimPage* page, CDV_UndoAction* action);

  // ================= Bounds and shared attributes =================

  // The union of the listed objects' non-empty bounds (internal units); bit 0 of flag: the
  // first non-empty object's bounds only. An empty list gives four zeros; when every object is
  // empty the rectangle is left as the caller filled it.
  void GetBounds(CDV_Box2d& out, int flag);
  // GetBounds with the same flag, each edge in inches.
  void GetBoundingBox(CDV_Box2d& out, int flag);
  // Effects: the union of the selected objects' bounds in path units, skipping all-zero
  // rectangles; false, and nothing written, when no object has bounds. No flag is used yet.
  bool GetPathBounds(CDV_Box2d& out, int flags) const;
  // Inches, from GetBounds with flag 0.
  void GetPosition(double& x, double& y);
  void GetSize(double& width, double& height);
  double GetWidth();
  double GetHeight();
  void GetCenter(double& x, double& y);

  // Common-value queries (status 1, 0 or 2, see above).
  int GetCommonStyle(int& out);
  int GetCommonShadowType(int& out);
  int GetCommonCutDrawType(int& out);
  int GetCommonFillType(int& out);
  int GetCommonStrokeType(int& out);
  int GetCommonFill(CDV_Color& out);
  int GetCommonStrokeColor(CDV_Color& out);
  int GetCommonStrokeCap(int& out);
  int GetCommonStrokeJoin(int& out);
  int GetCommonStrokeWidth(double& out);
  int GetCommonStrokeAlpha(double& out);
  int GetCommonFillAlpha(double& out);
  int GetCommonStrokeMiter(double& out);
  int GetCommonShadowSize(double& out);
  int GetCommonShadowMiterLimit(double& out);
  int GetCommonWeld(uint8_t& out);
  int GetCommonTool(int64_t& out);
  // Groups of kind 1 only: 1 as soon as an object of another kind is met.
  int GetCommonClip(int& out);
  // The first object's preset (or an emptied name) goes into the caller's record; presets are
  // the same when their cut-or-draw type and name are.
  int GetCommonMaterialPreset(CDV_VrimCutMaterialPreset& record);
  // Record queries: the out pointer starts null and takes the first object's record; a record
  // beside no record is mixed whichever comes first, and when the first object has none the out
  // pointer takes the first record met.
  int GetCommonStrokePen(CDV_VrimPen*& out);
  int GetCommonGradient(CDV_VrimGradient*& out);
  int GetCommonPatternFill(const CDV_VrimPatternFill*& out);
  // The record every listed object shares (the very same pointer), else null.
  CDV_VrimLineStyle* GetCommonCustomStroke();

  // Setters: the object setter of the same attribute on every listed object, in list order.
  void SetFillColor(const CDV_Color& color);
  void SetFillType(int type);
  void SetFillAlpha(double alpha);
  void SetStrokeColor(const CDV_Color& color);
  void SetStrokeType(int type);
  void SetStrokeAlpha(double alpha);
  void SetStrokeWidth(double width);
  void SetStrokeCap(int cap);
  void SetStrokeJoin(int join);
  void SetStrokeMiter(double miter);
  void SetStrokePen(const CDV_VrimPen* pen);
  void SwapFillAndStroke();
  bool SetPatternFill(const CDV_VrimPatternFill* pattern);
  // Unless bit 0 of noFit is set, every gradient is fitted to the bounds of the whole selection.
  void SetGradient(const CDV_VrimGradient* gradient, int noFit);
  // Inches: start and end of a linear gradient, centre and rim point of a radial one.
  void SetGradientPoints(double x1, double y1, double x2, double y2);
  void SetCustomStroke(CDV_VrimLineStyle* stroke);
  void SetCutDrawType(int action);
  // Styles 1 and 3 (with a shadow) first bake the top-level objects' transforms.
  void SetStyle(int style, bool rebuild);
  void SetShadowType(int type, bool rebuild);
  bool SetShadowSize(double size);
  void SetWeld(uint8_t weld);
  void SetTool(int64_t tool);
  void SetMaterialPreset(const CDV_VrimCutMaterialPreset* preset);
  // Bits 1 rhinestone, 2 lattice, 4 line fill, 8 pierce.
  void RemoveEffects(int mask);
  void ReversePaths();
  void ClosePaths();
  // Rebuilds the generated fills of every listed object.
  void ApplyToObjects(int value);
  bool HasEffects();

  // ================= Moving, aligning and distributing (inches) =================

  // Moves every listed object by the same offset so that the selection's left and top edges
  // come to (x, y); unless the snapshot flag is set, the top-level transforms are re-applied
  // first.
  bool MoveTo(double x, double y);
  bool SetLeft(double x);
  bool SetTop(double y);
  // Nudges; afterwards the generated fills follow when anything changed.
  void MoveLeftBy(double d);
  void MoveRightBy(double d);
  void MoveUpBy(double d);
  void MoveDownBy(double d);
  // Each listed object to the reference rectangle; objects already in place are not touched.
  void AlignLeft(const CDV_Box2d& reference);
  void AlignCenterHorizontal(const CDV_Box2d& reference);
  void AlignRight(const CDV_Box2d& reference);
  void AlignTop(const CDV_Box2d& reference);
  void AlignCenterVertical(const CDV_Box2d& reference);
  void AlignBottom(const CDV_Box2d& reference);
  // Spread the listed objects (without the first one when leaveOutFirst is set), ordered by
  // their left (top) edges, across the reference rectangle; fewer than three do not move.
  void DistributeLeftEdges(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeRightEdges(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeCentersHorizontal(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeHorizontalGaps(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeTopEdges(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeBottomEdges(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeCentersVertical(const CDV_Box2d& reference, bool leaveOutFirst);
  void DistributeVerticalGaps(const CDV_Box2d& reference, bool leaveOutFirst);

  // ================= Queries of the panels and tools =================

  // The number of listed objects, where a listed folder counts its contents (recursively)
  // instead of itself; last receives the last object counted at the first level (a listed
  // object or a direct member of a listed folder). An empty list answers 0 and leaves last.
  int64_t CountLeafObjects(CDV_VrimObject** last);
  // CountLeafObjects gives more than 0: found at the first object that counts, where the
  // count reads every listed object.
  bool HasLeafObjects() const;
  // Two or more listed objects, or one group that (through single-child groups) holds two or
  // more children.
  bool HasSeveralParts();
  bool HasTwoSubpaths();
  // A listed group, shape or text that is not a text-on-path pair.
  bool HasUnpairedGroupOrText();
  CDV_VrimObject* FindImage();
  bool AllImages();
  // The only listed object when its path list holds exactly one subpath.
  CDV_VrimObject* GetSingleSubpathObject();
  void SetObjectsVisible(bool visible);
  void SetObjectsLocked(bool locked);
  // Containers first hand their transforms down; then each object is mirrored in place or,
  // with aboutLine set, about the line at x (y).
  void FlipHorizontal(bool aboutLine, double x, double y);
  void FlipVertical(bool aboutLine, double x, double y);
  // The matrix through every listed object's path list (flag 0x10 also bakes it).
  void TransformObjects(const double matrix[9], int flags);

  // Template data binding: the data source and "u" are written only when all agree; the other
  // six write the first object's value whatever the answer.
  int GetCommonTemplateDataSource(CDV_VrimTemplateDataSource*& out);
  int GetCommonTemplateUse(uint8_t& out);
  int GetCommonTemplateUseSize(uint8_t& out);
  int GetCommonTemplateWrapText(uint8_t& out);
  int GetCommonTemplateWidthType(int& out);
  int GetCommonTemplateWidth(double& out);
  int GetCommonTemplateHeightType(int& out);
  int GetCommonTemplateHeight(double& out);
  // A data source that refuses one listed object changes none and answers false; null unbinds
  // every object.
  bool SetTemplateDataSource(CDV_VrimTemplateDataSource* source);
  void SetTemplateUse(uint8_t use);
  void SetTemplateUseSize(uint8_t use);
  void SetTemplateWrapText(uint8_t wrap);
  void SetTemplateWidthType(int type);
  void SetTemplateWidth(double width);
  void SetTemplateHeightType(int type);
  void SetTemplateHeight(double height);

  // Generated fills. The common-value queries copy the first record found into the caller's
  // record and only ever set the mixed flag (the caller clears it first); an empty selection
  // leaves both as they were. Records are compared and copied through the selection services.
  // Rhinestones: over the leaves of the listed objects (containers walked into, empty ones
  // skipped); leaves without a record do not count.
  void GetCommonRhinestone(CDV_VrimRhinestoneSettings& out, uint8_t& mixed);
  // A record with a stone shape goes to every listed object (built); otherwise their rhinestone
  // records and objects are removed. The two counter totals go to the out arguments given.
  bool ApplyRhinestone(const CDV_VrimRhinestoneSettings* settings, int64_t* firstTotal, int64_t* secondTotal);
  // Over the listed objects themselves: the first one's record is copied; a later record that
  // differs sets the mixed flag and ends the scan.
  void GetCommonLattice(CDV_VrimLatticeSettings& out, uint8_t& mixed);
  bool SetLattice(const CDV_VrimLatticeSettings* settings);
  // Over the leaves, every leaf counting: only the first leaf's record (when it has one) is
  // copied; a later record that differs from the out record sets the mixed flag.
  void GetCommonLineFill(CDV_VrimLineFillSettings& out, uint8_t& mixed);
  bool SetLineFill(const CDV_VrimLineFillSettings* settings);
  void GetCommonPierce(CDV_VrimPierceSettings& out, uint8_t& mixed);
  bool SetPierce(const CDV_VrimPierceSettings* settings);
  // The pierce window's names for the two above: the first selected object's spacing (out left
  // as it was when it has none) and whether a later one differs; the spacing on every object.
  void GetPierceValue(CDV_VrimPierceSettings& spacing, bool& differs)
  {
    uint8_t mixed = 0;
    GetCommonPierce(spacing, mixed);
    differs = mixed != 0;
  }
  bool SetPierceAll(const CDV_VrimPierceSettings& settings) { return SetPierce(&settings); }

  // ================= Resizing, rotating and transform snapshots =================
  // Sizes are inches. An axis whose current size is 0.0001 inch or less keeps the factor 1.

  // Scales every listed object (flags 0x24, then committed) so that the selection gets the new
  // size; with keep set the changed side leads and the other follows in proportion; with
  // stroke set each stroke width is multiplied by the mean of the two factors. Positions are
  // not kept (callers move the selection back). Unless the snapshot flag is set, the top-level
  // transforms are re-applied first. Always true.
  bool Resize(bool keep, bool stroke, double width, double height);
  bool SetWidth(bool keep, bool stroke, double width);
  bool SetHeight(bool keep, bool stroke, double height);
  // Stores the origin in the selection and in every listed object.
  void SetRotateOrigin(double x, double y);
  // One object: its own origin (the stored one is left); none: status 0 and nothing written;
  // several: the centre of the selection's bounds, also stored, status 2.
  int GetRotateOrigin(double& x, double& y);
  // Every listed object about its own rotate origin (degrees). Always true.
  bool Rotate(double angle);
  // Different angles skew. Always true.
  bool RotateXY(double angleX, double angleY);
  // Transform dialogs: the two axes turned separately (angle and skew), and the transform mode
  // (0 rotate, 1 rotate the axes separately) of every listed object.
  bool RotateAxes(double angleX, double angleY) { return RotateXY(angleX, angleY); }
  void SetTransformMode(int mode) { SetRotateType(mode); }
  // 0 for an empty list, 2 when the objects differ.
  int GetCommonRotateType();
  void SetRotateType(int type);
  // Clears the mixed flag; true for an empty list; the first object's flag, the mixed flag set
  // when a later one differs.
  bool GetCommonKeepAspectRatio();
  // On the listed objects only, not their descendants.
  void SetKeepAspectRatio(bool keep);
  // Sets the snapshot flag and saves every listed object's transform state.
  void SnapshotTransforms();
  // Returns every listed object to its saved transform state; may be repeated.
  void RestoreTransforms();
  void ClearSnapshotFlag() { m_bSnapshot = 0; }
  // Undo-item collectors: one item per listed object, in list order, appended to the action.
  void AddTransformUndoItems(CDV_UndoAction* action);
  void AddAppearanceUndoItems(CDV_UndoAction* action);
  // Also one item per descendant of a listed group, depth first, right after its parent's.
  void AddSimpleAppearanceUndoItems(CDV_UndoAction* action, int64_t value);
  // Saved list 0 (list 0) or 1 (any other value): the ids of the listed objects, with the
  // status byte as marker.
  void SaveSelectionIds(int list);
  // Adds the page's objects of the saved list to the selection (ids no longer on the page are
  // skipped), then empties the list; a page-less selection does nothing.
  void RestoreSelectionIds(int list);
  void ClearPendingIds() { m_vecPendingIds.clear(); }

  // ================= Sending, target folder, page order and drawing =================

  // Copies the selected objects onto the target page as top-level objects named "<name> (1)"
  // (add-layer items in the action) and selects the copies there; without keep the originals
  // are deleted from their page (delete items in the same action) and this selection empties.
  // False, with nothing changed, for a null target, a page-less or an empty selection.
  bool SendToPage(CDV_VrimPage* target, bool keep, CDV_UndoAction* action);

  // The last listed object when it is a folder, else its nearest enclosing folder; null when
  // there is none or nothing is listed.
  CDV_VrimObject* GetTargetFolder();
  // A page-bound selection renumbers its page first; then the list is sorted by tree order.
  void SortByPageOrder();
  // Two or more listed objects, or one group (kind 1) with two or more children.
  bool IsMultiple();
  // Draws every listed object with the standard colour 3 and its layer colour. Bit 0x40 (draw
  // the path points) is kept for shapes and text-on-path groups only; such a group draws its
  // path first with 0x40 alone.
  void DrawSelectedObjects(CDV_DrawContext* context, uint32_t flags);

  // ================= Text operations on the selection =================
  // A text is an object of kind 8; a text-on-path pair an object with exactly two children,
  // one a text laid out on a path. The texts are reached through the selection text
  // operations (CDV_VrimSelectionTextHooks.h) and the text hooks.

  // Text masks of CollectTexts.
  static constexpr int kTextMaskStraight = 1;
  static constexpr int kTextMaskVertical = 2;
  static constexpr int kTextMaskOnPath = 4;
  static constexpr int kTextMaskArched = 8;

  // The text when CountLeafObjects gives 1 and the counted object is a text, or a text-on-path
  // group (kind 17) whose two children include a text (then that text); else null.
  CDV_VrimObject* GetSingleText();
  // Every listed object is a text (or a text-on-path pair); false for an empty list.
  bool AllObjectsAreTexts();
  bool AllTextOnPath();
  // Empties the vector, then appends the texts the mask selects, walking into other objects'
  // children; the number of entries.
  int64_t CollectTexts(std::vector<CDV_VrimObject*>& out, int mask);
  void ClearTextCharacterSelection();

  // Text attributes of the listed texts and of the texts of listed pairs (line spacing: plain
  // texts only). With an action, an EditText item per text is appended before the change.
  bool SetTextSizeMode(int mode, bool all, CDV_UndoAction* action);
  bool SetTextSize(bool all, CDV_UndoAction* action, double size);
  bool SetTextWidth(bool all, CDV_UndoAction* action, double width);
  bool SetTextTracking(bool all, CDV_UndoAction* action, double tracking);
  bool SetTextVerticalOffset(bool all, CDV_UndoAction* action, double offset);
  bool SetTextRotate(bool all, CDV_UndoAction* action, double angle);
  bool SetTextSkew(bool all, CDV_UndoAction* action, double angle);
  bool SetTextRotateType(int type, bool all, CDV_UndoAction* action);
  bool SetTextLineSpacing(CDV_UndoAction* action, double spacing);

  // Arched texts: the listed texts in mode 3. Getters read the first one (0 without one; the
  // radius then is the arch tool's). Setters append an arch-settings item per text first; the
  // angle and radius stop with false at the first text that refuses.
  int GetArchType();
  bool SetArchType(int type, CDV_UndoAction* action);
  bool SetArchMode(int value, CDV_UndoAction* action);
  double GetArchAngle();
  bool SetArchAngle(CDV_UndoAction* action, double angle);
  double GetArchRadius();
  bool SetArchRadius(CDV_UndoAction* action, double radius);
  // The first listed text-on-path pair only; 0 / false without one. The EditText item is
  // appended even when the offset is then refused (negative).
  double GetTextPathOffset();
  bool SetTextPathOffset(CDV_UndoAction* action, double offset);
  // Straight and arched texts, also inside groups; no undo item.
  bool SetTextJustify(int value);
  // The font record on the listed texts and the texts of listed pairs, each with an EditText
  // item first; with a font list the list gives up the text's fonts before and takes them again
  // after. Answers the number of texts handled.
  int64_t SetTextFont(const CDV_VrimFont& font, CDV_VrimFontList* fonts, bool all, CDV_UndoAction* action);
  // Common-value status of the full-justification record over the straight texts (also inside
  // groups): 1 without one, 0 when all equal the first (copied out), 2 when one differs.
  int GetCommonJustification(CDV_VrimTextJustification& out);
  bool SetJustification(const CDV_VrimTextJustification& record);
  // Empties the style's glyph list. All: every glyph of every listed text (and pair text), then
  // the style derives its values. Otherwise the first listed object's text hands its chosen
  // glyphs to the style.
  void CollectTextGlyphs(CDV_VrimTextStyle* style, bool all);

  // ================= Fields =================

  std::vector<int64_t> m_vecSavedIds0;  // selection recorded before an undoable change
  std::vector<int64_t> m_vecSavedIds1;  // selection recorded after it
  std::vector<int64_t> m_vecPendingIds;
  uint8_t m_bSavedMarker0 = 0;
  uint8_t m_bSavedMarker1 = 0;
  double m_dRotateOriginX = 0.0;  // inches
  double m_dRotateOriginY = 0.0;
  int32_t m_nRotateOriginMode = 5;                    // 5 again whenever AddObject leaves two or more objects
  std::vector<CDV_VrimObject*> m_vecObjects;          // not owned, in the order of selection
  CDV_VrimNodeSelection* m_pNodeSelection = nullptr;  // owned
  uint8_t m_bMixed = 0;
  uint8_t m_bStatus = 0;
  uint8_t m_bPageless = 0;          // fixed for the selection's life
  CDV_VrimPage* m_pPage = nullptr;  // not owned
  uint8_t m_bSnapshot = 0;          // while set, MoveTo leaves the top-level transforms alone

private:
  // The open scan's walk of the list (taken when first asked); null with no scan open or an
  // empty list.
  const vrim_selection::SDV_SelectionScan* CurrentScan();
  void DropScan();

  vrim_selection::SDV_SelectionScan* m_pScan = nullptr;  // owned, while a scan is open
  int32_t m_nScanDepth = 0;

  void RemoveFirst(const CDV_VrimObject* object);
  // Refreshes the generated fills after a nudge.
  void NudgeRefresh();
  // Moves each listed object's left (or top) edge to the target the rule gives for it, when
  // it differs; then, once for all, the moved objects' generated fills follow.
  void AlignEach(bool horizontal, double (*target)(CDV_VrimObject* object, const CDV_Box2d& reference),
                 const CDV_Box2d& reference);
  // The list to distribute: a copy, without its first entry when asked, sorted by left (top)
  // edges; the top-level transforms are re-applied first.
  std::vector<CDV_VrimObject*> PrepareDistribution(bool leaveOutFirst, bool horizontal);
  void FinishDistribution();
  // Empties the selection of the page this selection belongs to (nothing when page-less).
  void ClearOwnPageSelection();
};

// Installs the page selection in the document hooks (newSelection, deleteSelection, deselectAll,
// selectObject, deselectObject, getSelectedObjects, countLeafObjects) and the object hooks
// (addToSelection), so that pages make a CDV_VrimSelection and their operations use it. Called
// once at start-up; tests call it too.
void InstallSelectionHooks();

// Effects: applies the identity transform with the mode to each distinct top-level object of the
// selection; mode 2 writes each one's transform into its path points and resets it.
void CollectSelectedGroups(CDV_VrimSelection* selection, int mode);
