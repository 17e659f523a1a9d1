// The PDF exporter: page sizes, the operators of each kind of object, spot colour, gradients,
// images, clipping, selection and hidden objects.
#include <gtest/gtest.h>
#include <podofo/podofo.h>

#include <cstring>
#include <string>
#include <vector>

#include "PdfTestSupport.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimLineStyle.h"
#include "document/fills/CDV_VrimObjectPattern.h"
#include "document/fills/CDV_VrimPatternFill.h"
#include "document/objects/CDV_VrimObjectClipGroup.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

namespace pdf_exporter_test {

using namespace pdftest;

namespace {

using PdfExporterTest = PdfExportPage;

PoDoFo::PdfRect MediaBox(const std::string& path, int* pages)
{
  PoDoFo::PdfMemDocument doc;
  doc.Load(path.c_str());
  *pages = doc.GetPageCount();
  return doc.GetPage(0)->GetMediaBox();
}

// The drawings of the file's soft masks, in the order of their graphics states, each checked to
// be a luminosity group over the page box of a 12 inch mat.
std::vector<std::string> SoftMaskDrawings(const std::string& pdf)
{
  std::vector<std::string> out;
  const std::string key = "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G ";
  for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
  {
    const int group = std::stoi(pdf.substr(at + key.size(), 12));
    const std::string tail = std::to_string(group) + " 0 R >> >>\nendobj";
    EXPECT_EQ(pdf.substr(at + key.size(), tail.size()), tail);
    const std::string dictionary = ObjectText(pdf, group);
    EXPECT_EQ(dictionary.substr(0, dictionary.find(" /Filter")),
              "<< /Type /XObject /Subtype /Form /BBox [0 0 864 864] /Group << /Type /Group /S /Transparency "
              "/CS /DeviceRGB >>");
    out.push_back(Inflate(RawStream(pdf, group)));
  }
  return out;
}

// A clipping group of the outline of a square of 4 inches with a square hole from 1.5 to 2.5
// inches, even-odd: what a mask read from a file makes of a dark part.
CDV_VrimObject* NewCutOutClippingGroup()
{
  CDV_VrimObject* hole = NewRect(0, 0, 4, 4);
  const double k = g_dUnitsPerInch;
  hole->GetOwnPathList().AddRectangle(CDV_Box2d{1.5 * k, 1.5 * k, 2.5 * k, 2.5 * k});
  hole->SetFillRule(0);
  auto* clipping = new CDV_VrimObjectGroupClipping();
  clipping->AddChild(hole);
  return clipping;
}

const char* const kBlackSquare =
    "q\n0 0 0 RG\n/GS1 gs\n0.75 w\n/GS2 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\nS\nQ\n";

TEST_F(PdfExporterTest, NullPageOrUnwritableFileFails)
{
  CDV_VrimObjectExporterPdf exporter;
  EXPECT_FALSE(exporter.Export(&Document(), nullptr, CDV_Path(m_dir.File("a.pdf")), &m_options));
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("a.pdf")));
  EXPECT_FALSE(exporter.Export(&Document(), &Page(), CDV_Path(m_dir.File("no/a.pdf")), &m_options));
}

TEST_F(PdfExporterTest, PageIsTheMatInPoints)
{
  struct Case
  {
    double w, h;
    int orientation;
    double pageW, pageH;
  };
  const Case cases[] = {{12, 12, kVrimOrientationHorizontal, 864, 864},
                        {12, 24, kVrimOrientationHorizontal, 864, 1728},
                        {12, 24, kVrimOrientationVertical, 1728, 864}};
  for (const Case& c : cases)
  {
    ASSERT_TRUE(Document().SetMatSize(c.w, c.h));
    Document().m_nOrientation = c.orientation;
    ASSERT_FALSE(Export().empty());
    int pages = 0;
    const PoDoFo::PdfRect box = MediaBox(m_path, &pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(box.GetLeft(), 0.0);
    EXPECT_EQ(box.GetBottom(), 0.0);
    EXPECT_EQ(box.GetWidth(), c.pageW);
    EXPECT_EQ(box.GetHeight(), c.pageH);
    EXPECT_EQ(m_options.m_dPageWidth, c.pageW / 72);
    EXPECT_EQ(m_options.m_dPageHeight, c.pageH / 72);
  }
}

TEST_F(PdfExporterTest, EmptyPageHasAnEmptyContentStream)
{
  const std::string pdf = Export();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.4\n");
  EXPECT_EQ(PageContent(pdf), "");
}

TEST_F(PdfExporterTest, BlackSquareIsStrokedWithItsExactOperators)
{
  AddRect(1, 1, 1, 1);
  EXPECT_EQ(PageContent(Export()), kBlackSquare);
}

TEST_F(PdfExporterTest, ColoursOpacitiesAndPaintingFollowTheObject)
{
  CDV_VrimObject* o = AddRect(1, 1, 1, 1);
  o->SetFillType(1);
  o->SetFillColor(CDV_Color(1, 0, 0));
  o->SetFillAlpha(0.5);
  o->SetStrokeColor(CDV_Color(0, 0, 1));
  o->SetStrokeWidth(4);
  EXPECT_EQ(PageContent(Export()),
            "q\n0 0 1 RG\n/GS1 gs\n3 w\n1 0 0 rg\n/GS2 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\nB*\nQ\n");
  o->SetStrokeType(0);
  EXPECT_NE(PageContent(Export()).find("h\nf*\nQ\n"), std::string::npos);
  o->SetFillType(0);
  EXPECT_NE(PageContent(Export()).find("h\nn\nQ\n"), std::string::npos);
}

TEST_F(PdfExporterTest, SpotModeStrokesCutOnlyObjectsInTheSeparation)
{
  m_options.m_bSpotColor = 1;
  // Cut only, filled and without a stroke of its own: still a cut line, never filled.
  CDV_VrimObject* cut = AddRect(1, 1, 1, 1);
  cut->SetCutDrawType(3);
  cut->SetStrokeType(0);
  cut->SetFillType(1);
  cut->SetFillColor(CDV_Color(0, 1, 0));
  const std::string pdf = Export();
  EXPECT_EQ(PageContent(pdf),
            "q\n/CS1 CS\n/GS1 gs\n0.75 w\n/GS2 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\nS\nQ\n");

  PoDoFo::PdfMemDocument doc;
  doc.Load(m_path.c_str());
  PoDoFo::PdfObject* cs = doc.GetPage(0)->GetResources()->GetIndirectKey("ColorSpace")->GetIndirectKey("CS1");
  ASSERT_TRUE(cs && cs->IsArray());
  EXPECT_EQ(cs->GetArray()[1].GetName().GetName(), "CutContour");
  EXPECT_NE(pdf.find("/C1 [0 1 0 0]"), std::string::npos);

  // A stroked cut-only object likewise; other objects keep their colours.
  cut->SetStrokeType(1);
  AddRect(3, 3, 1, 1);
  const std::string content = PageContent(Export());
  EXPECT_EQ(content.find("RG"), content.rfind("RG"));
  EXPECT_EQ(content.find("/CS1 CS"), content.rfind("/CS1 CS"));
  EXPECT_EQ(content.find("rg"), std::string::npos);

  // Without the option the same object is drawn in its own colours and there is no separation.
  m_options.m_bSpotColor = 0;
  const std::string plain = Export();
  EXPECT_EQ(PageContent(plain).find("CS1"), std::string::npos);
  EXPECT_EQ(plain.find("CutContour"), std::string::npos);
}

TEST_F(PdfExporterTest, GradientIsPaintedOnlyInsideTheOutline)
{
  CDV_VrimObject* o = AddRect(1, 1, 1, 1);
  o->SetFillType(3);
  CDV_VrimGradient gradient;
  gradient.InitTwoStops(CDV_Color(1, 0, 0), CDV_Color(0, 0, 1), 1, 1);
  gradient.SetPointsInches(1, 1, 2, 1);
  ASSERT_TRUE(o->SetGradient(&gradient, nullptr));
  o->SetFillType(3);
  const std::string pdf = Export();
  // The shading's unit axis is stretched from (72, 792) to (144, 792).
  EXPECT_EQ(PageContent(pdf), "q\n0 0 0 RG\n/GS1 gs\n0.75 w\n/GS2 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\n"
                              "W\nn\nq\n72 0 0 72 72 792 cm\n/SH1 sh\nQ\nQ\n");

  PoDoFo::PdfMemDocument doc;
  doc.Load(m_path.c_str());
  PoDoFo::PdfObject* sh = doc.GetPage(0)->GetResources()->GetIndirectKey("Shading")->GetIndirectKey("SH1");
  ASSERT_NE(sh, nullptr);
  PoDoFo::PdfObject* stitching = sh->GetIndirectKey("Function");
  EXPECT_EQ(stitching->GetIndirectKey("Functions")->GetArray().size(), 3u);
  EXPECT_EQ(stitching->GetIndirectKey("Encode")->GetArray().size(), 6u);
}

TEST_F(PdfExporterTest, RadialGradientIsScaledByItsRadius)
{
  CDV_VrimObject* o = AddRect(1, 1, 2, 2);
  CDV_VrimGradient* gradient = CDV_VrimGradient::Create(1);
  gradient->InitTwoStops(CDV_Color(1, 1, 1), CDV_Color(0, 0, 0), 1, 1);
  gradient->SetPointsInches(2, 2, 2, 3);
  ASSERT_TRUE(o->SetGradient(gradient, nullptr));
  delete gradient;
  o->SetFillType(3);
  // Centre (144, 720), radius 72 pointing down the page: turned by -90 degrees.
  EXPECT_NE(PageContent(Export()).find("q\n0 -72 72 0 144 720 cm\n/SH1 sh\nQ\n"), std::string::npos);
}

TEST_F(PdfExporterTest, GradientWithOneStopIsASolidFillOfThatStop)
{
  CDV_VrimObject* o = AddRect(1, 1, 1, 1);
  CDV_VrimGradient gradient;
  gradient.ClearStops();
  gradient.SetStop(CDV_Color(0, 1, 0), 0.5f, 1.0f);
  ASSERT_TRUE(o->SetGradient(&gradient, nullptr));
  o->SetFillType(3);
  std::string content = PageContent(Export());
  EXPECT_NE(content.find("0 1 0 rg\n"), std::string::npos);
  EXPECT_NE(content.find("h\nB*\nQ\n"), std::string::npos);
  EXPECT_EQ(content.find(" sh\n"), std::string::npos);

  gradient.ClearStops();
  ASSERT_TRUE(o->SetGradient(&gradient, nullptr));
  o->SetFillType(3);
  content = PageContent(Export());
  EXPECT_NE(content.find("0 0 0 rg\n"), std::string::npos);
  EXPECT_EQ(content.find(" sh\n"), std::string::npos);
}

TEST_F(PdfExporterTest, DashedObjectIsStrokedSolidAndNotFilled)
{
  CDV_VrimObject* o = AddRect(1, 1, 1, 1);
  o->SetFillType(1);
  CDV_VrimLineStyle dashes;
  double lengths[kVrimDashLengthCount] = {5, 3};
  dashes.SetLineDashPattern(lengths);
  o->SetCustomStroke(&dashes, false);
  ASSERT_TRUE(o->HasDashPattern());
  const std::string content = PageContent(Export());
  o->SetCustomStroke(nullptr, false);
  EXPECT_EQ(content, kBlackSquare);
}

TEST_F(PdfExporterTest, HiddenObjectsAndTheirChildrenAreLeftOut)
{
  CDV_VrimObject* inner = NewRect(3, 3, 1, 1);
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(inner);
  Page().AddObject(group, 0, nullptr);
  CDV_VrimObject* shown = AddRect(1, 1, 1, 1);
  const std::string both = PageContent(Export());
  EXPECT_NE(both.find("216 648 m\n288 648 l\n288 576 l\n216 576 l\nh\nS\nQ\n"), std::string::npos);
  EXPECT_NE(both.find(kBlackSquare), std::string::npos);
  group->SetVisible(false);
  EXPECT_EQ(PageContent(Export()), kBlackSquare);
  shown->SetVisible(false);
  EXPECT_EQ(PageContent(Export()), "");
}

TEST_F(PdfExporterTest, SelectionOnlyLeavesOutUnselectedObjects)
{
  CDV_VrimObject* a = AddRect(1, 1, 1, 1);
  AddRect(3, 3, 1, 1);
  a->SetSelected(true, false);
  m_options.m_bSelectionOnly = 1;
  EXPECT_EQ(PageContent(Export()), kBlackSquare);
}

// The clip path clips by its own rule: even-odd (the object's rule 0) or non-zero winding.
class PdfClipRuleTest : public PdfExporterTest, public testing::WithParamInterface<std::pair<int, std::string>>
{
};

TEST_P(PdfClipRuleTest, ClipGroupClipsItsOtherChildrenToItsLastChild)
{
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(NewRect(1, 1, 1, 1));
  CDV_VrimObject* clip = NewRect(0, 0, 2, 2);  // the clip path
  clip->SetFillRule(GetParam().first);
  group->AddChild(clip);
  group->SetClip(1);
  Page().AddObject(group, 0, nullptr);
  EXPECT_EQ(PageContent(Export()),
            "q\n0 864 m\n144 864 l\n144 720 l\n0 720 l\nh\n" + GetParam().second + "\nn\n" + kBlackSquare + "Q\n");
}

INSTANTIATE_TEST_SUITE_P(Rules, PdfClipRuleTest,
                         testing::Values(std::pair<int, std::string>{0, "W*"}, std::pair<int, std::string>{1, "W"}));

// A mask read from a file keeps its cut-outs: a group of the mask whose clipping group (the
// outline of a square with a square hole, even-odd) clips what it shows. The masked square is
// drawn within the hole's outline and then within what the group shows. With a shape of the mask
// beside the group the area is a union no clip path holds: the square is drawn once, under a
// soft mask that paints the shape beside and the group's part white.
TEST_F(PdfExporterTest, MaskWithACutOutClipsByTheCutOutsRuleAndThenByWhatItShows)
{
  const std::string square = "72 792 m\n216 792 l\n216 648 l\n72 648 l\nh\n";
  const std::string cutOut =
      "0 864 m\n288 864 l\n288 576 l\n0 576 l\nh\n108 756 m\n180 756 l\n180 684 l\n108 684 l\nh\nW*\nn\n";
  const std::string beside = "432 864 m\n504 864 l\n504 792 l\n432 792 l\nh\nW\nn\n";
  const std::string white = "1 1 1 rg\n0 0 m\n864 0 l\n864 864 l\n0 864 l\nh\nf*\n";
  const std::string masked =
      "q\n/GS1 gs\nq\n0 0 0 RG\n/GS2 gs\n0.75 w\n/GS3 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\nS\nQ\nQ\n";
  const struct
  {
    bool beside;
    std::string content;
    std::vector<std::string> masks;
  } cases[] = {{false, "q\n" + cutOut + square + "W\nn\n" + kBlackSquare + "Q\n", {}},
               {true, masked, {"q\n" + beside + white + "Q\nq\n" + cutOut + square + "W\nn\n" + white + "Q\n"}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.beside);
    CDV_VrimObject* clipping = NewCutOutClippingGroup();
    CDV_VrimObject* shown = NewRect(1, 1, 2, 2);
    shown->SetFillRule(1);
    auto* cutGroup = new CDV_VrimObjectGroup();
    cutGroup->AddChild(clipping);
    cutGroup->AddChild(shown);
    auto* mask = new CDV_VrimObjectGroup();
    if (c.beside)
    {
      CDV_VrimObject* other = NewRect(6, 0, 1, 1);
      other->SetFillRule(1);
      mask->AddChild(other);
    }
    mask->AddChild(cutGroup);
    auto* masked = new CDV_VrimObjectGroup();
    masked->AddChild(NewRect(1, 1, 1, 1));
    masked->AddChild(mask);
    masked->SetClip(2);
    Page().AddObject(masked, 0, nullptr);
    const std::string pdf = Export();
    EXPECT_EQ(PageContent(pdf), c.content);
    EXPECT_EQ(SoftMaskDrawings(pdf), c.masks);
    masked->RemoveFromParent();
    delete masked;
  }
}

// A clipping group in an ordinary group (what is left of a mask read from a file once its group
// is taken apart) clips the children after it by its outline and draws nothing itself; children
// before it are drawn as they are.
TEST_F(PdfExporterTest, AClippingGroupClipsTheChildrenAfterIt)
{
  CDV_VrimObject* clipping = NewCutOutClippingGroup();
  auto* group = new CDV_VrimObjectGroup();
  group->AddChild(NewRect(1, 1, 1, 1));
  group->AddChild(clipping);
  group->AddChild(NewRect(1, 1, 1, 1));
  Page().AddObject(group, 0, nullptr);
  const std::string cutOut =
      "0 864 m\n288 864 l\n288 576 l\n0 576 l\nh\n108 756 m\n180 756 l\n180 684 l\n108 684 l\nh\nW*\nn\n";
  const std::string square = "0 0 0 RG\n/GS1 gs\n0.75 w\n/GS2 gs\n72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\nS\n";
  EXPECT_EQ(PageContent(Export()), "q\n" + square + "Q\nq\n" + cutOut + "q\n" + square + "Q\nQ\n");
}

// A mask of two parts within the drawing of another: a soft mask replaces the one in force, so
// the inner one paints what both cover, each part of the outer mask within each of the inner.
TEST_F(PdfExporterTest, SoftMaskWithinASoftMaskPaintsWhatBothCover)
{
  // Part k of a mask: a one-inch square in column k clipped to the one below it.
  const auto part = [](int k) {
    auto* group = new CDV_VrimObjectGroup();
    for (int row = 0; row < 2; ++row)
    {
      CDV_VrimObject* square = NewRect(k, row, 1, 1);
      square->SetFillRule(1);
      group->AddChild(square);
    }
    group->SetClip(1);
    return group;
  };
  const auto clips = [](int k) {
    const std::string left = std::to_string(72 * k), right = std::to_string(72 * k + 72);
    return left + " 792 m\n" + right + " 792 l\n" + right + " 720 l\n" + left + " 720 l\nh\nW\nn\n" + left +
           " 864 m\n" + right + " 864 l\n" + right + " 792 l\n" + left + " 792 l\nh\nW\nn\n";
  };
  const auto masked = [&](CDV_VrimObject* content, int first) {
    auto* mask = new CDV_VrimObjectGroup();
    mask->AddChild(part(first));
    mask->AddChild(part(first + 1));
    auto* group = new CDV_VrimObjectGroup();
    group->AddChild(content);
    group->AddChild(mask);
    group->SetClip(2);
    return group;
  };
  Page().AddObject(masked(masked(NewRect(1, 1, 1, 1), 6), 2), 0, nullptr);
  const std::string pdf = Export();
  EXPECT_EQ(PageContent(pdf),
            "q\n/GS1 gs\nq\n/GS2 gs\nq\n0 0 0 RG\n/GS3 gs\n0.75 w\n/GS4 gs\n72 792 m\n144 792 l\n144 "
            "720 l\n72 720 l\nh\nS\nQ\nQ\nQ\n");
  const std::string white = "1 1 1 rg\n0 0 m\n864 0 l\n864 864 l\n0 864 l\nh\nf*\nQ\n";
  EXPECT_EQ(SoftMaskDrawings(pdf),
            (std::vector<std::string>{"q\n" + clips(2) + white + "q\n" + clips(3) + white,
                                      "q\n" + clips(2) + clips(6) + white + "q\n" + clips(2) + clips(7) + white +
                                          "q\n" + clips(3) + clips(6) + white + "q\n" + clips(3) + clips(7) + white}));
}

TEST_F(PdfExporterTest, JpegIsEmbeddedAsItStandsAndPlacedOnItsFrame)
{
  CDV_Image picture;
  ASSERT_TRUE(picture.Create(96, 48, 24, nullptr, false));
  std::memset(picture.m_pPixels, 200, picture.m_nByteSize);
  CDV_JpegSaveOptions options;
  options.Init();
  const std::string file = m_dir.File("photo.JPG");
  ASSERT_TRUE(CDV_ImageJpg::SaveFile(options, picture, CDV_Path(file)));
  AddImage(file, 96, 48, 96, 96);
  const std::string pdf = Export();
  // 96 x 48 pixels at one unit a pixel from (96, 96): 72 x 36 points from (72, 756) up.
  EXPECT_EQ(PageContent(pdf), "q\n72 0 0 36 72 756 cm\n/Im1 Do\nQ\n");
  EXPECT_NE(pdf.find("/Filter /DCTDecode"), std::string::npos);
  EXPECT_NE(pdf.find(vrimtest::ReadBytes(file)), std::string::npos);
}

TEST_F(PdfExporterTest, PngIsDecodedIntoTheFileWithoutTemporaryFiles)
{
  CDV_ImagePng png;
  ASSERT_TRUE(png.Create(4, 2, 32, nullptr, false));
  std::memset(png.m_pPixels, 255, png.m_nByteSize);
  const std::string file = m_dir.File("pic.png");
  ASSERT_TRUE(png.SaveFile(CDV_Path(file)));
  CDV_VrimObjectImage* image = AddImage(file, 4, 2, 0, 0);
  const double M[9] = {24, 0, 0, 0, 24, 0, 96, 192, 1};  // a quarter inch a pixel at (1, 2) inches
  image->SetImageMatrix(M);
  const auto before = std::distance(std::filesystem::directory_iterator(m_dir.Path()), {});
  const std::string pdf = Export();
  EXPECT_EQ(PageContent(pdf), "q\n72 0 0 36 72 684 cm\n/Im1 Do\nQ\n");
  EXPECT_NE(pdf.find("/SMask"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}), before + 1);  // the PDF
  // An image whose file is gone is left out; the export still succeeds.
  std::filesystem::remove(file);
  EXPECT_EQ(PageContent(Export()), "");
}

// A mark set of one half-inch square in each corner of the 12-inch mat and one more along x.
class FakeMarks : public CDV_VrimRegMarksBase
{
public:
  bool BuildMarks(CDV_VrimDocument*, CDV_VrimPage*) override
  {
    ClearMarks(0);
    m_pMarkTL = NewRect(0, 0, 0.5, 0.5);
    m_pMarkTR = NewRect(11.5, 0, 0.5, 0.5);
    m_pMarkBL = NewRect(0, 11.5, 0.5, 0.5);
    m_pMarkBR = NewRect(11.5, 11.5, 0.5, 0.5);
    m_vSegmentMarksX1.push_back(NewRect(6, 0, 0.5, 0.5));
    return true;
  }
};

TEST_F(PdfExporterTest, RegistrationMarksAreDrawnEvenWhenOnlyTheSelectionIs)
{
  FakeMarks marks;
  int cutter = 0;
  GetDocumentHooks().getCurrentCutter = [&cutter] { return reinterpret_cast<CDV_VrimCutter*>(&cutter); };
  GetDocumentHooks().getRegMarkSettings = [&marks](CDV_VrimCutter*) -> CDV_VrimRegMarksBase* { return &marks; };
  AddRect(3, 3, 1, 1);
  m_options.m_bRegMarks = 1;
  m_options.m_bSelectionOnly = 1;
  const char* const topLeft = "q\n0 0 0 RG\n/GS1 gs\n0.75 w\n/GS2 gs\n0 864 m\n36 864 l\n36 828 l\n0 828 l\nh\nS\nQ\n";
  std::string content = PageContent(Export());
  EXPECT_EQ(content.find(topLeft), 0u) << content;
  EXPECT_NE(content.find("828 36 m\n864 36 l\n864 0 l\n828 0 l\nh\nS\nQ\n"), std::string::npos);  // BR
  EXPECT_EQ(content.find("216 648 m"), std::string::npos);  // the unselected square
  EXPECT_EQ(content.find("432 864 m"), std::string::npos);  // X1 needs segments
  marks.SetUsesSegmentsX(true);
  content = PageContent(Export());
  EXPECT_NE(content.find("432 864 m"), std::string::npos);
}

TEST_F(PdfExporterTest, PatternFillIsItsRenderedTileClippedToTheOutline)
{
  InstallPatternObjectHooks();
  CDV_ImagePng tile;
  ASSERT_TRUE(tile.Create(8, 8, 32, nullptr, false));
  std::memset(tile.m_pPixels, 255, tile.m_nByteSize);
  ASSERT_TRUE(tile.SaveFile(CDV_Path(m_dir.File("tile.png"))));
  CDV_VrimPatternFill fill;
  ASSERT_TRUE(fill.LoadFromFile(CDV_Path(m_dir.File("tile.png")), nullptr));
  CDV_VrimObject* filled = AddRect(1, 1, 1, 1);
  filled->SetPatternFill(&fill);
  filled->SetFillType(2);
  ASSERT_NE(filled->GetPatternFillObject(), nullptr);
  const std::string pdf = Export();
  const std::string path = "72 792 m\n144 792 l\n144 720 l\n72 720 l\nh\n";
  // The tiles (rendered at 300 pixels an inch) cover the bounds; the stroke goes on top.
  EXPECT_EQ(PageContent(pdf), "q\n0 0 0 RG\n/GS1 gs\n0.75 w\n/GS2 gs\nq\n" + path +
                                  "W\nn\nq\n72 0 0 72 72 720 cm\n/Im1 Do\nQ\nQ\n" + path + "S\nQ\n");
  EXPECT_NE(pdf.find("/Subtype /Image /Width 300 /Height 300"), std::string::npos);
  // Without a stroke only the clipped tiles remain.
  filled->SetStrokeType(0);
  EXPECT_EQ(PageContent(Export()), "q\n/GS1 gs\n0.75 w\n/GS2 gs\nq\n" + path +
                                     "W\nn\nq\n72 0 0 72 72 720 cm\n/Im1 Do\nQ\nQ\nQ\n");
}

}  // namespace

}  // namespace pdf_exporter_test
