// The numbers of a path's point text: each coordinate pair is read where it lies in the text,
// with the value the C-locale conversion of the number alone gives, whatever its form; a number
// too long for the scanner's buffer, a missing separator or a text that ends inside a pair fails.
// Through the project reader every number form of a point and of an attribute reads as before.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "projectfile/CDV_VrimJurnFrontEnd.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace jurn_point_text_test {

namespace {

uint64_t Bits(double v)
{
  uint64_t b = 0;
  std::memcpy(&b, &v, 8);
  return b;
}

struct Scan
{
  explicit Scan(const std::string& t) : text(t), cursor(text.c_str()), left(text.size()) {}
  bool Pair(double* x, double* y)
  {
    return VrimJurnScanPointPair(CDV_VrimJurnPathScanner{cursor, left, number, sizeof number, failure}, x, y);
  }
  std::string text;
  const char* cursor;
  size_t left;
  char number[144] = {};
  int64_t failure = 0;
};

}  // namespace

TEST(JurnPointText, EveryNumberFormReadAsItsConversionAlone)
{
  // Plain decimals, signs, exponents, forms the plain reading leaves to the C library (a "+",
  // a value out of range, "." and "-" alone) and a form with a second point.
  const char* const forms[] = {"12.5",    "-0",     "-0.0",  ".5",    "-.25",   "7",     "1e5", "2.5E-3",
                               "-1e-300", "4e-6",   "+3.5",  "1e400", "-1e400", ".",     "-",   "1.2.3",
                               "1e",      "0.1e+2", "00012", "-.e5",  "5-3",    "1e-400"};
  for (const char* form : forms)
  {
    for (const char* sep : {",", " ", "\n"})
    {
      Scan scan(std::string(form) + sep + "-8.75 ");
      double x = 99.0, y = 99.0;
      ASSERT_TRUE(scan.Pair(&x, &y)) << form;
      EXPECT_EQ(Bits(x), Bits(CStringToDouble(form))) << form;
      EXPECT_EQ(Bits(y), Bits(-8.75)) << form;
      EXPECT_EQ(scan.left, 0u) << form;
      EXPECT_EQ(scan.failure, 0) << form;
    }
  }
}

TEST(JurnPointText, PairsFollowOneAnotherAndStopAtTheNextCommand)
{
  Scan scan("  1.5,2.5 3e2,-4 Cp:");
  double x = 0, y = 0;
  ASSERT_TRUE(scan.Pair(&x, &y));
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, 2.5);
  ASSERT_TRUE(scan.Pair(&x, &y));
  EXPECT_EQ(x, 300.0);
  EXPECT_EQ(y, -4.0);
  EXPECT_EQ(std::string(scan.cursor), "Cp:");
}

TEST(JurnPointText, FaultsFailThePair)
{
  struct Case
  {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {std::string(143, '1') + ",2 ", true},   // the longest number the buffer holds
      {std::string(144, '1') + ",2 ", false},  // one digit more
      {"1;2 ", false},                         // no separator after the first number
      {"1,2", false},                          // the text ends inside the pair
      {"1,", false},
      {"", false},
  };
  for (const Case& c : cases)
  {
    Scan scan(c.text);
    double x = 0, y = 0;
    EXPECT_EQ(scan.Pair(&x, &y), c.ok) << c.text.size();
    EXPECT_EQ(scan.failure, c.ok ? 0 : 1) << c.text.size();
    if (c.ok)
    {
      EXPECT_EQ(Bits(x), Bits(CStringToDouble(std::string(143, '1').c_str())));
      EXPECT_EQ(y, 2.0);
    }
  }
}

TEST(JurnPointText, NumbersAreSeparatedByACommaOrWhiteSpace)
{
  // Every byte that cannot continue a number: the pair reads where the C library calls it
  // white space, or at a comma, and fails on any other.
  for (int b = 1; b < 256; ++b)
  {
    const char c = static_cast<char>(b);
    if (std::strchr("0123456789+-.eE", c))
      continue;
    const bool separates = c == ',' || std::isspace(b) != 0;
    Scan scan(std::string("  1.5") + c + "-2 ");
    double x = 0, y = 0;
    EXPECT_EQ(scan.Pair(&x, &y), separates) << b;
    if (separates)
    {
      EXPECT_EQ(x, 1.5) << b;
      EXPECT_EQ(y, -2.0) << b;
    }
  }
}

TEST(JurnPointText, EveryNumberFormOfAProjectFileReadsAsBefore)
{
  // One shape whose stroke width and second point's y coordinate carry the form. With emx, s
  // and i at 0 the y coordinates carry no offset (the x coordinates lose the point counter 5,
  // 6, 7). A form the point text refuses ends the subpath's text at that point.
  struct Row
  {
    const char* form;
    bool point;    // the point text takes it
    double value;  // as the point's y coordinate and as the stroke width
  };
  const Row rows[] = {
      {"4875.37", true, 4875.37},
      {"0.3", true, 0.3},
      {"-0", true, -0.0},
      {".5", true, 0.5},
      {"-.25", true, -0.25},
      {"1.", true, 1.0},
      {"00012", true, 12.0},
      {"+3", true, 3.0},
      {"1e5", true, 100000.0},
      {"2.5E-3", true, 0.0025},
      {"0.1e+2", true, 10.0},
      {"123456.789012", true, 123456.789012},
      {"9007199.254740993", true, 9007199.254740993},
      {"0.30000000000000004", true, 0.30000000000000004},
      {"1234.5678901234567890123", true, 1234.5678901234567890123},
      {"1.2.3", true, 1.2},
      {"5-3", true, 5.0},
      {"0x10", false, 16.0},
  };
  vrimtest::TempDir dir;
  for (const bool newDocument : {true, false})
  {
    for (const Row& row : rows)
    {
      const std::string form = row.form;
      const std::string file = dir.File("forms.jurn6");
      vrimtest::WriteBytes(file,
                           "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                           "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                           "<vrim5_data><pages current=\"0\"><page id=\"1\" name=\"P\"><objects>"
                           "<shape id=\"7\" stroke_width=\"" +
                               form +
                               "\" >"
                               "<transform a=\"1\" b=\"0\" c=\"0\" d=\"0\" e=\"1\" f=\"0\" g=\"0\" h=\"0\" i=\"1\" />"
                               "<path_list emx=\"0\" ><pth i=\"0\" t=\"u\" s=\"0\" pts=\"Mp:10,0 Lp:20," +
                               form +
                               " Lp:30,-8.75 ;\"/></path_list></shape>"
                               "</objects></page></pages></vrim5_data></quorvane></xml>\n");
      CDV_VrimDocument document(nullptr);
      CDV_VrimJurnReader reader;
      reader.SetReadsIntoNewDocument(newDocument);
      ASSERT_TRUE(reader.Read(CDV_Path(file), &document, 0)) << form;
      ASSERT_EQ(document.GetPageCount(), 1) << form;
      CDV_VrimObjectRoot* root = document.GetCurrentPage()->GetRoot();
      ASSERT_EQ(root->GetChildCount(), 1) << form;
      CDV_VrimObject* shape = root->GetChild(0);
      EXPECT_EQ(Bits(shape->m_dStrokeWidth), Bits(row.value)) << form;
      CDV_VrimPathList& list = shape->GetOwnPathList();
      ASSERT_EQ(list.GetSubpathCount(), 1) << form;
      const CDV_VrimSubpath* sub = list.GetSubpath(0);
      if (!row.point)
      {
        ASSERT_EQ(sub->GetPointCount(), 1) << form;
        EXPECT_EQ(sub->GetPoint(0)->m_dBaseX, 5.0) << form;
        continue;
      }
      ASSERT_EQ(sub->GetPointCount(), 3) << form;
      EXPECT_EQ(sub->GetPoint(0)->m_dBaseX, 5.0) << form;
      EXPECT_EQ(Bits(sub->GetPoint(0)->m_dBaseY), Bits(0.0)) << form;
      EXPECT_EQ(sub->GetPoint(1)->m_dBaseX, 14.0) << form;
      EXPECT_EQ(Bits(sub->GetPoint(1)->m_dBaseY), Bits(row.value)) << form;
      EXPECT_EQ(sub->GetPoint(2)->m_dBaseX, 23.0) << form;
      EXPECT_EQ(sub->GetPoint(2)->m_dBaseY, -8.75) << form;
    }
  }
}

TEST(JurnPointText, NonFiniteNumbersOfAProjectFileLeaveTheirObjectOut)
{
  // A point the point text reads as infinite or not a number leaves its object out; a text of
  // letters that spell no number ends the subpath's text, and the object stays.
  struct Row
  {
    const char* form;
    int objects;
  };
  const Row rows[] = {{"inf", 0}, {"-Infinity", 0}, {"nan", 0}, {"1e400", 0}, {"1nan", 1}, {"na", 1}};
  vrimtest::TempDir dir;
  for (const Row& row : rows)
  {
    const std::string form = row.form;
    const std::string file = dir.File("letters.jurn6");
    vrimtest::WriteBytes(file,
                         "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                         "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                         "<vrim5_data><pages current=\"0\"><page id=\"1\" name=\"P\"><objects>"
                         "<shape id=\"7\" ><path_list emx=\"0\" ><pth i=\"0\" t=\"u\" s=\"0\" "
                         "pts=\"Mp:10,0 Lp:20," +
                             form +
                             " Lp:30,-8.75 ;\"/></path_list></shape>"
                             "</objects></page></pages></vrim5_data></quorvane></xml>\n");
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnReader reader;
    reader.SetReadsIntoNewDocument(true);
    ASSERT_TRUE(reader.Read(CDV_Path(file), &document, 0)) << form;
    ASSERT_EQ(document.GetPageCount(), 1) << form;
    EXPECT_EQ(document.GetCurrentPage()->GetRoot()->GetChildCount(), row.objects) << form;
    EXPECT_EQ(reader.GetObjectsLeftOut(), 1 - row.objects) << form;
  }
}

TEST(JurnPointText, EverySubpathIsMadeAtItsSizeOnce)
{
  // The reader counts a subpath's points in its text before it reads them, so that the
  // subpath's list is made once at its size: for texts within one block of counting and for
  // texts of many blocks, the second subpath counted apart from the first.
  struct Row
  {
    int lines;
    int curves;
  };
  const Row rows[] = {{0, 0}, {2, 0}, {0, 1}, {3, 40}, {100, 100}, {0, 90}};
  vrimtest::TempDir dir;
  for (const Row& row : rows)
  {
    std::string points = "Mp:0,0";
    for (int n = 0; n < row.curves; ++n)
      points += " Cp:1,1 2,2 3,3";
    for (int n = 0; n < row.lines; ++n)
      points += " Lp:4,4";
    const std::string file = dir.File("sizes.jurn6");
    vrimtest::WriteBytes(file,
                         "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                         "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                         "<vrim5_data><pages current=\"0\"><page id=\"1\" name=\"P\"><objects>"
                         "<shape id=\"7\" ><path_list emx=\"0\" ><pth i=\"0\" t=\"u\" s=\"0\" pts=\"" +
                             points +
                             " ;\"/><pth i=\"1\" t=\"u\" s=\"0\" pts=\"Mp:5,5 Lp:6,6 ;\"/></path_list></shape>"
                             "</objects></page></pages></vrim5_data></quorvane></xml>\n");
    CDV_VrimDocument document(nullptr);
    CDV_VrimJurnReader reader;
    reader.SetReadsIntoNewDocument(true);
    ASSERT_TRUE(reader.Read(CDV_Path(file), &document, 0)) << row.lines << " " << row.curves;
    CDV_VrimObjectRoot* root = document.GetCurrentPage()->GetRoot();
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimPathList& list = root->GetChild(0)->GetOwnPathList();
    ASSERT_EQ(list.GetSubpathCount(), 2);
    const size_t size = 1 + static_cast<size_t>(row.lines) + 3 * static_cast<size_t>(row.curves);
    EXPECT_EQ(list.GetSubpath(0)->m_vecPoints.size(), size) << row.lines << " " << row.curves;
    EXPECT_EQ(list.GetSubpath(0)->m_vecPoints.capacity(), size) << row.lines << " " << row.curves;
    EXPECT_EQ(list.GetSubpath(1)->m_vecPoints.capacity(), 2u) << row.lines << " " << row.curves;
  }
}

}  // namespace jurn_point_text_test
