// Undo items: one recorded change of an item-mode undo action.
//
// An item is made with the page or object it concerns by the code that makes the change. When
// the action is committed, WriteXml writes an "item" element holding both sides of the change
// (the attribute "t" gives the kind); a replay makes an empty item of the element's kind
// (CreateUndoActionItem), lets it read the element and calls Undo or Redo; an item that can
// replay from memory is instead kept by its action and replays what it holds. Items find pages
// by page id and objects by unique id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"

class CDV_UndoElementIO;
class CDV_VrimDocument;
class CDV_VrimObject;
class CDV_VrimPage;
class CDV_VrimSubpath;
class CDV_XmlAttributeList;
class CDV_XmlNode;
class CDV_XmlWriter;

// Item kinds ("t").
enum EUndoItemKind : int32_t
{
  kUndoItemAddPage = 1,
  kUndoItemDeletePage = 2,
  kUndoItemEditPage = 3,
  kUndoItemAddLayer = 4,
  kUndoItemEditLayer = 5,
  kUndoItemDeleteLayer = 6,
  kUndoItemEditObject = 7,
  kUndoItemEditObjectTransform = 8,
  kUndoItemEditObjectAppearance = 9,
  kUndoItemEditObjectAppearanceSimple = 10,
  kUndoItemAddGlyph = 11,
  kUndoItemDeleteGlyph = 12,
  kUndoItemEditText = 13,
  kUndoItemEditObjectLayerAttributes = 14,
  kUndoItemEditTextArchProperties = 15,
  kUndoItemDrawBezierPath = 16,
  kUndoItemDrawBezierPathEdit = 17,
  kUndoItemDrawBezierSmoothPath = 18,
  kUndoItemDrawBezierSmoothPathEdit = 19,
};

class CDV_UndoActionItem_Vrim
{
public:
  explicit CDV_UndoActionItem_Vrim(int32_t kind) : m_nKind(kind) {}
  virtual ~CDV_UndoActionItem_Vrim() = default;
  CDV_UndoActionItem_Vrim(const CDV_UndoActionItem_Vrim&) = delete;
  CDV_UndoActionItem_Vrim& operator=(const CDV_UndoActionItem_Vrim&) = delete;

  virtual void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io);
  virtual void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io);
  // Writes the "item" element; false when the element could not be written.
  virtual bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io);
  virtual bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io);
  // True when the item, once committed, can replay its change from what it holds in memory with
  // the result a replay of its element would give. The action then keeps such items (MarkKept,
  // then Keep) and replays them without an item file.
  virtual bool CanReplayFromMemory() const { return false; }
  // The commit of a kept item, in place of its WriteXml: it takes what it needs of the document
  // after the change as writing would, and keeps it for its replays.
  virtual void Keep(CDV_VrimDocument* document) { (void)document; }

  int32_t GetKind() const { return m_nKind; }
  int64_t GetPageId() const { return m_nPageId; }
  // From now on the item is kept by its action for its replays: a replay keeps what it holds.
  void MarkKept() { m_bKept = true; }

  int32_t m_nKind;
  int64_t m_nPageId = -1;
  bool m_bKept = false;

protected:
  // "<item t=\"<kind>\"" (the caller adds its attributes and closes the tag).
  void WriteStart(CDV_XmlWriter& writer) const;
};

// Kinds 1 (add page) and 2 (delete page): the page element of the page.
class CDV_UndoActionItem_Vrim_AddPage : public CDV_UndoActionItem_Vrim
{
public:
  // An add-page item of the page (null: an empty item to read).
  explicit CDV_UndoActionItem_Vrim_AddPage(CDV_VrimPage* page) : CDV_UndoActionItem_Vrim_AddPage(page, kUndoItemAddPage)
  {
  }
  ~CDV_UndoActionItem_Vrim_AddPage() override;

  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;

  void SetIndex(int64_t index) { m_nIndex = index; }

  CDV_VrimPage* m_pPage = nullptr;  // owned while the item holds a page that is in no document
  int64_t m_nIndex = -1;
  bool m_bOwnsPage = false;

protected:
  CDV_UndoActionItem_Vrim_AddPage(CDV_VrimPage* page, int32_t kind);
  // The held page goes back into the document at the stored index.
  void PutPageBack(CDV_VrimDocument* document);
  // The page at the stored index is deleted.
  void RemovePage(CDV_VrimDocument* document);
};

class CDV_UndoActionItem_Vrim_DeletePage : public CDV_UndoActionItem_Vrim_AddPage
{
public:
  // A delete-page item takes over the page, which the deletion took out of its document.
  explicit CDV_UndoActionItem_Vrim_DeletePage(CDV_VrimPage* page);
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
};

// Kind 3: the name and colour of a page.
class CDV_UndoActionItem_Vrim_EditPage : public CDV_UndoActionItem_Vrim
{
public:
  explicit CDV_UndoActionItem_Vrim_EditPage(CDV_VrimPage* page);
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;

  CDV_VrimPage* m_pPage = nullptr;  // not owned
  CDV_String m_strNameBefore;
  CDV_String m_strNameAfter;
  CDV_Color m_clrBefore;
  CDV_Color m_clrAfter;
  int64_t m_nIndex = -1;
};

// Kinds 4 (add layer) and 6 (delete layer): an object with its place in its parent.
class CDV_UndoActionItem_Vrim_AddLayer : public CDV_UndoActionItem_Vrim
{
public:
  // An add-layer item of an object that sits in its parent (null: an empty item).
  explicit CDV_UndoActionItem_Vrim_AddLayer(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_AddLayer(object, kUndoItemAddLayer)
  {
  }
  ~CDV_UndoActionItem_Vrim_AddLayer() override;

  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  // An object made only of groups, shapes and paths: nothing of it is registered elsewhere
  // (fonts, the document's resources) when it leaves or rejoins its page.
  bool CanReplayFromMemory() const override;
  void Keep(CDV_VrimDocument* document) override;
  // Deletes the objects the item owns.
  virtual void ReleaseObjects();

  CDV_VrimObject* m_pObject = nullptr;
  bool m_bOwnsObject = false;
  int64_t m_nObjectId = -1;  // the unique id of the object
  int64_t m_nParentId = 0;
  int64_t m_nIndex = 0;
  double m_dX = 0.0;
  double m_dY = 0.0;

protected:
  CDV_UndoActionItem_Vrim_AddLayer(CDV_VrimObject* object, int32_t kind);
  // The object leaves its parent: deleted, or taken over by a kept item for its next replay.
  void RemoveObject(CDV_VrimDocument* document);
  void PutObjectBack(CDV_VrimDocument* document);
};

class CDV_UndoActionItem_Vrim_DeleteLayer : public CDV_UndoActionItem_Vrim_AddLayer
{
public:
  // Made before the object leaves its parent; the item takes the object over.
  explicit CDV_UndoActionItem_Vrim_DeleteLayer(CDV_VrimObject* object);
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
};

// Kind 5: the layer attributes of an object (names, visibility, lock, layer colour).
class CDV_UndoActionItem_Vrim_EditLayer : public CDV_UndoActionItem_Vrim
{
public:
  explicit CDV_UndoActionItem_Vrim_EditLayer(CDV_VrimObject* object);
  ~CDV_UndoActionItem_Vrim_EditLayer() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  virtual void ReleaseObjects();

  CDV_VrimObject* m_pObject = nullptr;  // not owned
  CDV_VrimObject* m_pBefore = nullptr;  // owned
  CDV_VrimObject* m_pAfter = nullptr;   // owned
  int64_t m_nObjectId = -1;
  int64_t m_nParentId = 0;
};

// One object's transform before and after an edit, with its gradient's, and its children's.
struct CDV_VrimTransformSnapshot
{
  double m_matBefore[9];
  double m_matAfter[9];
  double m_matGradientBefore[9];
  double m_matGradientAfter[9];
  double m_ptGradientBefore[4] = {0.0, 0.0, 0.0, 0.0};  // x1, y1, x2, y2
  double m_ptGradientAfter[4] = {0.0, 0.0, 0.0, 0.0};
  double m_ptRadialBefore[4] = {0.0, 0.0, 0.0, 0.0};
  double m_ptRadialAfter[4] = {0.0, 0.0, 0.0, 0.0};
  std::vector<std::unique_ptr<CDV_VrimTransformSnapshot>> m_vecChildren;

  CDV_VrimTransformSnapshot();
};

// The eight gradient points become (0, 0) and the node has no children; the matrices stay.
void InitTransformSnapshot(CDV_VrimTransformSnapshot& node);
// Releases and deletes every child node, deepest first; the child list keeps its storage.
void ClearTransformSnapshotChildren(CDV_VrimTransformSnapshot& node);
// Clears the children and frees the child list's storage.
void ReleaseTransformSnapshot(CDV_VrimTransformSnapshot& node);

// Kind 8: the transform of an object and of all its descendants.
class CDV_UndoActionItem_Vrim_EditObjectTransform : public CDV_UndoActionItem_Vrim
{
public:
  // Made after the object's transform state was saved (SaveTransformState); what it writes
  // is taken at commit: the saved matrices as "before", the current ones as "after".
  explicit CDV_UndoActionItem_Vrim_EditObjectTransform(CDV_VrimObject* object);
  ~CDV_UndoActionItem_Vrim_EditObjectTransform() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  bool CanReplayFromMemory() const override { return m_pObject != nullptr; }
  void Keep(CDV_VrimDocument* document) override;

  CDV_VrimObject* m_pObject = nullptr;  // not owned
  int64_t m_nObjectId = -1;
  CDV_VrimTransformSnapshot m_root;

private:
  void Apply(CDV_VrimDocument* document, bool after);
};

// Kinds 7 (edit object, read only) and 9 (edit appearance): whole object states, children
// matched by unique id.
class CDV_UndoActionItem_Vrim_EditObject : public CDV_UndoActionItem_Vrim
{
public:
  // Kind 7 with the object; the code that makes it sets the copy before.
  explicit CDV_UndoActionItem_Vrim_EditObject(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_EditObject(object, kUndoItemEditObject)
  {
  }
  ~CDV_UndoActionItem_Vrim_EditObject() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  virtual void ReleaseObjects();

  CDV_VrimObject* m_pObject = nullptr;  // not owned
  int64_t m_nSubKind = 0;               // "e" of kind 9
  int64_t m_nObjectId = -1;
  CDV_VrimObject* m_pBefore = nullptr;      // owned, read
  CDV_VrimObject* m_pAfter = nullptr;       // owned, read
  CDV_VrimObject* m_pCopyBefore = nullptr;  // owned

protected:
  CDV_UndoActionItem_Vrim_EditObject(CDV_VrimObject* object, int32_t kind);
  void Apply(CDV_VrimDocument* document, CDV_VrimObject* state);
};

class CDV_UndoActionItem_Vrim_EditObjectAppearance : public CDV_UndoActionItem_Vrim_EditObject
{
public:
  // Takes a full copy of the object with its children before the change.
  CDV_UndoActionItem_Vrim_EditObjectAppearance(CDV_VrimObject* object, int32_t subKind);
};

// Kinds 10 (single attribute groups) and 14 (layer attributes): attribute values copied with
// the sub-kind's mask.
class CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple : public CDV_UndoActionItem_Vrim
{
public:
  // Copies every attribute group of the object as the values before.
  CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(CDV_VrimObject* object, int64_t subKind)
      : CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(object, subKind, kUndoItemEditObjectAppearanceSimple)
  {
  }
  ~CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  virtual void ReleaseObjects();
  // The attribute groups Undo and Redo copy.
  virtual int GetMask() const;

  CDV_VrimObject* m_pObject = nullptr;  // not owned
  int64_t m_nSubKind = 0;
  int64_t m_nObjectId = -1;
  CDV_VrimObject* m_pBefore = nullptr;  // owned
  CDV_VrimObject* m_pAfter = nullptr;   // owned, read

protected:
  CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(CDV_VrimObject* object, int64_t subKind, int32_t kind);
  void WriteSide(CDV_XmlWriter& writer, CDV_UndoElementIO* io, const char* name, CDV_VrimObject* values);
};

class CDV_UndoActionItem_Vrim_EditObjectLayerAttributes : public CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple
{
public:
  // The sub-kind is a bit set: bit 0 the names, bits 1 to 3 visibility, lock and layer colour.
  CDV_UndoActionItem_Vrim_EditObjectLayerAttributes(CDV_VrimObject* object, int64_t subKind)
      : CDV_UndoActionItem_Vrim_EditObjectAppearanceSimple(object, subKind, kUndoItemEditObjectLayerAttributes)
  {
  }
  int GetMask() const override;
};

// Kinds 16 to 19: the first subpath of a path being drawn, before and after one step, as a
// compact path string ("M", "L" and "C" commands with node-type letters, ending " Z;" or " ;").
class CDV_UndoActionItem_Vrim_DrawBezierPath : public CDV_UndoActionItem_Vrim
{
public:
  // Copies the object's first subpath as the subpath before (none when it has none).
  explicit CDV_UndoActionItem_Vrim_DrawBezierPath(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_DrawBezierPath(object, kUndoItemDrawBezierPath)
  {
  }
  ~CDV_UndoActionItem_Vrim_DrawBezierPath() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;
  // The element's "pts" read into a new subpath; null when it is missing or cannot be read.
  virtual CDV_VrimSubpath* ReadPath(const CDV_XmlNode& element);

  // The path string of a subpath ("" for none or no points).
  static std::string FormatPath(const CDV_VrimSubpath* subpath);
  // A new subpath from a path string; null when the text cannot be read.
  static CDV_VrimSubpath* ParsePath(const char* text);

  CDV_VrimObject* m_pObject = nullptr;  // not owned
  int64_t m_nObjectId = 0;
  CDV_VrimSubpath* m_pAfter = nullptr;   // owned, read
  CDV_VrimSubpath* m_pBefore = nullptr;  // owned

protected:
  CDV_UndoActionItem_Vrim_DrawBezierPath(CDV_VrimObject* object, int32_t kind);
  // Hands the side's subpath to the object.
  void Restore(CDV_VrimDocument* document, CDV_VrimSubpath*& side, bool undoing);
};

class CDV_UndoActionItem_Vrim_DrawBezierPathEdit : public CDV_UndoActionItem_Vrim_DrawBezierPath
{
public:
  explicit CDV_UndoActionItem_Vrim_DrawBezierPathEdit(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_DrawBezierPath(object, kUndoItemDrawBezierPathEdit)
  {
  }
};

// Kinds 18 and 19 (read only): the same with a smooth path; undoing also puts the control point
// after the last point onto it.
class CDV_UndoActionItem_Vrim_DrawBezierSmoothPath : public CDV_UndoActionItem_Vrim_DrawBezierPath
{
public:
  explicit CDV_UndoActionItem_Vrim_DrawBezierSmoothPath(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_DrawBezierPath(object, kUndoItemDrawBezierSmoothPath)
  {
  }

protected:
  CDV_UndoActionItem_Vrim_DrawBezierSmoothPath(CDV_VrimObject* object, int32_t kind)
      : CDV_UndoActionItem_Vrim_DrawBezierPath(object, kind)
  {
  }
};

class CDV_UndoActionItem_Vrim_DrawBezierSmoothPathEdit : public CDV_UndoActionItem_Vrim_DrawBezierSmoothPath
{
public:
  explicit CDV_UndoActionItem_Vrim_DrawBezierSmoothPathEdit(CDV_VrimObject* object)
      : CDV_UndoActionItem_Vrim_DrawBezierSmoothPath(object, kUndoItemDrawBezierSmoothPathEdit)
  {
  }
};

// Kinds 11 (add glyph) and 12 (delete glyph): one glyph at its index among its text's glyphs.
class CDV_UndoActionItem_Vrim_AddGlyph : public CDV_UndoActionItem_Vrim
{
public:
  // An add-glyph item of a glyph that sits in its text; its page id is kept apart, so the item
  // names no page for the selection records.
  explicit CDV_UndoActionItem_Vrim_AddGlyph(CDV_VrimObject* glyph);
  ~CDV_UndoActionItem_Vrim_AddGlyph() override;
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;

  CDV_VrimObject* m_pGlyph = nullptr;
  bool m_bOwnsGlyph = false;
  int64_t m_nGlyphPageId = -1;
  int64_t m_nTextId = -1;
  int64_t m_nIndex = -1;

protected:
  CDV_UndoActionItem_Vrim_AddGlyph(CDV_VrimObject* glyph, int32_t kind);
  int64_t TextPageId() const { return m_nKind == kUndoItemAddGlyph ? m_nGlyphPageId : m_nPageId; }
  CDV_VrimObject* FindText(CDV_VrimDocument* document) const;
  void RemoveGlyph(CDV_VrimDocument* document);
  void PutGlyphIn(CDV_VrimDocument* document);
};

class CDV_UndoActionItem_Vrim_DeleteGlyph : public CDV_UndoActionItem_Vrim_AddGlyph
{
public:
  // Made while the glyph still sits in its text; the item takes the removed glyph over.
  explicit CDV_UndoActionItem_Vrim_DeleteGlyph(CDV_VrimObject* glyph);
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void ReleaseGlyph();
};

// Kind 13: a whole text before and after a settings change; the replay happens while reading.
class CDV_UndoActionItem_Vrim_EditText : public CDV_UndoActionItem_Vrim
{
public:
  explicit CDV_UndoActionItem_Vrim_EditText(CDV_VrimObject* text);
  ~CDV_UndoActionItem_Vrim_EditText() override;
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;

  CDV_VrimObject* m_pText = nullptr;  // not owned
  int64_t m_nTextId = -1;
  CDV_VrimObject* m_pCopyBefore = nullptr;  // owned
};

// Kind 15: the arch settings (radius, start angle, arch type) of an arched text (layout mode 3).
class CDV_UndoActionItem_Vrim_EditTextArchProperties : public CDV_UndoActionItem_Vrim
{
public:
  // Takes the text's current settings as the values before (null: an empty item to read).
  explicit CDV_UndoActionItem_Vrim_EditTextArchProperties(CDV_VrimObject* text);
  void Undo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  void Redo(CDV_VrimDocument* document, CDV_UndoElementIO* io) override;
  // Takes the text's current settings as the values after, then writes both sides.
  bool WriteXml(CDV_XmlWriter& writer, CDV_UndoElementIO* io) override;
  bool ReadXml(const CDV_XmlNode& element, const CDV_XmlAttributeList& attributes, CDV_UndoElementIO* io) override;

  CDV_VrimObject* m_pText = nullptr;  // not owned
  int64_t m_nTextId = -1;
  double m_dRadiusBefore = 1.0;
  double m_dAngleBefore = 0.0;
  int32_t m_nTypeBefore = 0;
  double m_dRadiusAfter = 1.0;
  double m_dAngleAfter = 0.0;
  int32_t m_nTypeAfter = 0;

private:
  // Reads the text's current settings; a value whose text operation is missing stays.
  static void ReadSettings(CDV_VrimObject* text, double& radius, double& angle, int32_t& type);
  // Applies the settings to the arched text the item names; nothing when it is gone.
  void Apply(CDV_VrimDocument* document, double radius, double angle, int32_t type) const;
};

// A run of objects put back into their containers at their recorded places, one after the
// other (the undo of a deletion of many objects): while it lasts each object joins the end of
// its container's list at once, and when it ends every list takes the order that inserting them
// one at a time at their places gives, in one pass over the list instead of a shift of the list
// for every object. Nothing else may change the containers' lists meanwhile. Runs do not nest;
// main thread only.
class CDV_UndoPutBackRun
{
public:
  CDV_UndoPutBackRun();
  ~CDV_UndoPutBackRun();
  CDV_UndoPutBackRun(const CDV_UndoPutBackRun&) = delete;
  CDV_UndoPutBackRun& operator=(const CDV_UndoPutBackRun&) = delete;

  // Inserts the child into the parent at the index as CDV_VrimObject::InsertChild does (within
  // a run, at the end for now); false when the parent refuses the child.
  static bool Insert(CDV_VrimObject* parent, CDV_VrimObject* child, int64_t index);

private:
  struct Pending;
  void End();
  std::vector<std::unique_ptr<Pending>> m_vecParents;
};

// An empty item of the kind (1 to 19), made without an object, waiting for its ReadXml; null for
// any other kind. The caller owns the item.
CDV_UndoActionItem_Vrim* CreateUndoActionItem(int32_t kind);

// The page id an item of an object names: a glyph's is its parent text's page (none without a
// parent), any other object's its own page; -1 when there is none.
int64_t GetUndoPageIdOf(CDV_VrimObject* object);
// Finds the object of an item: the page with the id, then its object with the unique id.
CDV_VrimObject* FindUndoTarget(CDV_VrimDocument* document, int64_t pageId, int64_t objectId);
