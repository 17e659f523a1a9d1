// Fixtures of the PDF tests: a page of a 12 by 12 inch document with small object builders
// (sizes in inches), and readers of a written PDF: the page's content stream inflated with zlib
// straight from the file's bytes, and the objects of a file by number.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimObjectExporterPdf.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace pdftest {

// A square or rectangle at (left, top) inches: black stroke of width 1 (1/96 inch), no fill.
inline CDV_VrimObject* NewRect(double left, double top, double w, double h)
{
  CDV_VrimObjectShape* o = CDV_VrimObjectShape::Create();
  const double k = g_dUnitsPerInch;
  o->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + w) * k, (top + h) * k});
  o->RecomputeBoundsFromPaths();
  o->SetFillType(0);
  o->SetStrokeType(1);
  o->SetStrokeColor(CDV_Color(0.0, 0.0, 0.0));
  o->SetStrokeWidth(1.0);
  o->SetStrokeAlpha(1.0);
  o->SetFillAlpha(1.0);
  o->SetCutDrawType(0);
  return o;
}

// The text between "stream\n" and "\nendstream" of object `number`, raw.
inline std::string RawStream(const std::string& pdf, int number)
{
  const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
  const size_t at = pdf.find(head);
  if (at == std::string::npos)
    return std::string();
  const size_t len = pdf.find("/Length ", at);
  const size_t begin = pdf.find("stream\n", at);
  if (len == std::string::npos || begin == std::string::npos)
    return std::string();
  const size_t length = std::stoul(pdf.substr(len + 8, 20));
  return pdf.substr(begin + 7, length);
}

inline std::string Inflate(const std::string& packed)
{
  std::string out(packed.size() * 20 + 1024, '\0');
  while (true)
  {
    uLongf size = out.size();
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                              reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    if (rc == Z_BUF_ERROR && out.size() < (1u << 28))
    {
      out.resize(out.size() * 4);
      continue;
    }
    if (rc != Z_OK)
      return "<inflate failed>";
    out.resize(size);
    return out;
  }
}

// The body of object `number` up to "endobj".
inline std::string ObjectText(const std::string& pdf, int number)
{
  const std::string head = "\n" + std::to_string(number) + " 0 obj\n";
  const size_t at = pdf.find(head);
  if (at == std::string::npos)
    return std::string();
  const size_t end = pdf.find("endobj", at);
  return pdf.substr(at + head.size(), end - at - head.size());
}

// The page's content stream, found through the page's "/Contents n 0 R" and inflated.
inline std::string PageContent(const std::string& pdf)
{
  const size_t at = pdf.find("/Contents ");
  if (at == std::string::npos)
    return std::string();
  return Inflate(RawStream(pdf, std::stoi(pdf.substr(at + 10, 12))));
}

class PdfExportPage : public ::testing::Test
{
protected:
  PdfExportPage()
      : m_documentHooks(GetDocumentHooks()), m_objectHooks(GetObjectHooks()), m_services(GetSelectionServices())
  {
    GetSelectionServices() = CDV_VrimSelectionServices();
    InstallSelectionHooks();
    m_document = std::make_unique<CDV_VrimDocument>(nullptr);
    m_document->SetOrientation(kVrimOrientationHorizontal, false);
    m_document->AddPage(new CDV_VrimPage(m_document.get()));
  }
  ~PdfExportPage() override
  {
    m_document.reset();
    GetDocumentHooks() = m_documentHooks;
    GetObjectHooks() = m_objectHooks;
    GetSelectionServices() = m_services;
  }

  CDV_VrimDocument& Document() { return *m_document; }
  CDV_VrimPage& Page() { return *m_document->GetCurrentPage(); }

  CDV_VrimObject* AddRect(double left, double top, double w, double h)
  {
    CDV_VrimObject* o = NewRect(left, top, w, h);
    Page().AddObject(o, 0, nullptr);
    return o;
  }

  // An image object showing the file, w x h pixels placed one design unit a pixel with its
  // pixel (0, 0) at (x, y) design units.
  CDV_VrimObjectImage* AddImage(const std::string& file, double w, double h, double x, double y)
  {
    auto* image = new CDV_VrimObjectImage();
    image->m_pathImageSource = CDV_Path(file);
    image->m_dImageWidth = w;
    image->m_dImageHeight = h;
    const double M[9] = {1, 0, 0, 0, 1, 0, x, y, 1};
    image->SetImageMatrix(M);
    Page().AddObject(image, 0, nullptr);
    return image;
  }

  // Exports the page; the file's bytes, empty when the export failed.
  std::string Export(const char* name = "page.pdf")
  {
    m_path = m_dir.File(name);
    CDV_VrimObjectExporterPdf exporter;
    if (!exporter.Export(m_document.get(), &Page(), CDV_Path(m_path), &m_options))
      return std::string();
    return vrimtest::ReadBytes(m_path);
  }

  CDV_VrimDocumentHooks m_documentHooks;
  CDV_VrimObjectHooks m_objectHooks;
  CDV_VrimSelectionServices m_services;
  std::unique_ptr<CDV_VrimDocument> m_document;
  CDV_VrimExportOptions m_options;
  vrimtest::TempDir m_dir;
  std::string m_path;
};

}  // namespace pdftest
