// CDV_VrimObject: the base class of every object of a design.
//
// Every object carries its identity (a kind number and a unique id), names, two id lists, its
// binding to a template data source, its geometry (an embedded path list, cached rectangles and
// transform matrices), its appearance, cut attributes, flags, the records and objects attached
// to it and its place in the object tree (a parent and owned children in z-order, index 0 the
// bottom-most).
//
// Units: stored lengths and coordinates are internal units, g_dUnitsPerInch of them to a
// document unit; operations that take or give document units say so. Rectangles are CDV_Box2d
// records read as left = minX, top = minY, right = maxX, bottom = maxY (y grows downwards); a
// cached rectangle counts as empty when all four values are 0. Matrices are nine doubles in rows
// a b c / d e f / g h i; a point is a row vector, (x, y) maps to (x·a + y·d + g, x·b + y·e + h);
// a product M·N applies M first.
//
// The virtual operations are declared in the order of the object's operation table; the
// comments "(... come here)" mark the places of operations that other parts of the object model
// add.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "document/internal/objects/CDV_VrimMatrixSlot.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "geometry/CDV_Point.h"
#include "geometry/CDV_VrimColorSlot.h"

class CDV_BitReader;
class CDV_BitStream;
class CDV_DrawContext;
class CDV_SvgObject;
class CDV_SvgSink;
class CDV_SvgWriteOptions;
class CDV_SvgWriter;
class CDV_VrimCutCommandBuilder;
class CDV_VrimCutMaterialPreset;
class CDV_VrimObjectDash;
class CDV_VrimObjectStyle;
class CDV_VrimPathCommand;
class CDV_VrimPatternFill;
class CDV_VrimPrintCommands;
class CDV_VrimFontCollector;
class CDV_VrimGradient;
class CDV_VrimLineStyle;
class CDV_VrimOutputContext;
class CDV_VrimPage;
class CDV_VrimPen;
class CDV_VrimSelection;
class CDV_VrimSourceNameMap;
class CDV_VrimTemplateDataSource;
class CDV_VrimToolPasses;
// Tool data that the objects of a cut job share.
using CDV_VrimSharedToolPasses = std::shared_ptr<CDV_VrimToolPasses>;
struct CDV_VrimLatticeSettings;
struct CDV_VrimLineFillSettings;
struct CDV_VrimPierceSettings;
struct CDV_VrimRhinestoneSettings;
struct CDV_VrimSegmentHit;
struct DV_RECT;

// An object the application attaches to a document object; owned, deleted through its virtual
// destructor.
class CDV_VrimObjectExtension
{
public:
  virtual ~CDV_VrimObjectExtension() = default;
  // A new record with the same values (the caller owns it); null when none can be made.
  virtual CDV_VrimObjectExtension* Copy() const = 0;
};

// Object kinds.
enum : int32_t
{
  kVrimKindGroup = 1,
  kVrimKindShape = 2,
  kVrimKindGlyph = 5,
  kVrimKindHiliteBox = 6,
  kVrimKindText = 8,
  kVrimKindPath = 10,
  kVrimKindRhinestone = 11,
  kVrimKindImage = 13,
  kVrimKindFolder = 16,
  kVrimKindTextOnPath = 17,
  kVrimKindRoot = 18,
  kVrimKindClippingGroup = 19,
  kVrimKindPierce = 20,
  kVrimKindDash = 21,
  kVrimKindCanvas = 22,
};

// Values nearly every object leaves at their defaults: the template data source binding, the
// state kept during a live transform, the extents the cut output and groups record, and the
// objects that stand for the object in the current cut output. An object makes its record on
// the first change (CDV_VrimObject::EditRare).
class CDV_VrimObject;

struct CDV_VrimObjectRareFields
{
  CDV_VrimTemplateDataSource* m_pDataSource = nullptr;  // not owned
  uint8_t m_bDataSourceUse = 0;
  uint8_t m_bDataSourceUseSize = 0;
  int32_t m_nDataSourceWidthType = 0;
  double m_dDataSourceWidth = 3.0;  // document units
  int32_t m_nDataSourceHeightType = 0;
  double m_dDataSourceHeight = 3.0;  // document units
  uint8_t m_bDataSourceWrapText = 0;
  double m_dSavedStrokeWidth = 0.0;
  CDV_Point m_ptSavedCenter;
  CDV_Box2d m_rcPointExtent;
  double m_rcAuxExtent[4] = {0.0, 0.0, 0.0, 0.0};  // smallest x, largest x, smallest y, largest y
  CDV_VrimObject* m_pWeldResult = nullptr;         // not owned
  CDV_VrimObject* m_pWeldSelf = nullptr;
  CDV_VrimObject* m_pCroppedCopy = nullptr;
  // Attachments, generated objects and links that only some objects have.
  CDV_VrimPen* m_pStrokePen = nullptr;                          // owned
  CDV_VrimLineStyle* m_pCustomStroke = nullptr;                 // owned by the custom stroke registry
  CDV_VrimRhinestoneSettings* m_pRhinestoneSettings = nullptr;  // owned
  CDV_VrimLatticeSettings* m_pLatticeSettings = nullptr;        // owned
  CDV_VrimLineFillSettings* m_pLineFillSettings = nullptr;      // owned
  CDV_VrimPierceSettings* m_pPierceSettings = nullptr;          // owned
  CDV_VrimObject* m_pPatternFill = nullptr;                     // owned pattern-fill object
  CDV_VrimObject* m_pStyleOutline = nullptr;                    // owned shadow or blackout outline
  CDV_VrimObject* m_pPathObject = nullptr;                      // owned path object that shows this object
  CDV_VrimObject* m_pDash = nullptr;                            // dash object
  CDV_VrimObject* m_pRhinestoneObject = nullptr;                // owned generated fill objects
  CDV_VrimObject* m_pLatticeObject = nullptr;
  CDV_VrimObject* m_pLineFillObject = nullptr;
  CDV_VrimObject* m_pPierceObject = nullptr;
  CDV_VrimObject* m_pFillOwner = nullptr;                     // for a generated fill object: its owner
  CDV_VrimObject* m_pTextPathObject = nullptr;                // the path a text follows; not deleted here
  CDV_VrimObject* m_pClippingChild = nullptr;                 // not owned
  CDV_VrimCutMaterialPreset* m_pCutMaterialPreset = nullptr;  // owned copy
  CDV_VrimObjectExtension* m_pExtension = nullptr;            // owned
  // Values that keep their defaults unless the object is text, a generated fill or edited in
  // a particular way.
  int64_t m_nUserTag = 0;
  double m_dShadowMiterLimit = 1.0;
  double m_dEmWidth = 1.0;
  double m_dEmHeight = 1.0;
  double m_dEmFactorX = 1.0;
  double m_dEmFactorY = 1.0;
  int32_t m_nPendingFillUpdate = 0;
  int32_t m_nKindExtra = 0;
  int32_t m_nCompositeMode = 0;
  int32_t m_nHandleMode = 5;
  int32_t m_nRotateType = 0;  // 0 angle, 1 skew, 2 mixed
  int32_t m_nUserValue = 0;
};

class CDV_VrimObject
{
public:
  // A default object with the next unique id.
  CDV_VrimObject();
  CDV_VrimObject(const CDV_VrimObject&) = delete;
  CDV_VrimObject& operator=(const CDV_VrimObject&) = delete;

  // ================= Virtual operations, in table order =================

  // Releases the content; the children are not deleted (containers delete theirs).
  virtual ~CDV_VrimObject();
  virtual int GetAuxValue();

  // ---- Template data source binding (getters answer 0) ----
  virtual CDV_VrimTemplateDataSource* GetDataSourceAndUse(uint8_t* pUse);
  virtual int GetDataSource(CDV_VrimTemplateDataSource*& out);
  virtual bool SetDataSource(CDV_VrimTemplateDataSource* source);
  virtual int GetDataSourceUse(uint8_t& out);
  virtual void SetDataSourceUse(uint8_t use);
  virtual int GetDataSourceUseSize(uint8_t& out);
  virtual void SetDataSourceUseSize(uint8_t use);
  virtual int GetDataSourceWidthType(int& out);
  // Rule 1 also takes the current width (document units) as the width limit.
  virtual bool SetDataSourceWidthType(int rule);
  virtual int GetDataSourceWidth(double& out);
  // Stored only when greater than 0.
  virtual bool SetDataSourceWidth(double width);
  virtual int GetDataSourceHeightType(int& out);
  virtual bool SetDataSourceHeightType(int rule);
  virtual int GetDataSourceHeight(double& out);
  virtual bool SetDataSourceHeight(double height);
  virtual int GetDataSourceWrapText(uint8_t& out);
  virtual void SetDataSourceWrapText(uint8_t wrap);
  virtual void ApplySourceNameMap(const CDV_VrimSourceNameMap& map);

  // ---- Id lists (0 is never stored) ----
  virtual bool HasIdListA();
  virtual bool HasIdListB();
  // Unique: appended unless present; not unique: the list becomes the one id.
  virtual void AddIdA(uint32_t id, bool unique);
  virtual void AddIdB(uint32_t id, bool unique);
  virtual void RemoveIdA(uint32_t id);
  virtual void RemoveIdB(uint32_t id);
  // Appends the own list, after the descendants' lists when recursive.
  virtual void CollectIdsA(std::vector<uint32_t>& out, bool recursive);
  virtual void CollectIdsB(std::vector<uint32_t>& out, bool recursive);
  virtual void CollectFonts(CDV_VrimFontCollector* collector, bool recursive);
  // Counts of the geometry with every attached path (optionally summed over the subtree).
  virtual int64_t CountSubpaths(bool recursive);
  virtual int64_t CountPoints(bool recursive);
  virtual int64_t CountNodes(bool recursive);

  // ---- Collecting (each appends the object itself when its test holds) ----
  virtual void CollectCuttable(std::vector<CDV_VrimObject*>& out);
  virtual void CollectPrintable(std::vector<CDV_VrimObject*>& out);
  virtual void CollectStroked(std::vector<CDV_VrimObject*>& out);
  virtual void CollectFilled(std::vector<CDV_VrimObject*>& out);
  virtual void CollectVisibleImages(std::vector<CDV_VrimObject*>& out);

  // ---- Cut material preset and extension object ----
  // 0 and the attached preset copied into the record, or 1 (and the record's name emptied)
  // when none is attached.
  virtual int GetCutMaterialPresetInto(CDV_VrimCutMaterialPreset& record);
  virtual CDV_VrimCutMaterialPreset* GetCutMaterialPreset();
  // Attaches a copy of the preset (switching the cut action between cut and draw), or removes
  // the attached one for null; always true.
  virtual bool SetCutMaterialPreset(const CDV_VrimCutMaterialPreset* preset);
  virtual void ReleaseExtensionRecursive();
  virtual CDV_VrimObjectExtension* GetExtension();
  // Deletes the previous extension, then stores the given one (null clears).
  virtual void SetExtension(CDV_VrimObjectExtension* extension);
  virtual void SetUserValue(int value);
  // A new shape (a canvas, kind 22, when bit 1 of kindFlags is set) holding a copy (copy flag 2)
  // of the path list GetPathList(pathListFlags) gives; no attribute is copied. The caller owns
  // it; null when no canvas can be made.
  virtual CDV_VrimObject* NewShapeFromPaths(int kindFlags, int pathListFlags);

  // ---- Tree: named parts and z-order ----
  virtual int HideNamedParts();
  virtual void BringToFront();
  virtual void BringForward();
  virtual void SendBackward();
  virtual void SendToBack();
  // Empties the geometry and the cached rectangles and drops the style outline.
  virtual void ClearPaths();
  virtual void ReleaseContent();
  // Records a change: the change counter grows, the preview is marked dirty, and the parent
  // is told the same way.
  virtual void Invalidate();

  // ---- Kind tests ----
  virtual bool IsGroup();
  virtual bool IsVectorKind();
  virtual bool CanBeCut();
  virtual bool IsPrintable();
  virtual bool HasStrokeToDraw();
  virtual bool HasFillToDraw();
  virtual bool IsRegionSelectable();
  // Reverses every subpath of the own list; a change is counted when there is a subpath.
  virtual void ReverseSubpaths();
  // Closes the open subpaths of the own list; a change is counted when one was closed.
  virtual void CloseOpenSubpaths();

  // ---- Copying ----
  // Clone flags: 0x1 copy the geometry (paths, transform, control and exact bounds), 0x2 keep
  // the unique id. The attribute flags are those of CopyAttributesTo. The copy is detached (no
  // parent, no children in the base class) and belongs to the caller.
  virtual CDV_VrimObject* Clone(int cloneFlags, int attributeFlags);
  // A new default object of the object's own class.
  virtual CDV_VrimObject* NewInstance();
  // ReleaseContent when release is set.
  virtual void Reset(int unused, bool release);
  virtual void OnBeforeEdit();
  virtual void OnAfterEdit();
  virtual bool CanBeCopied();
  virtual void AfterLoad();
  virtual void UpdateNameFromContent();
  // Flag 1 the fill part (type, colour, then the gradient fitted to the exact bounds or the
  // pattern), flag 2 the stroke part (type, colour, then the pen for a pen stroke).
  virtual void ApplyObjectStyle(const CDV_VrimObjectStyle& style, int flags);
  // Flag 1: the style takes the fill part; flag 2: the stroke part.
  virtual void StoreObjectStyle(CDV_VrimObjectStyle& style, int flags);
  // Fill becomes a colour stroke and stroke a colour fill, through the setters below.
  virtual void SwapFillAndStroke();

  // ---- Fill and stroke (the getters; the setters come beside them) ----
  virtual int GetFillColor(CDV_Color& out);
  // (SetFillColor comes here.)
  // Nothing happens for an equal colour; otherwise Invalidate, store, and the lattice and
  // rhinestone objects follow.
  virtual void SetFillColor(const CDV_Color& color);
  virtual int GetFillType(int& out);
  // (SetFillType comes here.)
  // Type 4 (mixed) is ignored; type 0 also deletes the gradient and the pattern fill.
  virtual void SetFillType(int type);
  // The pen's colour while the stroke type is 2 (pen) and a pen is set, else the stroke colour.
  virtual int GetStrokeColor(CDV_Color& out);
  // (SetStrokeColor comes here.)
  virtual void SetStrokeColor(const CDV_Color& color);
  virtual int GetStrokeType(int& out);
  // (SetStrokeType, GetGradient, SetGradient, SetGradientPoints, GetStrokePen and SetStrokePen
  // come here.)
  // Type 3 (mixed) and an unchanged type are ignored; type 2 takes the nearest pen of the
  // global pen sets.
  virtual void SetStrokeType(int type);
  virtual int GetGradient(CDV_VrimGradient*& out);
  // A copy of the gradient (fitted to the rectangle when one is given; internal units), or
  // none for null. Answers whether a gradient was given; the fill type is not changed.
  virtual bool SetGradient(const CDV_VrimGradient* gradient, const CDV_Box2d* rect);
  // Document units; false when no gradient is attached.
  virtual bool SetGradientPoints(double x1, double y1, double x2, double y2);
  virtual int GetStrokePen(CDV_VrimPen*& out);
  // A copy of the pen (its colour becomes the stroke colour), or none for null.
  virtual void SetStrokePen(const CDV_VrimPen* pen);
  virtual int GetStrokeWidth(double& out);
  // (SetStrokeWidth, MultiplyStrokeWidth and the alpha, cap, join and miter pairs come here.)
  // Widths of 0 or less are refused (false).
  virtual bool SetStrokeWidth(double width);
  // Scales the width of the object and its subtree; nothing happens when the result is not
  // greater than 0.
  virtual void MultiplyStrokeWidth(double factor);
  virtual int GetFillAlpha(double& out);
  // Stores max(alpha, 0); answers alpha >= 0.
  virtual bool SetFillAlpha(double alpha);
  virtual int GetStrokeAlpha(double& out);
  virtual bool SetStrokeAlpha(double alpha);
  virtual int GetStrokeCap(int& out);
  virtual void SetStrokeCap(int cap);
  virtual int GetStrokeJoin(int& out);
  virtual void SetStrokeJoin(int join);
  virtual int GetStrokeMiter(double& out);
  // Negative limits are refused (false).
  virtual bool SetStrokeMiter(double miter);

  // ---- Cut action ----
  virtual int GetCutDrawType(int& out);
  // Action 10 (the mixed value) is ignored; a change counts; the generated fill objects follow.
  virtual void SetCutDrawType(int action);
  virtual bool IsPrintCutGroup();
  virtual void SetPrintCutGroup(bool value);
  virtual void SwitchDrawToCut();
  virtual void SwitchToDraw();

  // ---- Mirroring (document units) ----
  virtual void FlipHorizontal(int aboutAxis, double axisX, double axisY);
  virtual void FlipVertical(int aboutAxis, double axisX, double axisY);

  // ---- Style and shadow outline ----
  // The style outline (or, for a blackout without one, nothing) becomes the own paths (holes
  // dropped for blackout styles, current positions as base positions); the style becomes 0.
  virtual void ConvertStyleToPaths();
  // Ignored while the style is 4 (mixed). A change of style counts; with rebuild the outline is
  // built (shadow styles, once), dropped (style 0) or the holes classified (blackout styles).
  virtual void SetStyle(int style, bool rebuild);
  virtual int GetStyle(int& out);
  // Document units; a new size drops and rebuilds the outline. Always true.
  virtual bool SetShadowSize(double size);
  virtual int GetShadowSize(double& out);
  virtual int GetShadowMiterLimit(double& out);
  // Negative limits are refused (false); otherwise the outline is rebuilt.
  virtual bool SetShadowMiterLimit(double limit);
  virtual int GetShadowType(int& out);
  // 0 straight, 1 rounded, 2 pointed; with rebuild the outline is rebuilt.
  virtual void SetShadowType(int type, bool rebuild);

  // ---- Parent ----
  virtual void SetParent(CDV_VrimObject* parent);

  // ---- Position and size (document units) ----
  virtual void GetPosition(double* x, double* y);
  virtual bool SetPosition(double x, double y);
  virtual double GetLeft();
  virtual bool SetLeft(double x);
  virtual void GetCenter(double* x, double* y);
  virtual double GetTop();
  virtual bool SetTop(double y);
  virtual const CDV_Box2d& GetBounds();
  virtual const CDV_Box2d& GetControlBounds();
  virtual const CDV_Box2d& GetBoundsWithStroke();
  virtual double GetWidth();
  virtual bool SetWidth(double w);
  virtual double GetHeight();
  virtual bool SetHeight(double h);
  virtual void GetSize(double* w, double* h);
  // Resizes by scaling about the origin of internal coordinates; negative values mirror.
  virtual bool SetSize(double w, double h);
  virtual int GetRotateType();
  virtual void SetRotateType(int type);
  virtual bool RotateAboutCenter(double angle);
  virtual bool SkewAboutCenter(double angle1, double angle2);
  virtual bool GetKeepAspectRatio();
  virtual void SetKeepAspectRatio(bool value, bool recursive);
  // Deletes the subpaths of the own list that lie inside another closed subpath.
  virtual void RemoveHoles();

  // ---- Geometric hit tests ----
  // (x, y) in document units, tolerances in internal units.
  virtual bool HitTestBounds(double x, double y, double toleranceX, double toleranceY);
  virtual CDV_VrimObject* FindHitObject(double x, double y, double toleranceX, double toleranceY);
  virtual bool BoundsOverlap(CDV_VrimObject* other);
  virtual bool BoundsContain(CDV_VrimObject* other);
  virtual bool ContainsPaths(CDV_VrimObject* other);
  // False unless the bounds overlap the subpath's; then true when a child answers true, else
  // per outer subpath of GetPathList(4): mode 0 the flattened outlines cross, mode 1 the
  // object's subpath lies inside the given (closed) one.
  virtual bool CrossesSubpath(const CDV_VrimSubpath* subpath, int mode);

  // ---- Binary records (content files and the design library) ----
  // The readers answer false, leaving the object partly read, when the data ends early or a
  // count, depth or value lies beyond what the data can hold.
  // Reads the own part of a library shape record (scrambled points scaled by the em size).
  virtual bool ReadPathsPoints(CDV_BitReader& reader, uint32_t key);
  // Writes the object record and every child's (kind byte, then its record). An object with a
  // rhinestone object (else a lattice object) writes that object's record instead.
  virtual void WriteRecord(CDV_BitStream& stream, uint32_t key);
  // Reads an object record into this new object; a record's children are read and appended
  // (by containers) or read past (by leaves).
  virtual bool ReadRecord(CDV_BitReader& reader, uint32_t key);
  virtual void WritePaths(CDV_BitStream& stream, uint32_t key, uint32_t r1, uint32_t r2);
  virtual bool ReadPaths(CDV_BitReader& reader, uint32_t key, uint32_t r1, uint32_t r2);
  virtual void WriteTransform(CDV_BitStream& stream);
  virtual bool ReadTransform(CDV_BitReader& reader);
  virtual void OnRecordRead();
  virtual void ResetUnitFactor();

  // ---- Transforms ----
  virtual void CommitTopLevelTransform(int flags);
  virtual void CommitTransform(int flags);
  // T := T·N. Flag 1 leaves the points; flag 2 bakes the result into the points and resets
  // every matrix; flag 8 bakes the points first. With flag 2, flag 16 moves the points alone:
  // the outline's boxes are left for the caller to recompute (RecomputeBoundsFromPaths).
  virtual void ApplyMatrix(const double N[9], int flags);
  // Flag 4 stores N as the transform; flag 1 leaves the points.
  virtual void SetMatrix(const double N[9], int flags);
  virtual void Translate(int flags, double dx, double dy);
  // About the rotation centre; equal angles rotate, different angles rotate and skew.
  virtual void Rotate(int flags, double angleX, double angleY);
  virtual void Scale(int flags, double sx, double sy);
  // The points show T·N; flag 4 stores T·N as the transform; flag 0x20 leaves the ancestors'
  // bounds alone.
  virtual void Transform(const double N[9], int flags);
  virtual void TranslateFull(int flags, double dx, double dy);
  virtual void TransformHookA();
  virtual void StretchFull(int flags, double sx, double sy);
  virtual void TransformFull(const double N[9], int flags);
  // Current positions := projective image of the base positions (flag 0x10 bakes them).
  virtual void ApplyPerspective(const double H[9], int flags);
  virtual void ReapplyTransform(int flags);
  // Records the extreme point coordinates of the own list (m_rcPointExtent: minX, maxX, minY,
  // maxY, internal units) and flags the object (m_bOutsideArea, appended to the list) when they
  // leave the rectangle (document units). Welded objects are skipped. Answers the flag.
  virtual bool FlagIfOutsideArea(std::vector<CDV_VrimObject*>& outside, double left, double right, double top,
                                 double bottom);
  // The path list that stands for the geometry: bit 0 the rhinestone object's, bit 1 the
  // lattice object's, bit 3 the line-fill object's, bit 4 the pierce object's, bit 2 the
  // shadow outline's (shadow styles), otherwise the own list.
  virtual CDV_VrimPathList* GetPathList(int flags);
  // Clears out and hands it (out should be a reference list: the subpaths are shared, not
  // copied) the subpaths this object's cut consists of.
  virtual void BuildCutPaths(CDV_VrimPathList& out);
  virtual CDV_VrimPathList& GetOwnPathList();
  // Subpaths of GetPathList(4).
  virtual int64_t CountEffectiveSubpaths();
  virtual void SetPaths(const CDV_VrimPathList* paths, int copyFlags);
  virtual bool ExpandGeneratedGeometry();

  // ---- Drawing (kVrimDraw… flags of CDV_VrimObjectDraw.h; colours 0x00BBGGRR) ----
  virtual void DrawBackground(CDV_DrawContext* ctx);
  // Paints the object with its fill and stroke and the marks the flags ask for; always 1.
  virtual int Draw(CDV_DrawContext* ctx, uint32_t flags, const CDV_Color* fillColor, const CDV_Color* strokeColor);
  // Whether Draw with the flags paints this object with one plain fill and outline of the path
  // AddDrawPath gives (a plain shape: no generated, patterned, gradient, dashed or path-object
  // drawing, no marks, no outline underlay, no open subpath put aside for a separate outline,
  // nothing the flags leave out), so that other such objects' paths may join it.
  bool DrawsPlainPath(uint32_t flags);
  // Whether Draw with the same flags and colours sets the same drawing state for both objects
  // (colours, opacities, fill rule, outline width, cap, join, miter, compositing, cut action).
  bool DrawsAlike(CDV_VrimObject& other);
  // Whether Draw and AddDrawPath put the box of the path in place of the path: where the
  // context draws paths within m_fDotPathPixels as dots and the path is that small.
  bool DrawsAsDot(const CDV_DrawContext* ctx);
  // Adds the subpaths Draw outlines and fills to the context's path.
  void AddDrawPath(CDV_DrawContext* ctx);
  // Scaled to fit and centred into the device rectangle.
  virtual void DrawFittedToRect(CDV_DrawContext* ctx, const DV_RECT& rect, uint32_t flags, const CDV_Color* fillColor,
                                const CDV_Color* strokeColor);
  virtual void DrawPointMark(CDV_VrimPathPoint* point, CDV_DrawContext* ctx, uint32_t color, uint32_t flags);
  // Strokes the subpath's segments from its first anchor (not closed).
  virtual void StrokePaths(CDV_DrawContext* ctx, CDV_VrimSubpath* subpath);
  virtual void DrawHandles(CDV_DrawContext* ctx, CDV_VrimPathPoint* anchor);
  virtual void SetEmFactorX(double factor);
  virtual void SetEmFactorY(double factor);
  virtual void CommitPositionsRecursive();
  virtual void RecomputeBoundsRecursive(bool recomputeLeaf);
  virtual void RefreshBounds();

  // ---- Child list ----
  virtual void UpdateTextOnPathLink();
  virtual bool ReplaceChild(CDV_VrimObject* oldChild, CDV_VrimObject* newObject);
  virtual bool AddChild(CDV_VrimObject* child);
  // The index is clamped at 0; past the end appends.
  virtual bool InsertChild(CDV_VrimObject* child, int64_t index);
  virtual bool RemoveFromParent();
  // Deletes the child, or hands it its ancestors' transform so that it keeps its place on the
  // page and belongs to the caller.
  virtual bool RemoveChild(CDV_VrimObject* child, bool deleteChild, int64_t* outIndex);
  // Deletes those of the objects that are children here, as RemoveChild does one after the
  // other, but brings the rectangles up to date once at the end.
  void DeleteChildren(const std::vector<CDV_VrimObject*>& children);
  virtual void RemoveAllChildren(bool deleteChildren);
  virtual void RemoveEmptyContainers(bool deleteChildren);
  virtual int64_t IndexOfChild(const CDV_VrimObject* child);
  virtual CDV_VrimObject* GetChild(int64_t index);
  virtual CDV_VrimObject* FindChildById(int64_t id, int64_t* outIndex);
  virtual int64_t IndexOfChildPtr(const void* pointer);
  virtual bool IsAncestorOf(const CDV_VrimObject* object);
  virtual bool CanHaveChildren();
  // (x, y) in document units.
  virtual bool HitTestOutline(int flags, double x, double y);
  virtual int GetAuxFlag();

  // ---- Live dragging and containers' transforms ----
  virtual void SaveTransformState();
  virtual void RestoreTransformState();
  virtual void RestoreStrokeWidth();
  virtual void DistributeTransform();
  virtual void TransformPointLists(const std::vector<std::vector<CDV_VrimPathPoint*>>& lists);
  virtual void ApplyMatrixOf(CDV_VrimObject* object, bool withAncestors);
  virtual void OnTransformDistributed();
  virtual void FlattenTransform();
  virtual void AcceptParentTransform(const double P[9]);
  virtual void RefreshTopLevelTransform();
  virtual void TransformHookB();
  virtual void ReservedHookF();
  virtual int GetHandleMode(int* out);
  // Document units.
  virtual void SetRotationCenter(double x, double y);
  virtual int GetBoundsCenter(double* x, double* y);
  virtual void ResetRotationCenter();

  // ---- State flags ----
  // (IsSelected and SetSelected come here.)
  // A generated fill object answers its owner's selection.
  virtual bool IsSelected();
  // Not a document change; the dash, lattice and rhinestone objects follow, and the subtree
  // too when withChildren is set.
  virtual void SetSelected(bool selected, bool withChildren);
  virtual bool IsVisible();
  // Also on the subtree; showing is refused under a hidden container.
  virtual void SetVisible(bool visible);
  // (ToggleVisible comes here.)
  virtual void ToggleVisible();
  virtual bool IsVisibleInTree();
  // (SetLocked, ToggleLocked, the clip, fill rule, composite mode, weld and tool pairs,
  // GetPointCount and GetAnchorCount come here.)
  virtual void SetLocked(bool locked);
  virtual void ToggleLocked();
  virtual int GetClip(int& out);
  virtual void SetClip(int clip);
  // 0 even-odd, 1 non-zero winding.
  virtual int GetFillRule(int& out);
  virtual void SetFillRule(int rule);
  virtual int GetCompositeMode(int& out);
  virtual void SetCompositeMode(int mode);
  // The PDF blend modes kept as the composite mode: 0 normal, 1 to 11 Multiply, Screen,
  // Overlay, Darken, Lighten, ColorDodge, ColorBurn, HardLight, SoftLight, Difference,
  // Exclusion; anything else is normal.
  void SetBlendMode(int mode) { SetCompositeMode(mode >= 1 && mode <= 11 ? mode : 0); }
  virtual int GetWeld(uint8_t& out);
  // A change counts.
  virtual void SetWeld(uint8_t weld);
  virtual int GetTool(int64_t& out);
  // Negative values become 0; a change counts.
  virtual void SetTool(int64_t tool);
  // Points and anchors of GetPathList(4) (a closed subpath counts one anchor less).
  virtual int64_t GetPointCount();
  virtual int64_t GetAnchorCount();
  virtual CDV_VrimLineStyle* GetCustomStroke();

  // ---- Attachments and generated fills ----
  // Stores the pointer (a change invalidates); a dash pattern builds the dash object (with
  // build), a solid style deletes it.
  virtual void SetCustomStroke(CDV_VrimLineStyle* style, bool build);
  virtual bool HasDashPattern();
  virtual bool IsDashSource();
  // Rebuilds the dash object (a second copy goes into the list when given; the caller owns it);
  // false, the dash object deleted, for a welded or outside object or without a pattern.
  virtual bool RebuildDash(std::vector<CDV_VrimObject*>* list);
  // With detach the object forgets the dash object, which the caller then owns.
  virtual CDV_VrimObjectDash* GetDash(bool detach);
  virtual bool HasRhinestoneObject();
  // Each setter stores a copy of the settings (dropping the other generated fills) and, with
  // build, makes the generated object; null removes them. Nothing happens while a path object
  // shows the object.
  virtual bool SetRhinestoneFill(const CDV_VrimRhinestoneSettings* settings, bool build);
  virtual CDV_VrimRhinestoneSettings* GetRhinestoneFill();
  virtual void RebuildRhinestone();
  virtual bool SetLatticeFill(const CDV_VrimLatticeSettings* settings, bool build);
  virtual CDV_VrimLatticeSettings* GetLatticeFill();
  virtual void RebuildLattice();
  virtual bool SetLineFill(const CDV_VrimLineFillSettings* settings, bool build, CDV_VrimObject* reference);
  virtual CDV_VrimLineFillSettings* GetLineFill();
  virtual void RebuildLineFill();
  virtual bool SetPierce(const CDV_VrimPierceSettings* settings, bool build);
  virtual CDV_VrimPierceSettings* GetPierce();
  virtual void RebuildPierce();
  virtual void RebuildFills();
  // Flags 1 rhinestone, 2 lattice, 4 line fill, 8 pierce; the subtree first.
  virtual void ReleaseFills(int flags);
  virtual bool HasFillObjects();
  // Replaces the pattern-fill object (null removes it) and carries its content ids; true.
  virtual bool SetPatternFill(const CDV_VrimPatternFill* settings);
  // out := the pattern object's settings (null without one); true when there is none.
  virtual bool GetPatternFillInto(const CDV_VrimPatternFill*& out);
  virtual CDV_VrimObject* GetPatternFillObject();
  virtual CDV_VrimObject* GetClippingChild();
  // Writes the transform as three lines of text; nothing happens when the file cannot be made.
  virtual void DumpMatrix(const CDV_Path& location);

  // ---- Output hooks ----
  virtual int CollectSvgObjects(std::vector<CDV_SvgObject*>& out, const CDV_SvgWriteOptions* options);
  // One subpath as an SVG path element stroked in the fill colour, coordinates times
  // *scale / 96; the list takes it.
  virtual void ExportSvgPath(CDV_VrimSubpath* subpath, int ignored, std::vector<CDV_SvgObject*>& out,
                             const double* scale);
  virtual bool WriteSvg(CDV_SvgWriter* writer, CDV_SvgSink* sink, const CDV_SvgWriteOptions* options);
  virtual int BuildCutCommands(std::vector<CDV_VrimPathCommand*>& out);
  virtual int EmitCutCommands(CDV_VrimCutCommandBuilder* builder);
  // A closed list (the closed subpaths) and, when there are open subpaths, an open list; the
  // caller owns the lists. True.
  virtual bool BuildPrintCommands(std::vector<CDV_VrimPrintCommands*>& out);
  virtual void AddPrintSubpath(CDV_VrimPrintCommands& list, CDV_VrimSubpath* subpath);
  virtual void DrawDecoration(CDV_DrawContext* ctx);
  virtual void ReservedHookA();
  virtual void ReservedHookB();
  virtual void ReservedHookE();
  // Bakes into the points (flag 1 the effective list, 2 the own list, 4 the style outline's),
  // over the subtree; every matrix is reset.
  virtual void BakeTransform(const double N[9], int flags);
  virtual CDV_VrimObject* MakeGroupCopy();

  // ---- Bounds maintenance ----
  virtual void RecomputeBoundsFromPaths();
  // Bounds from the children, then the ancestors' bounds.
  virtual void UpdateBounds();
  virtual void RecomputeBoundsFromChildren();
  // The container's rectangles as the union of its children's as they stand (what
  // RecomputeBoundsFromChildren gives once every descendant is current, without measuring them
  // again); nothing for a leaf.
  void UniteChildBounds();
  virtual void UpdateParentBounds();
  virtual void RefreshParentBounds();
  // After this object's rectangles only grew (they hold what they held before): each
  // ancestor's union over its children grows by them, the union UpdateParentBounds would take
  // again, without walking the siblings.
  void GrowParentBounds();
  // Moves every child by N with their parent refresh (0x20) held back, then sets this object's
  // bounds to the union of the children's once and, unless `flags` holds 0x20 too, its
  // ancestors'. A container of N children so costs N steps rather than N squared.
  void TransformChildren(const double N[9], int flags);
  virtual void SetBoundsFromPathList(const CDV_VrimPathList* paths);

  // ---- Selection hit tests (document units) ----
  // contain: the exact bounds lie inside (right and bottom strictly); else they overlap.
  virtual bool HitTestRect(bool contain, double x, double y, double w, double h);
  virtual bool HitTestShape(CDV_VrimSubpath* shape, bool contain);
  // The same against a shape flattened once for a whole selection pass.
  bool HitTestShape(const CDV_VrimFlatSubpath& shape, bool contain);
  virtual bool HitTestLasso(CDV_VrimSubpath* shape);
  virtual void GetAuxExtent(double* minX, double* maxX, double* minY, double* maxY);
  virtual void OnGroupResize(double sx, double sy);
  virtual void ResizeChildren(double dx, double dy);
  virtual void AccumulateChildBounds(const double M[9]);
  // Scaled to fit and centred into the device rectangle, drawn with flags | 0x21007.
  virtual void DrawPreview(CDV_DrawContext* ctx, const DV_RECT& rect, const CDV_Color* fillColor,
                           const CDV_Color* strokeColor, uint32_t flags);
  virtual void ReservedHookC();
  virtual void ReservedHookD();
  // Copies the attribute groups (kVrimCopy… bits of CDV_VrimObjectCopy.h) through the target's
  // setters; the cut action, weld, tool, clip (and, from a leaf, fill rule and composite mode)
  // and the user tag are always copied.
  virtual void CopyAttributesTo(CDV_VrimObject* target, int flags);
  // Fill, stroke, pen, cut action, custom stroke and pattern fill.
  virtual void ExportAppearance(CDV_VrimObject* target);
  // Rhinestone and lattice settings (of the first child when there are children).
  virtual void ExportFills(CDV_VrimObject* target);
  // Tool and cut material preset (of the first child when there are children).
  virtual void ExportToolAndPreset(CDV_VrimObject* target);
  virtual void CollectVisibleSkipImages(std::vector<CDV_VrimObject*>& out, int flags);
  virtual void CollectVisible(std::vector<CDV_VrimObject*>& out);
  // Hook that supplies the first factor of TransformFull: copies src.
  virtual void GetBaseMatrix(const double src[9], double out[9]);
  virtual bool ReadAppearance(CDV_BitReader& reader);
  virtual void BuildShadowStepped();
  // Builds the shadow outline through the offset utility unless one exists.
  virtual void BuildShadow();
  // Containment states of the own list (or, ofOutline, of the outline's), unless kept.
  virtual void ClassifyStyleSubpaths(bool ofOutline);
  // The shadow size in internal units.
  virtual double GetShadowDistance();
  virtual void OnPointTransformed(double x, double y);
  // Base x -= dx, base y -= dy (flipY: y := height - y), current := base; the subtree first.
  virtual void ShiftPoints(bool flipY, double dx, double ignored, double dy, double height);

  // ================= Plain member functions =================

  // ---- Names ----
  bool SetName(const char* name);
  bool SetSourceName(const char* name);

  // ---- Id lists ----
  // The lists to change (made on first use).
  std::vector<uint32_t>* GetIdListA() { return &m_vecIdListA.Edit(); }
  std::vector<uint32_t>* GetIdListB() { return &m_vecIdListB.Edit(); }
  // Inserts the other's list, sorts ascending and removes duplicates.
  void MergeIdListA(const CDV_VrimObject* other);
  void MergeIdListB(const CDV_VrimObject* other);

  // ---- Attributes handed down to the subtree ----
  // Not below folders: a folder takes the colour, its children keep theirs.
  void SetLayerColorRecursive(const CDV_Color& color);
  void SetMarkRecursive(bool expanded, bool recursive);
  void SetPageRecursive(CDV_VrimPage* page);
  // Every object of the subtree whose attached preset equals the given one takes its values.
  static void UpdateCutMaterialPresetRecursive(CDV_VrimObject* context, const CDV_VrimCutMaterialPreset* preset);

  // ---- Kind tests ----
  bool IsText() const { return m_nKind == kVrimKindText; }
  bool IsFolderKind() const { return m_nKind == kVrimKindFolder; }
  bool IsContainerKind() const;
  bool IsLocked() const { return m_bLocked != 0; }

  // ---- Walks up the tree ----
  CDV_VrimObject* GetTopLevelAncestor();
  CDV_VrimObject* GetTopLevelGroup();
  CDV_VrimObject* GetEnclosingFolder();
  int64_t GetDepth();
  CDV_VrimObject* GetPreviousSibling(int64_t* outIndex);
  bool GetTextOnPathPair(CDV_VrimObject** text, CDV_VrimObject** path);
  CDV_VrimObject* GetParent() const { return m_pParent; }
  int64_t GetChildCount() const { return static_cast<int64_t>(m_vecChildren.size()); }

  // ---- Collecting ----
  // The leaves of the subtree; flag 1 skips objects that are not visible, flag 2 locked ones;
  // with flag 4 a clipped or masked container stands as one (it measures what it shows).
  void CollectLeaves(std::vector<CDV_VrimObject*>& out, int flags);
  // Sorts into tree order (ascending order number).
  static void SortObjectPointers(std::vector<CDV_VrimObject*>& objects);

  // ---- Path object ----
  bool HasSingleSubpath();
  bool EnsurePathObject(bool replace);
  void SetPermGroup(bool value) { m_bPermGroup = value ? 1 : 0; }

  // ---- Geometry ----
  const CDV_Box2d& GetBoundsInternal() const { return m_rcBounds; }
  // Union of the non-empty exact bounds of the objects, in document units.
  static void GetObjectsBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& out);
  int64_t GetSubpathCount() const { return m_pathList.GetSubpathCount(); }
  int64_t CountClosedSubpaths();

  // ---- Selection walks over the children (document units) ----
  int64_t SelectChildrenCrossedByLine(CDV_VrimSelection* selection, int flags, double x1, double y1, double x2,
                                      double y2);
  int64_t SelectChildrenInShape(CDV_VrimSelection* selection, CDV_VrimSubpath* shape, int flags);
  int64_t SelectChildrenInRect(CDV_VrimSelection* selection, int flags, double x, double y, double w, double h);
  int64_t SelectRegionSelectableInRect(CDV_VrimSelection* selection, int flags, double x, double y, double w, double h);
  CDV_VrimObject* FindTopmostHitChild(CDV_VrimSelection* selection, int flags, double x, double y, double toleranceX,
                                      double toleranceY);
  CDV_VrimObject* FindTopmostBoundsHitChild(CDV_VrimSelection* selection, int flags, double x, double y,
                                            double toleranceX, double toleranceY);

  // ---- Transforms ----
  // Depth first: the children, then T := identity and the own points baked.
  static void ResetTransformsRecursive(CDV_VrimObject* object);
  // M := M · T(top-most ancestor) · … · T(object).
  static void GetAncestorMatrix(const CDV_VrimObject* object, double M[9]);
  // M := T · T(parent) · … · T(top-most ancestor).
  void GetWorldMatrix(double M[9]) const;
  const double* GetMatrix() const { return m_mtxTransform; }

  // ---- Copying under the names other parts of the program use ----
  // Fill, stroke and the related appearance (ExportAppearance).
  void CopyStyleTo(CDV_VrimObject* target) { ExportAppearance(target); }
  // The source name, then the display name.
  void CopyNamesTo(CDV_VrimObject* target);
  // NewShapeFromPaths with the canvas flag as kind bit 1.
  CDV_VrimObject* NewShapeCopy(bool canvas, int pathListFlags)
  {
    return NewShapeFromPaths(canvas ? 2 : 0, pathListFlags);
  }

  // ---- Generated fills ----
  void SetFillOwner(CDV_VrimObject* owner) { SetRare(&CDV_VrimObjectRareFields::m_pFillOwner, owner); }
  // Sets the pending fill update on the object and every descendant.
  static void SetPendingFillUpdate(CDV_VrimObject* object, int state);

  // ---- Cut output ----
  CDV_VrimObject* GetWeldStandIn() const { return Rare().m_pWeldResult ? Rare().m_pWeldResult : Rare().m_pWeldSelf; }
  void SetWeldResult(CDV_VrimObject* object, bool self);
  CDV_VrimObject* GetCroppedCopy() const { return Rare().m_pCroppedCopy; }
  void SetCroppedCopy(CDV_VrimObject* copy) { EditRare().m_pCroppedCopy = copy; }
  // Maps (context and object), deletes one mapping (object null) or all (context null).
  void SetCopyFor(CDV_VrimObject* object, const CDV_VrimOutputContext* context);
  // The object that stands for this one in an output (a substitute, cropped copy, weld result,
  // dash object or the object itself), or null when it is left out. Flags: 0x10 detach the dash
  // object, 4 drop print-only, 2 drop cut-only, 0x40 drop draw objects.
  CDV_VrimObject* ResolveLinkedObject(int flags, const CDV_VrimOutputContext* context);
  // The tool data the object is cut with in the current job, or null.
  CDV_VrimToolPasses* GetCutToolData() const { return m_pCutToolData.get(); }
  // Gives the object the tool data of the current job (which other objects cut with the same
  // tool share); the object lets go of the record it had. Null only lets go.
  void SetToolDataOverride(CDV_VrimSharedToolPasses tool) { m_pCutToolData = std::move(tool); }

  // ---- Preview bitmap ----
  // The cached preview (sizes of 0 take the process-wide preview size), redrawn when dirty.
  CDV_DrawContext* RenderPreview(int64_t width, int64_t height);
  void DrawPreviewAt(CDV_DrawContext* target, double x, double y, int64_t width, int64_t height);
  void ReleasePreviewBitmap();

  // ---- Path editing and hit tests (positions in document units) ----
  bool RemoveSubpath(CDV_VrimSubpath* subpath);
  bool FindNearestSegment(CDV_VrimSegmentHit* hit, double* distance, double x, double y, double tolerance,
                          double unused);
  bool HitTestOutline(CDV_VrimSegmentHit* segment, int flags, double x, double y, double zoom, double tolerance);
  int64_t CollectPointsInRect(std::vector<CDV_VrimPathPoint*>& points, double x, double y, double w, double h);
  CDV_VrimPathPoint* FindPointAt(int flags, double x, double y);
  CDV_VrimPathPoint* FindNearestPoint(int flags, double* distance, double x, double y);
  void ClearPointSelection();
  static void SelectPoint(CDV_VrimPathPoint* point);
  // Adds a node at the segment's point nearest to (x, y): three points on a cubic, one anchor
  // on a line. Neither the change counter nor the bounds are updated.
  bool InsertPointOnSegment(CDV_VrimPathPoint* a, CDV_VrimPathPoint* b, double x, double y);
  void GetBoundsRect(double* left, double* right, double* top, double* bottom) const;
  // Walks up while the parent exists and is not a page root.
  static CDV_VrimObject* FindTopLevelAncestor(CDV_VrimObject* object);

  // ---- Library shape records ----
  static void WriteLibraryShape(CDV_VrimObject* object, CDV_BitStream& stream, uint32_t key);
  // Plain (unscrambled) library points; false for a bad unit divisor or counts beyond the data.
  static bool ReadLibraryShapePaths(CDV_VrimObject* object, CDV_BitReader& reader);

  // ---- Rarely set values ----
  // The defaults until the first change.
  const CDV_VrimObjectRareFields& Rare() const { return m_pRare ? *m_pRare : DefaultRareFields(); }
  // The record to change, made on first use.
  CDV_VrimObjectRareFields& EditRare();
  static const CDV_VrimObjectRareFields& DefaultRareFields();
  // Calls f with each generated fill object the object has: the lattice, the rhinestone, then
  // the line fill object.
  template <class F>
  void ForEachGeneratedFill(F f) const
  {
    const CDV_VrimObjectRareFields& r = Rare();
    for (CDV_VrimObject* fill : {r.m_pLatticeObject, r.m_pRhinestoneObject, r.m_pLineFillObject})
      if (fill)
        f(fill);
  }
  // Deletes the object a pointer of the record owns and clears the pointer.
  template <class T>
  void DeleteRare(T* CDV_VrimObjectRareFields::*field)
  {
    if (!m_pRare)
      return;
    delete (m_pRare.get()->*field);
    m_pRare.get()->*field = nullptr;
  }
  // Stores one value of the record; a value equal to the default makes no record.
  template <class T>
  void SetRare(T CDV_VrimObjectRareFields::*field, std::type_identity_t<T> value)
  {
    if (m_pRare || !(value == DefaultRareFields().*field))
      EditRare().*field = value;
  }

  // ================= Fields =================

  // What the passes over all the objects of a design read (the tree's numbering, a selection, a
  // cut's collection, colour groups and jobs) comes first, through m_rcBounds: in three of the
  // object's ten cache lines, those lines of 100,000 objects stay in the processor's cache from
  // one pass to the next, where the whole objects would not. Keep such fields together here.
  int32_t m_nKind = 0;         // kind number
  int32_t m_nCutDrawType = 0;  // cut action: 0 cut … 9 none
  uint8_t m_bKeepSubpathTypes = 0;
  uint8_t m_bSelected = 0;
  uint8_t m_bVisible = 1;
  uint8_t m_bLocked = 0;
  uint8_t m_bWeld = 0;
  uint8_t m_bOutsideArea = 0;
  uint8_t m_bExpanded = 0;
  uint8_t m_bKeepAspectRatio = 0;
  int32_t m_nClip = 0;
  int32_t m_nFillRule = 0;
  int64_t m_nOrder = 0;                        // tree-order number
  int64_t m_nId = 0;                           // unique id
  CDV_VrimObject* m_pParent = nullptr;         // not owned
  std::vector<CDV_VrimObject*> m_vecChildren;  // z-order, first = bottom-most
  // Owns the mapped objects; made with the first mapping.
  std::unique_ptr<std::map<const CDV_VrimOutputContext*, CDV_VrimObject*>> m_mapCopies;
  std::unique_ptr<CDV_VrimObjectRareFields> m_pRare;  // see Rare()
  int64_t m_nTool = 0;
  int32_t m_nFillType = 1;    // 0 none, 1 colour, 2 pattern, 3 gradient
  int32_t m_nStrokeType = 1;  // 0 none, 1 colour, 2 pen
  // Grey, the objects' default colour, unless set; storage only for other colours.
  CDV_VrimColorSlot<0x888888> m_clrFill;
  CDV_VrimColorSlot<0x888888> m_clrStroke;
  CDV_VrimGradient* m_pGradient = nullptr;  // owned
  CDV_Box2d m_rcBounds;                     // exact bounds of the curves
  int32_t m_nStyle = 0;                     // 0 normal, 1 shadow, 2 blackout, 3 shadow and blackout, 4 mixed
  int32_t m_nShadowType = 1;                // 0 straight, 1 rounded, 2 pointed
  // Content ids of the library items the object came from; empty lists take no storage.
  struct EmptyIdList
  {
    static const std::vector<uint32_t>& Value();
    static bool IsDefault(const std::vector<uint32_t>& ids) { return ids.empty(); }
  };
  CDV_VrimValueSlot<std::vector<uint32_t>, EmptyIdList> m_vecIdListA;
  CDV_VrimValueSlot<std::vector<uint32_t>, EmptyIdList> m_vecIdListB;
  double m_dFillAlpha = 1.0;
  double m_dStrokeAlpha = 1.0;
  double m_dStrokeWidth = 1.0;  // internal units
  int32_t m_nStrokeCap = 0;     // 0 butt, 1 round, 2 square
  int32_t m_nStrokeJoin = 0;    // 0 miter, 1 round, 2 bevel
  double m_dStrokeMiter = 10.0;
  CDV_String m_strName;         // display name
  CDV_String m_strSourceName;   // the file or library item the object came from
  CDV_VrimPathList m_pathList;  // the own geometry; its owner is this object
  CDV_Box2d m_rcBoundsWithStroke;
  CDV_Box2d m_rcControlBounds;   // bounds of all points, control points included
  CDV_Point m_ptRotationCenter;  // document units
  // The transform T and the further matrices are the identity for most objects and take no
  // storage then.
  CDV_VrimMatrixSlot m_mtxTransform;
  CDV_VrimMatrixSlot m_mtxBase;
  CDV_VrimMatrixSlot m_mtxPre;
  CDV_VrimMatrixSlot m_mtxAux;
  CDV_VrimMatrixSlot m_mtxPost;
  CDV_VrimMatrixSlot m_mtxSaved;
  double m_dUnitFactor = 1.0;
  CDV_VrimColorSlot<0> m_clrLayer;              // opaque black unless set; storage only for other colours
  CDV_DrawContext* m_pPreviewBitmap = nullptr;  // owned cached preview
  CDV_VrimPage* m_pPage = nullptr;              // not owned
  uint8_t m_bPreviewDirty = 1;
  uint8_t m_bPermGroup = 0;
  double m_dShadowSize = 0.05;  // document units
  CDV_VrimMatrixSlot m_mtxExtent;
  // The tool data of the current cut job, shared by the objects the job cuts with the same tool
  // (not a rare field: a cut gives it to every object it cuts).
  CDV_VrimSharedToolPasses m_pCutToolData;
  // The file the object was loaded from; only the top object of an import has one.
  struct EmptySourcePath
  {
    static const CDV_Path& Value();
    static bool IsDefault(const CDV_Path&) { return false; }
  };
  CDV_VrimValueSlot<CDV_Path, EmptySourcePath> m_pathSource;

protected:
  friend class CDV_VrimParentBoundsBatch;  // settles the rectangles that wait for its close
  friend class CDV_VrimChildRemovalRun;    // compacts the lists it took children out of
  // Moves the child at index from to index to (both valid); counts a change when it moved.
  bool MoveChildIndex(int64_t from, int64_t to);
  // The rectangles after children left: the union of the remaining ones, else the own paths'.
  // While a bounds batch is open the union of remaining children waits for its close.
  void BoundsAfterRemoval();
  void BoundsAfterRemovalNow();
  // The rectangles of the counting children (non-empty control rectangle) as a union, through
  // GetBounds (or GetBoundsInternal); false when no child counts.
  bool UnionOfChildren(CDV_Box2d& control, CDV_Box2d& exact, bool internal);
  // The common selection walk: children from the top-most down, folders searched recursively.
  template <class Test>
  int64_t SelectChildrenWhere(CDV_VrimSelection* selection, int flags, Test test);
  static void ResetMatrices(CDV_VrimObject* object);
};

// Zero rectangle test: all four values exactly 0.
inline bool IsEmptyRect(const CDV_Box2d& r)
{
  return r.minX == 0.0 && r.minY == 0.0 && r.maxX == 0.0 && r.maxY == 0.0;
}

// A pass over many objects reads the fields at their start (see Fields: the first
// kVrimObjectPassBytes of an object). The objects lie scattered over the heap, between their paths
// and points, and at a hundred thousand they no longer fit the processor's cache: a pass asks for
// those bytes of the object kVrimObjectFetchAhead places ahead of the one it reads, and finds it
// in the cache when it gets there (a pass does little for each object, and memory answers in the
// time it takes for some thirty). The helpers are inlined where they are called: the compiler
// takes a call of a function that only prefetches for one without effect, and drops it.
inline constexpr size_t kVrimObjectPassBytes = 192;
inline constexpr size_t kVrimObjectFetchAhead = 32;

// Asks for the first `bytes` of an object.
[[gnu::always_inline]] inline void VrimFetchObject(const CDV_VrimObject* object, size_t bytes = kVrimObjectPassBytes)
{
  const char* p = reinterpret_cast<const char*>(object);
  for (size_t offset = 0; offset < bytes; offset += 64)
    __builtin_prefetch(p + offset);
}

// Asks for the object kVrimObjectFetchAhead entries after entry `i` of `objects`, when there is one
// (an entry may be null: nothing of it is read).
[[gnu::always_inline]] inline void VrimFetchAhead(const std::vector<CDV_VrimObject*>& objects, size_t i,
                                                  size_t bytes = kVrimObjectPassBytes)
{
  if (i + kVrimObjectFetchAhead < objects.size())
    VrimFetchObject(objects[i + kVrimObjectFetchAhead], bytes);
}

// The same for a walk that reads each object's own paths too (the cut's collection asks whether
// an object has a subpath of more than one point): the object and the line of its path list are
// asked for farthest ahead, the list's subpath table when that line is in, the first subpath when
// the table is. An entry may be null.
[[gnu::always_inline]] inline void VrimFetchWithPathsAhead(const std::vector<CDV_VrimObject*>& objects, size_t i)
{
  const size_t n = objects.size();
  if (i + 2 * kVrimObjectFetchAhead < n && objects[i + 2 * kVrimObjectFetchAhead])
  {
    const CDV_VrimObject* o = objects[i + 2 * kVrimObjectFetchAhead];
    VrimFetchObject(o);
    __builtin_prefetch(&o->m_pathList.m_vecSubpaths);
  }
  if (i + kVrimObjectFetchAhead < n && objects[i + kVrimObjectFetchAhead])
  {
    const std::vector<CDV_VrimSubpath*>& subpaths = objects[i + kVrimObjectFetchAhead]->m_pathList.m_vecSubpaths;
    if (!subpaths.empty())
      __builtin_prefetch(subpaths.data());
  }
  if (i + kVrimObjectFetchAhead / 2 < n && objects[i + kVrimObjectFetchAhead / 2])
  {
    const std::vector<CDV_VrimSubpath*>& subpaths = objects[i + kVrimObjectFetchAhead / 2]->m_pathList.m_vecSubpaths;
    if (!subpaths.empty())
      __builtin_prefetch(subpaths.front());
  }
}

// The same on to the points, for a walk that reads or moves each point of the objects (a range
// check, a transform): the first subpath's point table next, then its points.
[[gnu::always_inline]] inline void VrimFetchWithPointsAhead(const std::vector<CDV_VrimObject*>& objects, size_t i)
{
  VrimFetchWithPathsAhead(objects, i);
  const auto firstSubpath = [&objects](size_t k) -> const CDV_VrimSubpath* {
    if (k >= objects.size() || !objects[k] || objects[k]->m_pathList.m_vecSubpaths.empty())
      return nullptr;
    return objects[k]->m_pathList.m_vecSubpaths.front();
  };
  if (const CDV_VrimSubpath* s = firstSubpath(i + kVrimObjectFetchAhead / 4); s && !s->m_vecPoints.empty())
    __builtin_prefetch(s->m_vecPoints.data());
  if (const CDV_VrimSubpath* s = firstSubpath(i + kVrimObjectFetchAhead / 8))
  {
    constexpr size_t kPoints = 8;
    const size_t count = std::min(s->m_vecPoints.size(), kPoints);
    for (size_t k = 0; k < count; ++k)
      __builtin_prefetch(s->m_vecPoints[k]);
  }
}

// Asks for what a union of the objects' boxes reads of the object kVrimObjectFetchAhead entries
// after entry `i`: its first line (its class) and both its boxes.
[[gnu::always_inline]] inline void VrimFetchBoundsAhead(const std::vector<CDV_VrimObject*>& objects, size_t i)
{
  if (i + kVrimObjectFetchAhead >= objects.size() || !objects[i + kVrimObjectFetchAhead])
    return;
  const CDV_VrimObject* o = objects[i + kVrimObjectFetchAhead];
  __builtin_prefetch(o);
  __builtin_prefetch(&o->m_rcBounds);
  __builtin_prefetch(&o->m_rcBounds.maxY);
  __builtin_prefetch(&o->m_rcControlBounds);
  __builtin_prefetch(&o->m_rcControlBounds.maxY);
}

// What a walk of VrimForEachObject asks for ahead of it: each object's first lines, or its paths too
// (VrimFetchWithPathsAhead).
enum class EDV_VrimFetch
{
  Object,
  WithPaths
};

// Hands the same call (a member of the object class, or any callable taking the object first) to
// every object of a list in order, each fetched ahead.
template <EDV_VrimFetch kFetch = EDV_VrimFetch::Object, class Call, class... Args>
void VrimForEachObject(const std::vector<CDV_VrimObject*>& objects, Call call, Args&&... args)
{
  for (size_t i = 0; i < objects.size(); ++i)
  {
    if constexpr (kFetch == EDV_VrimFetch::WithPaths)
      VrimFetchWithPathsAhead(objects, i);
    else
      VrimFetchAhead(objects, i);
    std::invoke(call, objects[i], args...);
  }
}
