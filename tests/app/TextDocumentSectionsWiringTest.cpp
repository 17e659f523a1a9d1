// The Text and Document sections in the running program: after start-up and a new project,
// clicking their icons shows them filled, the Document section names the new project's mat and
// units, a unit chosen there reaches the document and the Text section's size field, and the
// Document icon follows every field of the project information.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "document/CDV_VrimDocument.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimFont.h"
#include "text/CDV_VrimFontList.h"
#include "text/CDV_VrimTextServices.h"
#include "text/CDV_VrimTextStyle.h"
#include "workspace/sections/CDV_VrimPropSideBarUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Text.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"

namespace text_document_sections_wiring_test {

namespace {

class TextDocumentSectionsWiring : public apptest::SectionsFixture
{
protected:
  // The section's view as a picture in the test picture folder; the picture.
  QImage Grab(CDV_VrimPropertiesSectionUI4* section, const char* name)
  {
    const QImage picture = View(section)->grab().toImage();
    EXPECT_TRUE(picture.save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/" + name)));
    return picture;
  }

  vrimtest::TempDir m_pictures;
};

std::string Title(CDV_ControlDropList& list)
{
  CDV_String title;
  list.GetCurSel(&title);
  return title.GetBuffer() != nullptr ? title.GetBuffer() : "";
}

TEST_F(TextDocumentSectionsWiring, DocumentSectionShowsTheMatAndItsUnitsReachTheTextSection)
{
  CDV_VrimDocument* document = Workspace()->GetDocument();
  document->m_nMatWidth = 12000;
  document->m_nMatHeight = 12000;
  CDV_VrimPropertiesSectionUI4Document* section = Shown(Properties()->GetDocumentSection());
  ASSERT_TRUE(section->IsViewLoaded());
  EXPECT_TRUE(Visible(section));
  section->DataToControls();
  EXPECT_EQ(Title(section->m_comboSize), "12\" x 12\"");
  const QImage picture = Grab(section, "document-section.png");
  EXPECT_EQ(picture.width(), 253);
  // Millimetres chosen in the section reach the document and the text size.
  CDV_VrimCurrentTextStyle().SetSize(1.0);
  section->m_comboUnits.SetCurSel(1);
  int64_t result = 0;
  section->OnCommand(DV_FourCC("mDun"), &result);
  uitest::Flush();
  EXPECT_EQ(document->m_nMatUnits, kVrimUnitsMillimetres);
  CDV_VrimPropertiesSectionUI4Text* text = Shown(Properties()->GetTextSection());
  ASSERT_TRUE(text->IsViewLoaded());
  EXPECT_TRUE(Visible(text));
  text->DataToControls();
  CDV_String size;
  text->m_editSize.GetTextString(size);
  EXPECT_STREQ(size.GetBuffer(), "25.40 mm");
  EXPECT_EQ(text->m_comboSize.GetCount(), 3);
  EXPECT_EQ(text->m_comboView.GetCount(), 3);
  // The installed fonts are listed without a font window having opened first.
  EXPECT_GT(text->m_comboFonts.GetCount(), 0);
  Grab(text, "text-section.png");
}

TEST_F(TextDocumentSectionsWiring, TheDocumentIconCountsEveryFieldOfTheProjectInformation)
{
  CDV_VrimPropSideBarUI_Entry* entry = Workspace()->GetPropSideBar()->GetEntry(kVrimPropDocument);
  CDV_VrimPublishInfo& info = Workspace()->GetDocument()->m_publishInfo;
  EXPECT_EQ(entry->GetShownImageIndex(), 0);
  // The e-mail and website fields of the project information window count as notes too.
  for (CDV_String* field : {&info.m_strEmail, &info.m_strWebsite})
  {
    *field = CDV_String("x");
    Workspace()->GetPropSideBar()->UpdateDocumentIcon();
    EXPECT_EQ(entry->GetShownImageIndex(), 1);
    *field = CDV_String("");
    Workspace()->GetPropSideBar()->UpdateDocumentIcon();
    EXPECT_EQ(entry->GetShownImageIndex(), 0);
  }
}

TEST_F(TextDocumentSectionsWiring, TheReloadButtonListsTheFontsPutIntoMyFonts)
{
  const std::filesystem::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(source))
    GTEST_SKIP() << "no DejaVu Sans Mono to put into the folder";
  CDV_VrimPropertiesSectionUI4Text* section = Shown(Properties()->GetTextSection());
  ASSERT_TRUE(section->IsViewLoaded());
  auto* reload = View(section)->findChild<QAbstractButton*>("m_buttonReload");
  auto* fonts = View(section)->findChild<QComboBox*>("m_comboFonts");
  ASSERT_NE(reload, nullptr);
  ASSERT_NE(fonts, nullptr);
  EXPECT_TRUE(reload->isEnabled());
  // An empty font list of the test's own, so that only what the folders hold shows.
  CDV_VrimFontList own;
  CDV_VrimFontList* before = CDV_VrimFont::GetCurrentFontList();
  CDV_VrimTextServices& services = GetTextServices();
  const auto saved = services.getFontLists;
  services.getFontLists = [&] { return &own; };
  CDV_VrimAppFolders* folders = FindFolderPathsRecord(Workspace());
  ASSERT_NE(folders, nullptr);
  const std::string mine = folders->GetFolder(kDV_AppFolderMyFonts).GetPathString();
  std::filesystem::copy_file(source, mine + "/mono.ttf");
  QTest::mouseClick(reload, Qt::LeftButton);
  uitest::Flush();
  std::vector<std::string> listed;
  for (int i = 0; i < fonts->count(); ++i)
    listed.push_back(fonts->itemText(i).toStdString());
  EXPECT_NE(std::find(listed.begin(), listed.end(), "DejaVu Sans Mono Book"), listed.end()) << listed.size();
  EXPECT_EQ(own.GetCount(kVrimFontListAll), 1);
  services.getFontLists = saved;
  CDV_VrimFont::SetCurrentFontList(before);
  std::filesystem::remove(mine + "/mono.ttf");
  section->FillFontList(0);
}

}  // namespace

}  // namespace text_document_sections_wiring_test
