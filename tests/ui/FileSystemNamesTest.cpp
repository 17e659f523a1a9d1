// File names that are no UTF-8 text (Latin-1 names from an older disk) between the file system's
// bytes and the file dialog's shown text: what a shown path names, and which entries of a folder
// Qt's own listing leaves out for the dialog to list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/native/CDVNS_FileDialog.h"

namespace file_system_names_test {

namespace {

class FileSystemNames : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::filesystem::create_directory(m_dir.File("Entw\xfcrfe"));
    for (const char* name : {"plain.svg", "caf\xe9.svg", "caf\xe8.svg", "x\xef\xbf\xbd.svg", "Entw\xfcrfe/caf\xe9.svg",
                             "Entw\xfcrfe/plain.svg"})
      EXPECT_TRUE(vrimtest::WriteBytes(m_dir.File(name), "x"));
  }
  vrimtest::TempDir m_dir;
};

TEST_F(FileSystemNames, AShownPathNamesTheFileItsBytesName)
{
  struct Case
  {
    const char* shown;  // below the folder, in UTF-8 as the dialog shows it
    const char* bytes;  // the file's name below the folder, as the file system holds it
    bool qtReaches;
  };
  const Case cases[] = {
      {"plain.svg", "plain.svg", true},
      // Two Latin-1 names show alike: the first by its bytes is taken.
      {"caf\xef\xbf\xbd.svg", "caf\xe8.svg", false},
      // A name that really holds the replacement character is itself.
      {"x\xef\xbf\xbd.svg", "x\xef\xbf\xbd.svg", true},
      {"Entw\xef\xbf\xbdrfe", "Entw\xfcrfe", false},
      {"Entw\xef\xbf\xbdrfe/caf\xef\xbf\xbd.svg", "Entw\xfcrfe/caf\xe9.svg", false},
      {"Entw\xef\xbf\xbdrfe/plain.svg", "Entw\xfcrfe/plain.svg", false},
      // A new name typed in a Latin-1 folder goes into that folder.
      {"Entw\xef\xbf\xbdrfe/new.jurn6", "Entw\xfcrfe/new.jurn6", false},
      {"new\xef\xbf\xbd.svg", "new\xef\xbf\xbd.svg", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.shown);
    const QString shown = QString::fromUtf8(m_dir.File(c.shown).c_str());
    EXPECT_EQ(CDVNS_FileSystemNames::Bytes(shown), m_dir.File(c.bytes));
    EXPECT_EQ(CDVNS_FileSystemNames::QtReaches(shown), c.qtReaches);
  }
  EXPECT_EQ(CDVNS_FileSystemNames::Shown("caf\xe9.svg"), QString::fromUtf8("caf\xef\xbf\xbd.svg"));
}

TEST_F(FileSystemNames, TheLeftOutEntriesAreTheNamesThatAreNoUtf8OrAllInAFolderWhoseNameIsNot)
{
  EXPECT_EQ(CDVNS_FileSystemNames::LeftOut(m_dir.Str()),
            (std::vector<std::string>{"Entw\xfcrfe", "caf\xe8.svg", "caf\xe9.svg"}));
  EXPECT_EQ(CDVNS_FileSystemNames::LeftOut(m_dir.File("Entw\xfcrfe")),
            (std::vector<std::string>{"caf\xe9.svg", "plain.svg"}));
  EXPECT_TRUE(CDVNS_FileSystemNames::LeftOut(m_dir.File("missing")).empty());
}

}  // namespace

}  // namespace file_system_names_test
