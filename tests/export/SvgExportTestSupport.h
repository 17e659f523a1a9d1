// A page of a 12 by 12 inch document for the SVG export tests, with the selection hooks in place
// for the test's lifetime, a temporary folder and small object builders (sizes in inches).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace svgexporttest {

// A shape of the size at (left, top), in inches, named.
inline CDV_VrimObject* NewRect(double left, double top, double w, double h, const char* name)
{
  CDV_VrimObjectShape* o = CDV_VrimObjectShape::Create();
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
  o->RecomputeBoundsFromPaths();
  o->SetName(name);
  // Black fill and stroke of width 1 (1/96 inch) whatever the current style says.
  o->SetFillType(1);
  o->SetFillColor(CDV_Color(0.0, 0.0, 0.0));
  o->SetStrokeType(1);
  o->SetStrokeColor(CDV_Color(0.0, 0.0, 0.0));
  o->SetStrokeWidth(1.0);
  return o;
}

inline CDV_VrimObjectGroup* NewGroup(std::vector<CDV_VrimObject*> children, const char* name)
{
  CDV_VrimObjectGroup* g = new CDV_VrimObjectGroup();
  for (CDV_VrimObject* c : children)
    g->AddChild(c);
  g->SetName(name);
  return g;
}

// Writes a 32-bit PNG of the size (a colour ramp); answers the file's bytes.
inline std::string WritePng(const std::string& path, int64_t w, int64_t h)
{
  CDV_ImagePng png;
  if (!png.Create(w, h, 32, nullptr, false))
    return std::string();
  for (int64_t y = 0; y < h; ++y)
    for (int64_t x = 0; x < w; ++x) {
      uint8_t* p = png.GetPixelPtr(x, y);
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 40;
      p[3] = 255;
    }
  if (!png.SaveFile(CDV_Path(path)))
    return std::string();
  return vrimtest::ReadBytes(path);
}

class SvgExportPage : public ::testing::Test
{
protected:
  SvgExportPage()
      : m_documentHooks(GetDocumentHooks()), m_objectHooks(GetObjectHooks()),
        m_services(GetSelectionServices())
  {
    GetSelectionServices() = CDV_VrimSelectionServices();
    InstallSelectionHooks();
    m_document = std::make_unique<CDV_VrimDocument>(nullptr);
    m_document->SetOrientation(kVrimOrientationHorizontal, false);
    m_document->AddPage(new CDV_VrimPage(m_document.get()));
  }
  ~SvgExportPage() override
  {
    m_document.reset();
    GetDocumentHooks() = m_documentHooks;
    GetObjectHooks() = m_objectHooks;
    GetSelectionServices() = m_services;
  }

  CDV_VrimDocument& Document() { return *m_document; }
  CDV_VrimPage& Page() { return *m_document->GetCurrentPage(); }

  CDV_VrimObject* AddRect(double left, double top, double w, double h, const char* name)
  {
    CDV_VrimObject* o = NewRect(left, top, w, h, name);
    Page().AddObject(o, 0, nullptr);
    return o;
  }

  // An image object showing the PNG file, placed with its pixel (0, 0) at (x, y) design units.
  CDV_VrimObjectImage* AddImage(const std::string& file, double x, double y)
  {
    auto* image = new CDV_VrimObjectImage();
    image->m_pathImageSource = CDV_Path(file);
    const double M[9] = {1, 0, 0, 0, 1, 0, x, y, 1};
    image->SetImageMatrix(M);
    Page().AddObject(image, 0, nullptr);
    return image;
  }

  CDV_VrimDocumentHooks m_documentHooks;
  CDV_VrimObjectHooks m_objectHooks;
  CDV_VrimSelectionServices m_services;
  std::unique_ptr<CDV_VrimDocument> m_document;
  vrimtest::TempDir m_dir;
};

}  // namespace svgexporttest
