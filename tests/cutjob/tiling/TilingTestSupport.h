// Fixtures of the tiling tests: a document with one page of rectangles, a host that records
// what the dialog asks of the workspace, and hooks that copy and crop plain objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cutcommands/CDV_VrimCutJobHooks.h"
#include "cutjob/tiling/CDV_VrimTilingHost.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "support/FakeEditingHost.h"
#include "support/TestSupport.h"

namespace tiletest {

// A plain object holding one rectangle at (left, top) of the size, in inches.
inline CDV_VrimObject* NewRect(double left, double top, double w, double h)
{
  auto* o = new CDV_VrimObject();
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
  return o;
}

// Copies of objects, and a crop that keeps a copy of every object meeting the rectangle.
class ScopedTilingHooks
{
public:
  ScopedTilingHooks() : m_document(GetDocumentHooks()), m_cutJob(GetCutJobHooks())
  {
    GetDocumentHooks().cloneObject = [](CDV_VrimObject* source, int cloneFlags, int attributeFlags) {
      return source ? source->Clone(cloneFlags, attributeFlags) : nullptr;
    };
    GetCutJobHooks().cropToRect = [](CDV_VrimObject* object, const CDV_Box2d& r) -> CDV_VrimObject* {
      const CDV_Box2d& b = object->GetBounds();
      if (b.maxX <= r.minX || r.maxX <= b.minX || b.maxY <= r.minY || r.maxY <= b.minY)
        return nullptr;
      return object->Clone(1, ~0);
    };
  }
  ~ScopedTilingHooks()
  {
    GetDocumentHooks() = m_document;
    GetCutJobHooks() = m_cutJob;
  }

private:
  CDV_VrimDocumentHooks m_document;
  CDV_VrimCutJobHooks m_cutJob;
};

// Records the workspace calls; undo actions are plain item lists in a temporary folder, kept
// by the fake.
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimTilingHost
{
public:
  explicit FakeHost(CDV_VrimDocument* document) : FakeEditingHost(document)
  {
    m_keepActions = true;
    m_makeAction = [this](const char* name, uint64_t) {
      CDV_Path folder;
      folder.SetPath(m_dir.Str());
      ++m_nActionsMade;
      return new CDV_UndoAction_Vrim(m_pDocument, name, folder, 0, m_nActionsMade);
    };
  }
  // The actions go before their folder.
  ~FakeHost() override { m_keptActions.clear(); }
  void EndMatInteraction() override { ++m_nEndInteraction; }
  void RefreshPages() override { ++m_nRefreshes; }
  void WriteAutoSaveIndex(CDV_VrimDocument*) override { ++m_nIndexWrites; }
  void RunExport() override { ++m_nExports; }

  vrimtest::TempDir m_dir;
  int64_t m_nActionsMade = 0;
  int m_nEndInteraction = 0;
  int m_nRefreshes = 0;
  int m_nIndexWrites = 0;
  int m_nExports = 0;
};

}  // namespace tiletest
