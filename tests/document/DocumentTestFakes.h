// Fakes of the services above the document model (selection, undo, cutter selection) that the
// page, document and document-list tests install in the document hooks.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"

namespace vrimtest {

// A selection: the selected objects in order.
struct FakeSelection
{
  std::vector<CDV_VrimObject*> items;
};

inline FakeSelection* AsFake(CDV_VrimSelection* selection)
{
  return reinterpret_cast<FakeSelection*>(selection);
}

// An undo action: the items in order; it owns what delete items hold.
struct FakeAction
{
  struct Item
  {
    int kind;
    CDV_VrimPage* page;
    CDV_VrimObject* object;
    // Where the object stood when the item was made (an undo item records that).
    CDV_VrimObject* parent = nullptr;
    int64_t index = -1;
  };
  std::vector<Item> items;
  ~FakeAction()
  {
    for (const Item& item : items)
    {
      if (item.kind == kVrimUndoDeleteLayer)
        delete item.object;
      if (item.kind == kVrimUndoDeletePage)
        delete item.page;
    }
  }
  CDV_UndoAction* Get() { return reinterpret_cast<CDV_UndoAction*>(this); }
};

// A cutter of the main cutter selection.
struct FakeCutter
{
  double margins[4] = {0, 0, 0, 0};  // left, right, top, bottom
  int corner = 0;
  int marks = 0;  // stands for its registration-mark set
  uint8_t marksChanged = 0;
};

// An undo manager: its folder and level limit.
struct FakeUndoManager
{
  CDV_Path folder;
  int64_t limit = 0;
};

// A folder (kind 16) and a glyph (kind 5) for the tree operations.
inline CDV_VrimObject* NewFakeFolder()
{
  return new CDV_VrimObjectGroupFolder();
}

inline CDV_VrimObject* NewFakeGlyph()
{
  CDV_VrimObject* glyph = new CDV_VrimObject();
  glyph->m_nKind = kVrimKindGlyph;
  return glyph;
}

// Installs the fakes for its lifetime and restores the hooks afterwards.
class ScopedDocumentFakes
{
public:
  ScopedDocumentFakes() : m_saved(GetDocumentHooks())
  {
    CDV_VrimDocumentHooks& h = GetDocumentHooks();
    h.newFolder = NewFakeFolder;
    h.newSelection = [](CDV_VrimPage*) { return reinterpret_cast<CDV_VrimSelection*>(new FakeSelection()); };
    h.deleteSelection = [](CDV_VrimSelection* s) { delete AsFake(s); };
    h.deselectAll = [](CDV_VrimSelection* s) {
      for (CDV_VrimObject* o : AsFake(s)->items)
        o->m_bSelected = 0;
      AsFake(s)->items.clear();
    };
    h.selectObject = [](CDV_VrimSelection* s, CDV_VrimObject* o) {
      std::vector<CDV_VrimObject*>& items = AsFake(s)->items;
      if (std::find(items.begin(), items.end(), o) == items.end())
        items.push_back(o);
      o->m_bSelected = 1;
    };
    h.deselectObject = [](CDV_VrimSelection* s, CDV_VrimObject* o) {
      std::vector<CDV_VrimObject*>& items = AsFake(s)->items;
      items.erase(std::remove(items.begin(), items.end(), o), items.end());
      o->m_bSelected = 0;
    };
    h.getSelectedObjects = [](CDV_VrimSelection* s, std::vector<CDV_VrimObject*>& out) { out = AsFake(s)->items; };
    h.getTargetContainer = [](CDV_VrimSelection* s) -> CDV_VrimObject* {
      if (AsFake(s)->items.empty())
        return nullptr;
      CDV_VrimObject* last = AsFake(s)->items.back();
      return last->m_nKind == kVrimKindFolder ? last : last->GetEnclosingFolder();
    };
    h.countLeafObjects = [](CDV_VrimSelection* s) { return static_cast<int64_t>(AsFake(s)->items.size()); };
    h.addUndoItem = [](CDV_UndoAction* a, int kind, CDV_VrimPage* page, CDV_VrimObject* object) {
      CDV_VrimObject* parent = object ? object->GetParent() : nullptr;
      reinterpret_cast<FakeAction*>(a)->items.push_back(
          {kind, page, object, parent, parent ? parent->IndexOfChild(object) : -1});
      return true;
    };
    h.getCurrentCutter = [this]() { return reinterpret_cast<CDV_VrimCutter*>(m_pCutter); };
    h.getCutterMargins = [](CDV_VrimCutter* c, double m[4]) {
      for (int i = 0; i < 4; ++i)
        m[i] = reinterpret_cast<FakeCutter*>(c)->margins[i];
    };
    h.getCutterOriginCorner = [](CDV_VrimCutter* c) { return reinterpret_cast<FakeCutter*>(c)->corner; };
    h.getRegMarkSettings = [](CDV_VrimCutter* c) {
      return reinterpret_cast<CDV_VrimRegMarksBase*>(&reinterpret_cast<FakeCutter*>(c)->marks);
    };
    h.setRegMarksChanged = [this](CDV_VrimRegMarksBase* marks, uint8_t changed) {
      if (m_pCutter && marks == reinterpret_cast<CDV_VrimRegMarksBase*>(&m_pCutter->marks))
        m_pCutter->marksChanged = changed;
    };
    h.newUndoManager = [](CDV_VrimDocument*) { return reinterpret_cast<CDV_UndoManager_Vrim*>(new FakeUndoManager()); };
    h.deleteUndoManager = [](CDV_UndoManager_Vrim* m) { delete reinterpret_cast<FakeUndoManager*>(m); };
    h.getUndoFolder = [](CDV_UndoManager_Vrim* m, CDV_Path& folder) {
      folder = reinterpret_cast<FakeUndoManager*>(m)->folder;
      return !folder.IsEmpty();
    };
    h.setUndoLimit = [](CDV_UndoManager_Vrim* m, int64_t limit) {
      reinterpret_cast<FakeUndoManager*>(m)->limit = limit;
    };
  }
  ~ScopedDocumentFakes() { GetDocumentHooks() = m_saved; }
  ScopedDocumentFakes(const ScopedDocumentFakes&) = delete;
  ScopedDocumentFakes& operator=(const ScopedDocumentFakes&) = delete;

  // The chosen cutter (null: none).
  void SetCutter(FakeCutter* cutter) { m_pCutter = cutter; }

  static FakeSelection* SelectionOf(CDV_VrimPage* page) { return AsFake(page->GetSelection()); }

private:
  CDV_VrimDocumentHooks m_saved;
  FakeCutter* m_pCutter = nullptr;
};

}  // namespace vrimtest
