// A small design for the exporter tests: a document with a 12 x 12 inch mat and one page, and
// filled squares placed on it (inches).
#pragma once

#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/SelectionTestSupport.h"
#include "foundation/CDV_Color.h"

namespace exporttest {

struct TestDocument
{
  vrimseltest::ScopedSelectionHooks hooks;
  std::unique_ptr<CDV_VrimDocument> document;

  TestDocument()
  {
    ResetObjectChangeCounter();
    document = std::make_unique<CDV_VrimDocument>(nullptr);
    document->AddPage(new CDV_VrimPage(document.get()));
    document->SetMatSize(12.0, 12.0);
  }
  ~TestDocument() { document.reset(); }
  CDV_VrimPage* Page() const { return document->GetCurrentPage(); }

  // A black filled square without a stroke, on no page.
  static CDV_VrimObject* NewSquare(double left, double top, double side)
  {
    const double u = GetUnitsPerInch();
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * u, top * u, (left + side) * u, (top + side) * u});
    shape->RecomputeBoundsFromPaths();
    shape->SetFillType(1);
    shape->SetFillColor(CDV_Color(0.0, 0.0, 0.0));
    shape->SetStrokeType(0);
    return shape;
  }

  // The same square on the page.
  CDV_VrimObject* AddSquare(double left, double top, double side)
  {
    CDV_VrimObject* shape = NewSquare(left, top, side);
    Page()->AddObject(shape, 0, nullptr);
    return shape;
  }
};

}  // namespace exporttest
