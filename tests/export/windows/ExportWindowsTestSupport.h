// What the export window tests share: a workspace stand-in with a document, its page and a
// settings record, a recorder standing in for the vector exporters, and finding and working the
// controls of the running modal window.
#pragma once

#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportHost.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporter.h"
#include "export/CDV_VrimRenderExport.h"
#include "foundation/CDV_Path.h"
#include "support/FakeEditingHost.h"
#include "ui/native/CDVNS_Native.h"

namespace exporttest {

class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimExportHost
{
public:
  FakeHost()
  {
    m_pDocument = &document;
    page = new CDV_VrimPage(&document);
    document.AddPage(page);
    // A red square of one inch at (1, 1).
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 192, 192});
    shape->RecomputeBoundsFromPaths();
    CDV_Color red;
    red.SetFromRgbValue(0x0000FF);
    shape->SetFillColor(red);
    shape->SetStrokeType(0);
    page->AddObject(shape, 0, nullptr);
    m_pPage = page;
  }
  CDV_VrimApplicationSettings* GetExportSettings() override { return &app; }
  bool ShowsExportUnits() override { return units; }
  bool ConfirmRegMarksFit() override
  {
    ++marksAsked;
    return marksFit;
  }

  CDV_VrimDocument document{nullptr};
  CDV_VrimPage* page = nullptr;
  CDV_VrimApplicationSettings app;
  bool units = false;
  bool marksFit = true;
  int marksAsked = 0;
};

// What a vector exporter was handed.
struct Handed
{
  std::vector<EDV_VrimVectorExport> kinds;
  std::vector<std::string> paths;
  uint8_t tiled = 0;
  size_t tileCount = 0;
  uint8_t spotColor = 0;
  double dpi = 0;
};

class RecordingExporter : public CDV_VrimObjectExporter
{
public:
  RecordingExporter(Handed* handed, EDV_VrimVectorExport kind) : m_pHanded(handed), m_kind(kind) {}
  bool Export(CDV_VrimDocument*, CDV_VrimPage*, const CDV_Path& path, CDV_VrimExportOptions* options) override
  {
    m_pHanded->kinds.push_back(m_kind);
    m_pHanded->paths.push_back(path.GetPathString());
    m_pHanded->tiled = options->m_bTiled;
    m_pHanded->tileCount = options->m_pTiles != nullptr ? options->m_pTiles->size() : 0;
    m_pHanded->spotColor = options->m_bSpotColor;
    m_pHanded->dpi = options->m_dDpi;
    return true;
  }

private:
  Handed* m_pHanded;
  EDV_VrimVectorExport m_kind;
};

// Installs the recorder for the object's life.
class RecordVectorExports
{
public:
  RecordVectorExports()
  {
    CDV_VrimRenderExport::SetExporterFactory(
        [this](EDV_VrimVectorExport kind) { return std::make_unique<RecordingExporter>(&handed, kind); });
  }
  ~RecordVectorExports() { CDV_VrimRenderExport::SetExporterFactory(nullptr); }
  Handed handed;
};

using uitest::ClickOrFail;
using uitest::Find;
using uitest::IsShown;

// Picks the entry of the list of that id as the user does (the list reports it activated); the
// test fails when the window has no such list.
inline void Choose(const char* letters, int index)
{
  QComboBox* combo = Find<QComboBox>(letters);
  ASSERT_NE(combo, nullptr) << letters;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

}  // namespace exporttest
