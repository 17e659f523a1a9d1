// Paperloft projects: zip archives written here with minizip, their project documents, the
// placement of stamps, embellishments and punches, and the confinement of everything the
// archive and the document name.
#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_TempFolder.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterPfx.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/svg/CDV_SvgImporterSetup.h"
#include "support/TestSupport.h"
#include "image/CDV_Image.h"
#include "image/CDV_ImagePng.h"

namespace paperloft_importer_test {

namespace {

namespace fs = std::filesystem;

// One entry of an archive for WriteZip to pack. The order of a vector of these is the order in the
// zip, which matters because the importer wants the project document as the first entry.
struct Member
{
  // Goes into the zip exactly as given, so a test can use names with ".." or a leading slash.
  std::string name;
  std::string bytes;
};

// Packs the members in their order and goes on after a failure, so the result tells whether all of
// them went in. A member that could not be opened is neither written nor closed, since no entry is
// open then.
bool WriteZip(const std::string& path, const std::vector<Member>& members)
{
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip)
    return false;
  bool ok = true;
  for (const Member& m : members) {
    zip_fileinfo info{};
    const int rc = zipOpenNewFileInZip64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0);
    ok = ok && rc == ZIP_OK;
    // An empty member keeps its entry in the zip but has no data to write.
    if (rc == ZIP_OK && !m.bytes.empty())
      ok = ok && zipWriteInFileInZip(zip, m.bytes.data(), static_cast<unsigned>(m.bytes.size())) == ZIP_OK;
    if (rc == ZIP_OK)
      ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  // zipClose stands first in the condition so that it runs even when a member failed; it writes
  // the zip's directory and frees the handle.
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Wraps the body in a valid document with a fixed title and an output size of 3600 by 3600, which
// the background test expects as 12 by 12 inches, so 300 units to the inch.
std::string Project(const std::string& body)
{
  return "<?xml version=\"1.0\"?>\n<project><title>Cards</title><maxOutputWidth>3600</maxOutputWidth>"
         "<maxOutputHeight>3600</maxOutputHeight>" +
         body + "</project>";
}

// Puts one object on a page and category of its own. Joining two results, as some tests do,
// therefore gives two categories and not two objects on one page.
std::string PageObject(const std::string& type, const std::string& fields)
{
  return "<category name=\"C\"><page name=\"P\"><pageObject type=\"" + type + "\">" + fields +
         "</pageObject></page></category>";
}

// The numbers are fiftieths of an inch: place 25/50 = 0.5 and 75/50 = 1.5, size 100/50 = 2 by
// 50/50 = 1. The original file is a second name to look for when the first one finds no picture.
std::string Stamp(const std::string& file, int rotation, const std::string& original = "")
{
  return PageObject("stamp", "<startX>25</startX><startY>75</startY><width>100</width><height>50</height>"
                             "<rotation>" +
                                 std::to_string(rotation) + "</rotation><fileName>" + file +
                                 "</fileName><originalFile>" + original + "</originalFile>");
}

// The pfx-* folders of this program's private temporary folder.
int CountUnpackFolders()
{
  std::string program;
  // With -1 a comparison with 0 fails too, so a missing temporary folder is not taken for an empty
  // one.
  if (!GetProgramTempFolder(program))
    return -1;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(program))
    if (entry.path().filename().string().rfind("pfx-", 0) == 0)
      ++count;
  return count;
}

// Every path point of the object's tree, as drawn.
std::vector<double> Points(CDV_VrimObject* object)
{
  // Holds x and y in turn: the object's own points first, then those of its children, depth first.
  // Two trees of the same build thus give vectors that can be compared index by index.
  std::vector<double> out;
  if (CDV_VrimPathList* list = object->GetPathList(4))
    for (int64_t i = 0; i < list->GetSubpathCount(); ++i)
      if (CDV_VrimSubpath* sub = list->GetSubpath(i))
        for (int k = 0; k < sub->GetPointCount(); ++k)
          out.insert(out.end(), {sub->GetPoint(k)->m_dX, sub->GetPoint(k)->m_dY});
  for (int64_t i = 0; i < object->GetChildCount(); ++i) {
    const std::vector<double> more = Points(object->GetChild(i));
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// Keeps the archive and its picture in a temporary folder and puts a simple tracer in place of the
// real one, so that the size and place of a result depend on the importer and not on tracing.
class PaperloftImporterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallVrimImporters();
    InstallSvgImporter();
    // The trace of a picture: a rectangle of the picture's size.
    SetImportBitmapTracer([](const CDV_Image& bitmap, const CDV_Path& svg, const CDV_TraceOptions&) -> int64_t {
      // An 8 by 4 picture gives the path "M0 0 H8 V4 H0 Z". The result 0 means success, 1 that the
      // file could not be written.
      const std::string w = std::to_string(bitmap.GetWidth()), h = std::to_string(bitmap.GetHeight());
      std::ofstream out(svg.GetPathString());
      out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\"><path d=\"M0 0 H"
          << w << " V" << h << " H0 Z\"/></svg>";
      return out.good() ? 0 : 1;
    });
    // Import writes its archives into m_Dir, so this folder lies beside them. That is why a stamp
    // can find pic.png although the archive holds nothing but doc.xml.
    fs::create_directory(m_Dir.File("objects"));
    // Three bytes a pixel, 96 in all, for a 24-bit picture without alpha. Its shape of 2 to 1 is
    // that of the stamp made by Stamp.
    const std::vector<uint8_t> pixels(8 * 4 * 3, 40);
    ASSERT_TRUE(WritePngFile(8, 4, 24, pixels.data(), CDV_Path(m_Dir.File("objects/pic.png"))));
    m_Png = vrimtest::ReadBytes(m_Dir.File("objects/pic.png"));
  }
  void TearDown() override
  {
    // The tracer and the content folder are kept outside the fixture, so they would stay in force
    // for the next test.
    SetImportBitmapTracer(nullptr);
    SetPfxContentFolder("");
  }

  // Writes the archive and imports it, taking ownership of the object; a failed import gives an
  // empty pointer. Without another name each call replaces Card.pfx, so a test can import several
  // archives in a row.
  std::unique_ptr<CDV_VrimObject> Import(const std::vector<Member>& members, const char* name = "Card.pfx")
  {
    const std::string path = m_Dir.File(name);
    EXPECT_TRUE(WriteZip(path, members));
    CDV_VrimObjectImporterPfx importer;
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(path), 0));
  }

  vrimtest::TempDir m_Dir;
  // The bytes of pic.png, for tests that put the picture into the archive itself.
  std::string m_Png;
};

TEST_F(PaperloftImporterTest, ATitleAloneGivesAnEmptyNamedGroup)
{
  // The tags differ in case from those of Project, yet both are read: element names match in
  // either case.
  auto group = Import({{"doc.xml", "<PROJECT><Title>Cards</Title></PROJECT>"}});
  ASSERT_TRUE(group);
  EXPECT_STREQ(group->m_strName.GetBuffer(), "Cards");
  EXPECT_EQ(group->GetChildCount(), 0);
}

TEST_F(PaperloftImporterTest, NumbersReadWithTheirBase)
{
  // Reading stops at the first character that does not fit: "12.9" gives 12 and "abc" gives 0. A
  // leading 0x means base 16, so 1 * 16 + 10 = 26, and a leading 0 means base 8, so "010" is 8.
  const struct
  {
    const char* text;
    int64_t value;
  } cases[] = {{"12.9", 12}, {"0x1A", 26}, {"010", 8}, {"abc", 0}};
  for (const auto& c : cases) {
    const std::string file = m_Dir.File("doc.xml");
    ASSERT_TRUE(vrimtest::WriteBytes(
        file, Project("<category><page><pageObject Type=\"stamp\"/><pageObject type=\"Stamp\"><startX>" +
                      std::string(c.text) + "</startX></pageObject></page></category>")));
    // ReadProjectFile takes the document straight from disk, with no archive, so the parsed fields
    // can be checked before any picture is looked up.
    CDV_VrimObjectImporterPfx importer;
    ASSERT_TRUE(importer.ReadProjectFile(CDV_Path(file)));
    const auto& objects = importer.m_pProject->m_vCategories.at(0)->m_vPages.at(0)->m_vObjects;
    // Of the two page objects one is left: the value "Stamp" matches in either case, unlike the
    // attribute's name.
    ASSERT_EQ(objects.size(), 1u);  // the capitalised attribute name is not "type"
    auto* stamp = dynamic_cast<CDV_VrimPfx_PageObject_Stamp*>(objects[0].get());
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->m_nStartX, c.value) << c.text;
    EXPECT_EQ(importer.m_pProject->m_nMaxOutputWidth, 3600);
  }
}

TEST_F(PaperloftImporterTest, StampsArePlacedInFiftiethsOfAnInch)
{
  auto group = Import({{"doc.xml", Project(Stamp("pic.png", 0))}});
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), 1);
  CDV_VrimObject* stamp = group->GetChild(0);
  double w = 0, h = 0, x = 0, y = 0;
  stamp->GetSize(&w, &h);
  stamp->GetPosition(&x, &y);
  EXPECT_NEAR(w, 2, 1e-6);
  EXPECT_NEAR(h, 1, 1e-6);
  EXPECT_NEAR(x, 0.5, 1e-6);
  EXPECT_NEAR(y, 1.5, 1e-6);
  // The group is still alive here, so the unpack folder goes with the end of the import and not
  // with the object.
  EXPECT_EQ(CountUnpackFolders(), 0);
}

TEST_F(PaperloftImporterTest, StampsTurnAgainstTheirRotation)
{
  auto turned = Import({{"doc.xml", Project(Stamp("pic.png", 30))}});
  auto plain = Import({{"doc.xml", Project(Stamp("pic.png", 0))}});
  ASSERT_TRUE(turned && plain);
  ASSERT_EQ(turned->GetChildCount(), 1);
  ASSERT_EQ(plain->GetChildCount(), 1);
  // Sizes and places are in inches. The same stamp turned by hand: by -30 it matches, by +30 it does not.
  auto expect = [&](double angle) {
    // Each try needs a fresh import, since the steps below change the object.
    auto again = Import({{"doc.xml", Project(Stamp("pic.png", 0))}});
    CDV_VrimObject* s = again->GetChild(0);
    s->RotateAboutCenter(angle);
    // Turning changes the extent: 2 by 1 inches at 30 degrees spans about 2.23 by 1.87. Size and
    // place therefore have to be set after the turn, or they would not hold for the turned
    // outline.
    s->SetSize(2, 1);
    s->SetPosition(0.5, 1.5);
    // Size and place are the same for both directions, so only the points can tell -30 from +30.
    const std::vector<double> mine = Points(s), theirs = Points(turned->GetChild(0));
    // Two empty lists would count as equal, hence the check that there are points at all.
    bool same = mine.size() == theirs.size() && !mine.empty();
    for (size_t i = 0; same && i < mine.size(); ++i)
      same = std::fabs(mine[i] - theirs[i]) < 1e-6;
    return same;
  };
  EXPECT_TRUE(expect(-30.0));
  EXPECT_FALSE(expect(30.0));
}

TEST_F(PaperloftImporterTest, PicturesAreFoundByBaseNameOnly)
{
  // Elsewhere on disk, named by a complete path: never opened.
  const std::string outside = m_Dir.File("elsewhere");
  fs::create_directory(outside);
  fs::copy_file(m_Dir.File("objects/pic.png"), outside + "/far.png");
  // The first name is in neither the objects folder nor the archive, so the lookup turns to the
  // original file. That one exists at its full path, which makes the missing child meaningful.
  auto none = Import({{"doc.xml", Project(Stamp("missing.png", 0, outside + "/far.png"))}});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->GetChildCount(), 0);
  // The same base name inside the archive is taken.
  auto inside = Import({{"doc.xml", Project(Stamp("missing.png", 0, "C:\\Users\\x\\far.png"))}, {"far.png", m_Png}});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->GetChildCount(), 1);
  // A file name that climbs out of the objects folder names nothing.
  EXPECT_EQ(FindPfxPicture(CDV_VrimPfx_Project(), CDV_String("../objects/.."), CDV_String("")), "");
}

TEST_F(PaperloftImporterTest, EmbellishmentsAreNotTurnedAndTextsGiveNothing)
{
  // Both objects name a picture that exists, so the text gives nothing because of its type and not
  // because of a failed lookup.
  auto group = Import({{"doc.xml", Project(PageObject("embellishment",
                                                      "<startX>50</startX><startY>0</startY><width>50</width>"
                                                      "<height>50</height><rotation>45</rotation>"
                                                      "<fileName>pic.png</fileName>") +
                                           PageObject("text", "<fileName>pic.png</fileName>"))}});
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), 1);
  CDV_VrimObject* pair = group->GetChild(0);
  // An embellishment arrives as a group of two children, which are sized together below.
  EXPECT_EQ(pair->GetChildCount(), 2);
  double w = 0, h = 0;
  pair->GetSize(&w, &h);
  // 50/50 = 1 inch each way, though the picture is twice as wide as high: the given size wins over
  // the picture's proportions.
  EXPECT_NEAR(w, 1.0, 1e-6);
  EXPECT_NEAR(h, 1.0, 1e-6);
}

TEST_F(PaperloftImporterTest, BackgroundsFillTheOutputSize)
{
  // The object has no place or size of its own; both come from the project, 3600/300 = 12 inches
  // from the origin.
  auto group = Import({{"doc.xml", Project(PageObject("background", "<fileName>pic.png</fileName>"))}});
  ASSERT_TRUE(group);
  ASSERT_EQ(group->GetChildCount(), 1);
  // The place starts at 1 so that the zeros expected below must come from GetPosition.
  double w = 0, h = 0, x = 1, y = 1;
  group->GetChild(0)->GetSize(&w, &h);
  group->GetChild(0)->GetPosition(&x, &y);
  EXPECT_NEAR(w, 12, 1e-6);
  EXPECT_NEAR(h, 12, 1e-6);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
}

TEST_F(PaperloftImporterTest, PunchesComeOnlyFromTheContentFolder)
{
  const std::string shape = PageObject("shape", "<width>100</width><height>100</height>"
                                                "<customShapeName>star.svg</customShapeName>");
  // Resolved from the Punches folder, this name would reach the star.svg one level up, which is
  // written below.
  const std::string climbing = PageObject("shape", "<width>100</width><height>100</height>"
                                                   "<customShapeName>../star.svg</customShapeName>");
  const std::string content = m_Dir.File("content");
  fs::create_directories(content + "/Components/Punches");
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                          "<path d=\"M0 0 H10 V10 Z\"/></svg>";
  ASSERT_TRUE(vrimtest::WriteBytes(content + "/Components/Punches/star.svg", svg));
  // This copy makes the climbing name point at a real file. Without it that shape would be missing
  // anyway and the count of one would prove nothing.
  ASSERT_TRUE(vrimtest::WriteBytes(content + "/Components/star.svg", svg));
  // Without the setting nothing is looked up.
  auto unset = Import({{"doc.xml", Project(shape)}});
  ASSERT_TRUE(unset);
  EXPECT_EQ(unset->GetChildCount(), 0);
  SetPfxContentFolder(content);
  auto set = Import({{"doc.xml", Project(shape + climbing)}});
  ASSERT_TRUE(set);
  // Only the plain name gives an object; the climbing one is skipped without failing the whole
  // import.
  ASSERT_EQ(set->GetChildCount(), 1);
  double w = 0, h = 0;
  set->GetChild(0)->GetSize(&w, &h);
  EXPECT_NEAR(w, 2, 1e-6);
}

TEST_F(PaperloftImporterTest, ArchivesThatAreNotProjects)
{
  // The document is not the first member.
  EXPECT_EQ(Import({{"pic.png", m_Png}, {"doc.xml", Project("")}}), nullptr);
  // Well-formed XML, but the root element is not a project.
  EXPECT_EQ(Import({{"doc.xml", "<other/>"}}), nullptr);
  EXPECT_EQ(Import({}), nullptr);
  const std::string notZip = m_Dir.File("plain.pfx");
  // A valid project document as plain text under the .pfx name: the content has to be a zip, the
  // extension is not enough.
  ASSERT_TRUE(vrimtest::WriteBytes(notZip, Project("")));
  CDV_VrimObjectImporterPfx importer;
  EXPECT_EQ(importer.ImportFile(CDV_Path(notZip), 0), nullptr);
  // Failed imports must clear their unpack folders too.
  EXPECT_EQ(CountUnpackFolders(), 0);
}

TEST_F(PaperloftImporterTest, HostileArchivesWriteNothingOutsideTheirFolder)
{
  std::string program;
  ASSERT_TRUE(GetProgramTempFolder(program));
  // The first two have a good document first and the bad name second, so a single bad member must
  // reject the whole archive. In the third the document itself has the bad name.
  const std::vector<std::vector<Member>> archives = {
      {{"doc.xml", Project("")}, {"../escaped.txt", "x"}},
      {{"doc.xml", Project("")}, {"/tmp/abs-escaped.txt", "x"}},
      {{"../doc.xml", Project("")}},
  };
  for (const auto& members : archives) {
    EXPECT_EQ(Import(members), nullptr);
    // The unpack folders lie directly in the program's folder, so "../" from inside one of them
    // would end up here.
    EXPECT_FALSE(fs::exists(program + "/escaped.txt"));
    EXPECT_FALSE(fs::exists(program + "/doc.xml"));
    EXPECT_FALSE(fs::exists("/tmp/abs-escaped.txt"));
  }
  // Too many members.
  std::vector<Member> many = {{"doc.xml", Project("")}};
  // Together with doc.xml this makes two members more than the limit. They are empty, so their
  // number and not their size is what counts.
  for (uint64_t i = 0; i < kDV_PfxMaxMembers + 1; ++i)
    many.push_back({"m" + std::to_string(i), ""});
  EXPECT_EQ(Import(many), nullptr);
  EXPECT_EQ(CountUnpackFolders(), 0);
}

}  // namespace

}  // namespace paperloft_importer_test
