// A workspace over one page of a real document with its undo manager, and the widget helpers of
// the utility window tests.
#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "UndoTestFakes.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "effects/CDV_VrimFxWorkspace.h"
#include "foundation/CDV_Platform.h"
#include "ui/native/CDVNS_Native.h"

namespace utiltest {

// Undo steps go to the document's undo manager, committed first.
class PageWorkspace : public fxtest::FakeFxWorkspace
{
public:
  explicit PageWorkspace(CDV_VrimDocument* document, CDV_VrimPage* page) : FakeFxWorkspace(document, page) {}
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override
  {
    if (action)
      action->Commit();
    return FakeFxWorkspace::AddUndoAction(action);
  }
};

using uitest::Click;
using uitest::Find;

inline std::string Text(const char* tag)
{
  auto* field = Find<QLineEdit>(tag);
  return field ? field->text().toStdString() : "<none>";
}

inline void Type(const char* tag, const char* text)
{
  if (auto* field = Find<QLineEdit>(tag))
    field->setText(text);
}

// One page of a document holding "Star", a 1 x 0.5 inch rectangle at (1, 1), selected; alerts are
// answered by the headless services.
class PageFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    const double k = g_dUnitsPerInch;
    m_pStar = CDV_VrimObjectShape::Create();
    m_pStar->GetOwnPathList().AddRectangle(CDV_Box2d{1.0 * k, 1.0 * k, 2.0 * k, 1.5 * k});
    m_pStar->RecomputeBoundsFromPaths();
    m_pStar->SetName("Star");
    ASSERT_TRUE(m_pPage->AddObject(m_pStar, 0, nullptr));
    m_pPage->GetSelection()->AddToList(m_pStar, true);
    m_nStarId = m_pStar->m_nId;
    m_workspace.m_pPage = m_pPage;
  }
  void TearDown() override
  {
    uitest::Flush();
    SetDesktopServices(m_pPrevious);
  }

  size_t Overlay(int layer) const { return m_pPage->GetOverlay().GetEntries(layer).size(); }
  int64_t TopLevelCount() const { return m_pPage->GetRoot()->GetChildCount(); }

  vrimtest::ScopedUndoFakes m_fakes;
  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pStar = nullptr;
  int64_t m_nStarId = 0;
  PageWorkspace m_workspace{&m_document, nullptr};
};

}  // namespace utiltest
