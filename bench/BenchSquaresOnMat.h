// The main window of the workspace benchmarks: one document of small squares (as an SVG of
// squares imported and ungrouped makes them) on a mat view at the fitted zoom with the select
// tool, every step recorded in a real undo file; the drag of the select tool over the mat; and
// the SVG file of n squares that File > Import reads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BenchUndoFiles.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "support/BenchSupport.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/CDV_VrimWorkspaceMatOwner.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace vrimbench {

// A square shape of `side` inches, as the SVG importer makes one.
inline CDV_VrimObject* NewSquareShape(double left, double top, double side)
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  const double k = g_dUnitsPerInch;
  shape->GetOwnPathList().AddRectangle(CDV_Box2d{left * k, top * k, (left + side) * k, (top + side) * k});
  shape->RecomputeBoundsFromPaths();
  return shape;
}

// A new document of one page, made the workspace's current one.
inline CDV_VrimDocument* NewDocument(CDV_VrimWorkspaceUI& workspace)
{
  auto* document = new CDV_VrimDocument(workspace.GetDataList());
  document->AddPage(new CDV_VrimPage(document));
  workspace.GetDataList()->AddDocument(document, 0);
  return document;
}

class BenchMatPeer : public CDV_VrimMatViewPeer
{
public:
  void Redraw() override {}
  void RedrawRect(const DV_RECT&) override {}
  void SetCursorKind(int32_t, int64_t, int64_t) override {}
  void ShowTextCursor(bool) override {}
  void GetClientSize(int64_t& w, int64_t& h) override
  {
    w = 1280;
    h = 800;
  }
};

// The main window without the application behind it.
class BenchWorkspaceWindow : public CDV_VrimWorkspaceDialog5
{
public:
  void ExitApplication() override {}
};

// The main window over one document of `count` squares of `side` inches (0.1: apart; more than
// 0.16: each overlaps its neighbours) 0.16 inch apart in rows of 140 on a 24 x 24-inch mat, with
// its mat view at the fitted zoom and the select tool; each step goes into a real undo file (in
// a private cache folder).
struct SquaresOnMat
{
  explicit SquaresOnMat(int64_t count, double side = 0.1)
  {
    UseRealUndoFiles();
    document = NewDocument(workspace);
    document->SetMatSize(24, 24);
    page = document->GetCurrentPage();
    for (int64_t i = 0; i < count; ++i)
    {
      const double left = 0.5 + 0.16 * static_cast<double>(i % 140), top = 0.5 + 0.16 * static_cast<double>(i / 140);
      page->AddObject(NewSquareShape(left, top, side), 0, nullptr);
    }
    mat = std::make_unique<SDV_WorkspaceMatView>(&workspace);
    mat->view.SetPeer(&peer);
    mat->view.SetMatSize(0, 24, 24);
    mat->view.FitDocument();
    workspace.SetMatView(&mat->view);
    mat->view.SetTool(0, true);
  }
  ~SquaresOnMat() { workspace.SetMatView(nullptr); }
  SquaresOnMat(const SquaresOnMat&) = delete;
  SquaresOnMat& operator=(const SquaresOnMat&) = delete;

  // One drag of the select tool: pressed on the first square, dragged by an inch right and half
  // an inch down in ten steps, released.
  void DragFirstSquare()
  {
    const auto at = [this](double x, double y, int what) {
      double px = 0, py = 0;
      mat->view.DocumentToView(px, py, x, y);
      const int64_t ix = static_cast<int64_t>(px), iy = static_cast<int64_t>(py);
      if (what == 0)
        mat->view.OnMouseDown(ix, iy, 0);
      else if (what == 1)
        mat->view.OnMouseMove(ix, iy, 0);
      else
        mat->view.OnMouseUp(ix, iy, 0);
    };
    at(0.6, 0.6, 0);
    for (int i = 1; i <= 10; ++i)
      at(0.6 + 0.1 * i, 0.6 + 0.05 * i, 1);
    at(1.6, 1.1, 2);
  }
  int64_t TopLevelCount() const { return page->GetRoot()->GetChildCount(); }
  double FirstLeft() const
  {
    double x = 0, y = 0;
    page->GetRoot()->GetChild(0)->GetPosition(&x, &y);
    return x;
  }

  BenchWorkspaceWindow workspace;
  BenchMatPeer peer;
  std::unique_ptr<SDV_WorkspaceMatView> mat;
  CDV_VrimDocument* document = nullptr;
  CDV_VrimPage* page = nullptr;
};

// A file of the scratch folder that `text` writes the first time it is asked for; its path.
inline std::string ScratchFile(const std::string& name, const std::function<std::string()>& text)
{
  const std::string file = ScratchFolder() + "/" + name;
  if (std::filesystem::exists(file))
    return file;
  const std::string bytes = text();
  if (std::FILE* out = std::fopen(file.c_str(), "wb"))
  {
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  return file;
}

// The SVG file of `count` squares of 5 units in a grid 10 units apart, 400 a row, on a page of
// 40 inches (in the scratch folder, written once).
inline std::string SquaresSvgFile(int64_t count)
{
  return ScratchFile("squares" + std::to_string(count) + ".svg", [count] {
    std::string text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40in\" height=\"40in\" "
        "viewBox=\"0 0 4000 4000\">";
    for (int64_t i = 0; i < count; ++i)
      text += "<path d=\"M" + std::to_string((i % 400) * 10) + " " + std::to_string((i / 400) * 10) + "h5v5h-5z\"/>";
    return text + "</svg>";
  });
}

// An SVG of `count` triangles, 400 a row, whose last column and last row reach past the page's
// right and bottom edges (the import clips them to the page); kept between runs like the squares.
inline std::string TrianglesPastThePageSvgFile(int64_t count)
{
  return ScratchFile("triangles" + std::to_string(count) + ".svg", [count] {
    const int64_t rows = (count + 399) / 400;
    const std::string width = std::to_string(3990 + 2), height = std::to_string((rows - 1) * 10 + 2);
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "px\" height=\"" + height +
                       "px\" viewBox=\"0 0 " + width + " " + height + "\">";
    for (int64_t i = 0; i < count; ++i)
      text += "<path d=\"M" + std::to_string((i % 400) * 10) + " " + std::to_string((i / 400) * 10) + "h5l-2.5 5z\"/>";
    return text + "</svg>";
  });
}

}  // namespace vrimbench
