// Export and its messages in the running program: a PNG exported with File > Export stores the
// resolution chosen in its window (a pHYs chunk, 72 dpi too), the export panel's type list has a
// name for every type (FCM's entry was empty), and a cut saved to a plot file ends with a
// message that says where the file went.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "support/TestSupport.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/tools/CDV_VrimToolUI.h"

namespace export_messages_test {

namespace {

class ExportMessages : public apptest::AlertingDesignFixture
{
protected:
  // The horizontal and vertical pixels a metre of the PNG file's pHYs chunk; false without one.
  static bool PixelsPerMetre(const std::string& file, uint32_t& x, uint32_t& y)
  {
    const std::string bytes = vrimtest::ReadBytes(file);
    // Chunks after the eight-byte signature: length, type, data, CRC.
    size_t at = 8;
    auto word = [&](size_t from) {
      return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[from])) << 24) |
             (static_cast<uint32_t>(static_cast<uint8_t>(bytes[from + 1])) << 16) |
             (static_cast<uint32_t>(static_cast<uint8_t>(bytes[from + 2])) << 8) |
             static_cast<uint32_t>(static_cast<uint8_t>(bytes[from + 3]));
    };
    while (at + 8 <= bytes.size())
    {
      const uint32_t length = word(at);
      const std::string type = bytes.substr(at + 4, 4);
      if (type == "pHYs" && at + 8 + 9 <= bytes.size() && bytes[at + 16] == 1)
      {
        x = word(at + 8);
        y = word(at + 12);
        return true;
      }
      if (type == "IDAT" || type == "IEND")
        return false;
      at += 12 + length;
    }
    return false;
  }

  vrimtest::TempDir m_dir;
};

}  // namespace

// Ctrl+E, a ".png" name, the resolution chosen in the image window and OK: the file says its
// resolution (72 dpi, the window's first choice, was left out), and every type the panel lists
// has its name.
TEST_F(ExportMessages, APngStoresTheChosenResolutionAndEveryTypeHasItsName)
{
  DrawShape(kDV_ToolShapeRect, 1, 1, 3, 2);
  struct Case
  {
    const char* choice;
    uint32_t pixelsPerMetre;  // dpi / 0.0254, rounded
  };
  const std::vector<Case> cases = {{"72 DPI", 2835}, {"150 DPI", 5906}, {"300 DPI", 11811}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.choice);
    const std::string file = m_dir.File(std::string("design-") + c.choice + ".png");
    bool chosen = false;
    WhenShown(kVrimExportImageOptions4ControllerClass, [&] {
      chosen = ChooseEntry("mDpi", c.choice);
      uitest::Click("ok  ");
    });
    m_panels.answers.push_back(file);
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(file); }));
    EXPECT_TRUE(chosen);
    uint32_t x = 0, y = 0;
    ASSERT_TRUE(PixelsPerMetre(file, x, y));
    EXPECT_EQ(x, c.pixelsPerMetre);
    EXPECT_EQ(y, c.pixelsPerMetre);
  }
  ASSERT_FALSE(m_panels.requests.empty());
  const std::vector<CDV_FilePanelFormat>& formats = m_panels.requests.back().m_vFormats;
  ASSERT_GE(formats.size(), 9u);
  for (const CDV_FilePanelFormat& format : formats)
    EXPECT_FALSE(format.m_strDescription.empty()) << (format.m_vExtensions.empty() ? "" : format.m_vExtensions[0]);
  EXPECT_TRUE(m_presenter.m_vMessages.empty());
}

// A cut saved to a plot file ends with a message that names the file and its folder (it said
// only that the plotter files were written).
TEST_F(ExportMessages, ACutSavedToAFileSaysWhereTheFileWent)
{
  DrawShape(kDV_ToolShapeRect, 1, 1, 3, 2);
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  ASSERT_TRUE(CutToPlotFile([&] { return Choose("zUvo"); }, m_dir.Str(), "saved.plt"));
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vMessages.empty(); }));
  const std::string& message = m_presenter.m_vMessages.back();
  EXPECT_NE(message.find("saved.plt"), std::string::npos) << message;
  EXPECT_NE(message.find(m_dir.Str()), std::string::npos) << message;
}

// Cut > Save to File onto a disk that fills: the run ends at the first block the disk refuses with
// a message that names the file and the system's reason, the plot file of the time before stays as
// it was and no half-written file is left beside it.
TEST_F(ExportMessages, ACutSavedToAFullDiskSaysSoAndKeepsTheOldFile)
{
  vrimtest::ScopedFullFileSystem disk(1 << 20);
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  ASSERT_TRUE(vrimtest::WriteBytes(disk.File("saved.plt"), "the last run"));
  ASSERT_TRUE(disk.FillLeaving(0));
  DrawShape(kDV_ToolShapeCircle, 1, 1, 3, 3);
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  CutToPlotFile([&] { return Choose("zUvo"); }, disk.Path().string(), "saved.plt");
  ASSERT_TRUE(uitest::RunUntil([&] { return !m_presenter.m_vMessages.empty(); }));
  EXPECT_EQ(
      m_presenter.m_vMessages.back(),
      "The plot file \"saved.plt\" could not be written: No space left on device. Nothing was saved, and the file "
      "that was there before is kept.");
  EXPECT_EQ(vrimtest::ReadBytes(disk.File("saved.plt")), "the last run");
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{"filler", "saved.plt"}));
}

}  // namespace export_messages_test
