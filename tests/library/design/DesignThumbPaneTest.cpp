// The designs view's thumbnail pane over its shipped layout: the grid shows the folder, a chosen
// SVG design goes onto the page with 0x41 and an own design with 0x40, a project opens, a folder
// only shows its title; the slider sets the zoom.
#include <gtest/gtest.h>

#include <QtWidgets/QWidget>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "ui/CDV_DrawContext.h"

#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/internal/CDV_VrimMyLibraryThumbView_MyLibrary.h"
#include "library/entries/CDV_VrimFileEntry.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "ui/native/CDVNS_Native.h"

namespace design_thumb_pane_test {

namespace {

namespace fs = std::filesystem;

const char kSquare[] =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\" viewBox=\"0 0 96 96\">"
    "<rect x=\"8\" y=\"8\" width=\"80\" height=\"80\" fill=\"#cc2222\"/></svg>";

class DesignThumbPaneTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterLibraryThumbViews();
    RegisterCutListPeers();  // the scroll views' peers, as at start-up
    DeclareDesignThumbPane();
    m_folder.m_nKind = kDV_EntryFolder;
    m_folder.m_Path.SetPath(m_dir.Str());
    m_folder.SetTitle("Shapes");
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) {
      ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File(name), kSquare));
      auto* entry = new CDV_VrimFileEntrySvg;
      entry->SetFromFile(CDV_Path(m_dir.File(name)), 0);
      entry->m_pParent = &m_folder;
      m_folder.m_Files.push_back(entry);
    }
    m_pane.SetPlaceHandler([this](CDV_VrimObject* object, uint64_t flags) {
      m_placed.push_back(std::string(object ? "object " : "null ") + std::to_string(flags));
    });
    m_pane.GetActions().openProject = [this](const CDV_Path& path) { m_placed.push_back("open " + path.GetFileName()); };
    const DV_RECT rect{0, 0, 400, 400};
    ASSERT_TRUE(m_pane.CreateChildFromNib(GetAppInstance(), kDV_DesignThumbLayout, kDV_DesignThumbPaneId, &rect,
                                          nullptr, kDV_DesignThumbDialogId, false));
  }
  void TearDown() override { uitest::Flush(); }

  vrimtest::TempDir m_dir;
  CDV_VrimFileEntryFolder m_folder;
  CDV_VrimMyLibraryThumbView_MyLibrary m_pane;
  std::vector<std::string> m_placed;
};

TEST_F(DesignThumbPaneTest, ShowsTheFolderInTheGridAndPlacesChosenItems)
{
  m_pane.SetFolder(&m_folder);
  EXPECT_EQ(m_pane.GetCurrentFolder(), &m_folder);
  EXPECT_EQ(m_pane.GetDesignGrid().GetItemCount(), 3);
  EXPECT_EQ(m_pane.GetViewMode(), 0);
  m_pane.OpenItem(m_folder.m_Files[1]);
  EXPECT_EQ(m_pane.GetInfoText(), "b");
  CDV_VrimFileEntry project;
  project.m_nKind = kDV_EntryJurn;
  project.m_Path.SetPath(m_dir.File("card.jurn6"));
  m_pane.OpenItem(&project);
  m_pane.OpenItem(&m_folder);
  EXPECT_EQ(m_pane.GetInfoText(), "Shapes");
  m_pane.OpenItem(nullptr);
  EXPECT_EQ(m_pane.GetInfoText(), "");
  EXPECT_EQ(m_placed, (std::vector<std::string>{"object 65", "open card.jurn6"}));
}

TEST_F(DesignThumbPaneTest, ListModeShowsTheFolderAndItsChoicePlaces)
{
  m_pane.SetFolder(&m_folder);
  EXPECT_EQ(m_pane.GetViewModeSwitch().GetSelectedSegment(), 1);
  EXPECT_TRUE(m_pane.GetDesignGrid().IsVisible());
  EXPECT_FALSE(m_pane.GetList().IsVisible());
  // Segment 0 of the switch: the list, filled from the current folder, instead of the grid.
  m_pane.GetViewModeSwitch().SetSelectedSegment(0);
  m_pane.OnCommand(kDV_ViewModeSwitchId, nullptr);
  EXPECT_EQ(m_pane.GetViewMode(), 1);
  EXPECT_TRUE(m_pane.GetList().IsVisible());
  EXPECT_FALSE(m_pane.GetDesignGrid().IsVisible());
  EXPECT_FALSE(m_pane.GetSizeSlider().IsVisible());
  ASSERT_EQ(m_pane.GetList().GetItemCount(), 3);
  EXPECT_EQ(m_pane.GetList().GetItemText(1, 0), "b.svg");  // the File column: the file's name
  // A row chosen in the list is placed at once.
  m_pane.GetList().SetSelectedRows({2});
  m_pane.OnListSelectionChanged();
  EXPECT_EQ(m_placed, std::vector<std::string>{"object 65"});
  EXPECT_EQ(m_pane.GetInfoText(), "c");
  // Back to the icons.
  m_pane.OnCommand(kDV_ViewModeIcons, nullptr);
  EXPECT_EQ(m_pane.GetViewMode(), 0);
  EXPECT_TRUE(m_pane.GetDesignGrid().IsVisible());
  EXPECT_FALSE(m_pane.GetList().IsVisible());
}

TEST_F(DesignThumbPaneTest, SliderSetsTheZoom)
{
  m_pane.SetFolder(&m_folder);
  for (int64_t position : {4, 9, 6}) {
    m_pane.GetSizeSlider().SetPos(position, true);
    m_pane.OnCommand(DV_FourCC("sTsz"), nullptr);
    EXPECT_DOUBLE_EQ(m_pane.GetDesignGrid().GetZoom(), static_cast<double>(position) / 10.0) << position;
  }
}

TEST_F(DesignThumbPaneTest, PanePicture)
{
  vrimtest::TempDir fallback;
  const std::string folder = uitest::PictureFolder(fallback);
  m_pane.SetFolder(&m_folder);
  QWidget* view = m_pane.GetNativeController()->PeekRootView();
  ASSERT_NE(view, nullptr);
  view->resize(400, 400);
  view->show();
  uitest::Flush();
  // The grid rendered the folder: grey background, the first design's red square in its cell.
  bool copy = false;
  CDV_DrawContext& display = m_pane.GetDesignGrid().GetDisplaySurface();
  const uint8_t* pixels = display.GetPixelData(copy);
  ASSERT_NE(pixels, nullptr);
  const int64_t stride = display.GetWidth() * 4;
  EXPECT_EQ(std::vector<int>(pixels, pixels + 4), (std::vector<int>{0xdd, 0xdd, 0xdd, 0xff}));
  const uint8_t* inside = pixels + 20 * stride + 20 * 4;
  EXPECT_EQ(std::vector<int>(inside, inside + 4), (std::vector<int>{0x22, 0x22, 0xcc, 0xff}));
  // The view shows those pixels.
  const QImage shown = FindWidgetByTag(view, DV_FourCC("uThm"))->grab().toImage();
  EXPECT_EQ(shown.pixel(2, 2), 0xffddddddu);
  EXPECT_EQ(shown.pixel(20, 20), 0xffcc2222u);
  EXPECT_TRUE(view->grab().save(QString::fromStdString(folder + "/design_thumb_pane.png")));
}

}  // namespace

}  // namespace design_thumb_pane_test
