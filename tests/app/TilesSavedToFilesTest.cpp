// A design wider than the mat saved to plot files tile by tile from the cut window, as a new user
// does it: one message, after the last tile's file is on the disk, naming every file.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "cutjob/settings/CDV_VrimCutterSaveCutDialog.h"
#include "document/CDV_VrimTileSet.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "support/TestSupport.h"

namespace tiles_saved_to_files_test {

namespace {

class TilesSavedToFiles : public apptest::DesignFixture
{
};

// Keeps each message with the plot files that were in the folder when it showed.
class FolderWatchingPresenter : public CDVNS_AlertPresenter
{
public:
  explicit FolderWatchingPresenter(std::string folder) : m_strFolder(std::move(folder)) {}
  int Present(const CDVNS_AlertSpec& alert) override
  {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_strFolder))
      if (entry.path().extension() == ".plt")
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    m_vShown.push_back({alert.message.empty() ? alert.title : alert.message, files});
    return 0;
  }
  struct Shown
  {
    std::string message;
    std::vector<std::string> files;  // on the disk as it showed
  };
  std::vector<Shown> m_vShown;

private:
  std::string m_strFolder;
};

// Six bars 23.5 inches long on a 12 by 12 inch mat (a design 24 by 8 inches), the generic HP-GL
// model, the cut window's Tiles tab with "Cut by tiles" ticked (three tiles: two would be wider
// than the cut area), Save to File into a folder of its own, done twice in one session: each time
// one message shows, after the third file is on the disk, and it names the three files.
TEST_F(TilesSavedToFiles, AreNamedInOneMessageAfterTheLast)
{
  AddCutterFromManager("AM.CO.ZA", "AM-Generic HPGL");
  const double u = GetUnitsPerInch();
  for (int k = 0; k < 6; ++k)
  {
    CDV_VrimObjectShape* bar = CDV_VrimObjectShape::Create();
    const double y = 0.25 + k * 1.3;
    bar->GetOwnPathList().AddRectangle(CDV_Box2d{0.25 * u, y * u, 23.75 * u, (y + 0.6) * u});
    bar->RecomputeBoundsFromPaths();
    ASSERT_TRUE(Page()->AddObject(bar, 0, nullptr));
  }
  const vrimtest::TempDir dir;
  for (const std::string run : {"first", "second"})
  {
    SCOPED_TRACE(run);
    const std::string folder = dir.File(run);
    std::filesystem::create_directories(folder);
    FolderWatchingPresenter presenter(folder);
    SetAlertPresenter(&presenter);
    bool saved = false;
    int64_t tiles = 0;
    WhenShown(kVrimCutSettingsWindowClass, [&] {
      auto* box = qobject_cast<QAbstractButton*>(Tagged("cTil"));
      ASSERT_NE(box, nullptr);
      if (!box->isChecked())
        box->click();
      tiles = Page()->m_tiles.GetCount();
      WhenShown(kVrimSaveCutWindowClass, [&] {
        auto* save = dynamic_cast<CDV_VrimCutterSaveCutDialog*>(GetInnermostModalController()->m_pCPPDlg);
        ASSERT_NE(save, nullptr);
        save->SetChosenFolder(CDV_Path(folder));
        save->m_editName.SetText("sign.plt", false);
        uitest::Click("ok  ");
        saved = true;
      });
      uitest::Click("bSav");
    });
    ASSERT_TRUE(Choose("zUvo"));
    ASSERT_TRUE(uitest::RunUntil([&] { return saved && GetInnermostModalController() == nullptr; }));
    uitest::Flush();
    SetAlertPresenter(nullptr);
    EXPECT_EQ(tiles, 3);
    const std::vector<std::string> files = {"sign_J1 Tile 1.plt", "sign_J2 Tile 2.plt", "sign_J3 Tile 3.plt"};
    ASSERT_EQ(presenter.m_vShown.size(), 1u);
    EXPECT_EQ(presenter.m_vShown[0].message,
              "The plotter files \"sign_J1 Tile 1.plt\", \"sign_J2 Tile 2.plt\", "
              "\"sign_J3 Tile 3.plt\" were written in the folder \"" +
                  folder + "\".");
    EXPECT_EQ(presenter.m_vShown[0].files, files);
  }
}

}  // namespace

}  // namespace tiles_saved_to_files_test
