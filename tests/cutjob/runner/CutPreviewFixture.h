// The cut preview's test fixture: a document on a 12 x 12 mat, the frames' artwork written into a
// folder of the test's own as plain rectangles, the current cutter a family's test cutter, and
// the preview laid out and rendered into a scroll view of 400 x 300 pixels.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "DeviceTestSupport.h"
#include "support/TestSupport.h"
#include "cutjob/runner/CDV_VrimControlCutPreview.h"
#include "cutjob/runner/CDV_VrimControlCutPreviewCutter.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "foundation/CDV_Resources.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "ui/CDV_DrawContext.h"

namespace cutpreviewtest {

// The pixel at (x, y) as 0xAARRGGBB.
inline uint32_t PixelAt(CDV_DrawContext& context, int64_t x, int64_t y)
{
  cairo_surface_t* surface = context.GetSurface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

// Writes a plain rectangle of the size (inches, 72 user units each) as an SVG file.
inline void WriteRectSvg(const std::string& path, double width, double height)
{
  std::ofstream out(path, std::ios::binary);
  const double w = width * 72.0, h = height * 72.0;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w
      << ' ' << h << "\"><rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"#404040\"/></svg>";
}

// A cutter of a family with the origin corner and sub-model the test sets.
class FamilyCutter : public devtest::TestCutter
{
public:
  explicit FamilyCutter(int32_t family, int corner = 3, int64_t subModel = 0)
  {
    m_nCompanyId = family;
    m_nOriginKind = corner;
    m_nSubModelIndex = subModel;
  }
};

class CutPreview : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallSvgImporter();
    m_SavedFolder = GetResourceFolderPath();
    SetResourceFolderPath(m_Dir.Str());
    m_dSavedOpacity = GetGlobalDrawOpacity();
    m_Document.m_nOrientation = kVrimOrientationHorizontal;
    m_Document.SetMatSize(12.0, 12.0);
  }
  void TearDown() override
  {
    GetDocumentHooks().getCurrentCutter = nullptr;
    SetResourceFolderPath(m_SavedFolder);
    SetGlobalDrawOpacity(m_dSavedOpacity);
  }
  void UseCutter(CDV_VrimCutter* cutter)
  {
    GetDocumentHooks().getCurrentCutter = [cutter] { return cutter; };
  }
  // The four plain pieces (and buttons) of a frame prefix in the test's resource folder.
  void WritePieces(const std::string& prefix)
  {
    WriteRectSvg(m_Dir.Str() + "/" + prefix + "_left.svg", 1.5, 5.0);
    WriteRectSvg(m_Dir.Str() + "/" + prefix + "_right.svg", 1.5, 5.0);
    WriteRectSvg(m_Dir.Str() + "/" + prefix + "_top.svg", 12.0, 2.0);
    WriteRectSvg(m_Dir.Str() + "/" + prefix + "_bottom.svg", 12.0, 4.0);
    WriteRectSvg(m_Dir.Str() + "/" + prefix + "_buttons.svg", 3.0, 1.0);
  }
  // A preview of the document in a scroll view of 400 x 300 pixels, laid out and rendered.
  std::unique_ptr<CDV_VrimControlCutPreview> MakePreview()
  {
    auto preview = std::make_unique<CDV_VrimControlCutPreview>(&m_Document);
    m_Scroll.SetDetachedVisibleSize(400, 300);
    preview->AttachScrollView(&m_Scroll);
    preview->SetPreviewData(&m_Data, false);
    preview->Layout();
    preview->Render(0);
    return preview;
  }

  // What the preview of a family's cutter chooses: the origin corner, the feed side and the frame.
  struct FrameChoice
  {
    int32_t family;
    int corner;
    int64_t subModel;
    int32_t expectedCorner;
    uint8_t side;
    const char* prefix;  // null: no frame
  };
  void ExpectFrameChoices(const std::vector<FrameChoice>& cases)
  {
    for (const FrameChoice& c : cases)
    {
      FamilyCutter cutter(c.family, c.corner, c.subModel);
      UseCutter(&cutter);
      CDV_VrimControlCutPreview preview(&m_Document);
      EXPECT_EQ(preview.GetOriginCorner(), c.expectedCorner) << c.family << " " << c.subModel;
      EXPECT_EQ(preview.GetSideFlags(), c.side) << c.family << " " << c.subModel;
      auto* frame = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(preview.GetMachineFrame());
      if (c.prefix == nullptr)
        EXPECT_EQ(preview.GetMachineFrame(), nullptr) << c.family;
      else
      {
        ASSERT_NE(frame, nullptr) << c.family << " " << c.subModel;
        EXPECT_STREQ(frame->GetPrefix(), c.prefix) << c.family << " " << c.subModel;
      }
    }
  }
  // The program's own artwork of the frame each family chooses (sub-model 0), under a vertical
  // 12 x 12 mat: the four pieces load, and two ends and a beam are at least as wide as the mat.
  void ExpectShippedArtworkLoads(std::initializer_list<int32_t> families)
  {
    SetResourceFolderPath(m_SavedFolder);
    m_Document.m_nOrientation = kVrimOrientationVertical;
    for (int32_t family : families)
    {
      std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(family, 0));
      auto* pieces = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(frame.get());
      ASSERT_NE(pieces, nullptr) << family;
      frame->Layout(&m_Document, 12.0, 12.0);
      for (auto piece : {CDV_VrimControlCutPreview_Pieces::kPieceLeft, CDV_VrimControlCutPreview_Pieces::kPieceRight,
                         CDV_VrimControlCutPreview_Pieces::kPieceTop, CDV_VrimControlCutPreview_Pieces::kPieceBottom})
        EXPECT_NE(pieces->GetPiece(piece), nullptr) << pieces->GetPrefix() << " " << piece;
      EXPECT_GT(frame->GetMachineWidth(), 12.5) << pieces->GetPrefix() << " " << frame->GetMachineWidth();
    }
  }

  // A family's frame (sub-model 0) laid out over the plain pieces the test writes (WritePieces and
  // a 1 x 0.5 inch blade) around a mat 12 inches wide and 9 high of the orientation: the mat's
  // place in the picture, the machine's size and the top of the beam (inches).
  struct FrameLayout
  {
    int32_t family;
    int32_t orientation;
    const char* prefix;
    double left, top, machineWidth, machineDepth, beamTop;
  };
  void ExpectFrameLayouts(const std::vector<FrameLayout>& cases)
  {
    for (const FrameLayout& c : cases)
    {
      WritePieces(c.prefix);
      WriteRectSvg(m_Dir.Str() + "/" + c.prefix + "_blade.svg", 1.0, 0.5);
      m_Document.m_nOrientation = c.orientation;
      m_Document.SetMatSize(12.0, 9.0);
      double matHeight = 0.0, matWidth = 0.0;
      m_Document.GetMatHeightAndWidth(&matHeight, &matWidth);
      std::unique_ptr<CDV_VrimControlCutPreview_Cutter> frame(CreateCutPreviewFrame(c.family, 0));
      auto* pieces = dynamic_cast<CDV_VrimControlCutPreview_Pieces*>(frame.get());
      ASSERT_NE(pieces, nullptr) << c.family;
      EXPECT_STREQ(pieces->GetPrefix(), c.prefix) << c.family;
      ASSERT_TRUE(frame->Layout(&m_Document, matHeight, matWidth)) << c.family;
      EXPECT_NEAR(frame->GetLeftExtent(), c.left, 1e-6) << c.family << " " << c.orientation;
      EXPECT_NEAR(frame->GetTopExtent(), c.top, 1e-6) << c.family << " " << c.orientation;
      EXPECT_NEAR(frame->GetMachineWidth(), c.machineWidth, 1e-6) << c.family << " " << c.orientation;
      EXPECT_NEAR(frame->GetMachineDepth(), c.machineDepth, 1e-6) << c.family << " " << c.orientation;
      CDV_VrimObject* beam = pieces->GetPiece(CDV_VrimControlCutPreview_Pieces::kPieceTop);
      ASSERT_NE(beam, nullptr) << c.family;
      EXPECT_NEAR(beam->GetTop(), c.beamTop, 1e-6) << c.family << " " << c.orientation;
    }
  }

  vrimtest::TempDir m_Dir;
  std::string m_SavedFolder;
  double m_dSavedOpacity = 0.8;
  CDV_VrimDocument m_Document{nullptr};
  CDV_VrimControlCutPreviewScrollView m_Scroll;
  CDV_VrimControlCutPreviewData m_Data;
};

}  // namespace cutpreviewtest
