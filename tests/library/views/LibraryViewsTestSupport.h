// The fixture of the library view tests: a library folder on disk, the preferences, the Trash
// and the alerts kept apart for each test.
#pragma once

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "library/internal/CDV_VrimSvgAddFolderDialog.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Controllers.h"

namespace libviews {

class LibraryViewsTest : public ::testing::Test
{
protected:
  LibraryViewsTest()
      : m_ConfigHome("XDG_CONFIG_HOME", m_Config.Str()), m_DataHome("XDG_DATA_HOME", m_Data.Str())
  {
  }
  void SetUp() override
  {
    SetDesktopServices(&m_Alerts);
    ASSERT_TRUE(DeclareLibraryFolderNameWindows());
  }
  void TearDown() override
  {
    uitest::Flush();
    SetDesktopServices(nullptr);
  }
  std::vector<std::string> AlertTexts() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_Alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }
  // A folder (made with its parents) below the library root; its path.
  std::string MakeFolder(const std::string& relative)
  {
    const std::filesystem::path path = m_Root.Path() / relative;
    std::filesystem::create_directories(path);
    return path.string();
  }
  std::string MakeFile(const std::string& relative, const std::string& bytes = "x")
  {
    const std::filesystem::path path = m_Root.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << bytes;
    return path.string();
  }
  // A folder entry of that kind for the path, added to `parent` when given.
  static CDV_VrimFileEntry* Folder(const std::string& path, int32_t kind, CDV_VrimFileEntry* parent)
  {
    auto* folder = new CDV_VrimFileEntryFolder();
    folder->SetFromFile(CDV_Path(path), kDV_EntryReadTexts);
    folder->m_nFolderKind = kind;
    if (parent != nullptr)
      parent->AddChild(folder, kDV_EntrySorted);
    return folder;
  }
  // Saves a picture of the view where the pictures go; the picture.
  QImage Picture(QWidget* view, const std::string& name)
  {
    const QImage image = view->grab().toImage();
    image.save(QString::fromStdString(uitest::PictureFolder(m_Pictures) + "/" + name));
    return image;
  }

  vrimtest::TempDir m_Config;
  vrimtest::TempDir m_Data;
  vrimtest::ScopedEnv m_ConfigHome;
  vrimtest::ScopedEnv m_DataHome;
  vrimtest::TempDir m_Root;
  vrimtest::TempDir m_Pictures;
  CDV_HeadlessDesktopServices m_Alerts;
};

}  // namespace libviews
