// The PDF writer: file structure read back by PoDoFo, exact dictionaries and operators, images.
#include <gtest/gtest.h>
#include <podofo/podofo.h>

#include <cstring>

#include "PdfTestSupport.h"
#include "export/CDV_VrimPdfDocument.h"
#include "image/CDV_ImageJpg.h"
#include "image/CDV_ImagePng.h"

namespace pdf_document_test {

using namespace pdftest;

namespace {

// GoogleTest builds a new fixture object for each TEST_F, so each test gets its own m_dir and the
// tests can reuse file names such as "a.pdf".
class PdfDocumentTest : public ::testing::Test
{
protected:
  std::string PathOf(const char* name) { return m_dir.File(name); }
  vrimtest::TempDir m_dir;
};

// Follows one level of reference and hands a direct object or a null back as it came. It is meant
// for array elements, which PoDoFo returns as stored, while GetIndirectKey already follows
// references for dictionary entries.
PoDoFo::PdfObject* Resolve(PoDoFo::PdfMemDocument& doc, PoDoFo::PdfObject* object)
{
  if (object && object->IsReference())
    return doc.GetObjects().GetObject(object->GetReference());
  return object;
}

// The named entry of the page's resource category ("ColorSpace", "Shading", ...).
PoDoFo::PdfObject* PageResource(PoDoFo::PdfMemDocument& doc, const char* category, const char* name)
{
  PoDoFo::PdfObject* resources = doc.GetPage(0)->GetResources();
  if (!resources)
    return nullptr;
  // GetIndirectKey follows a reference, so the category may be written inline or as an object of
  // its own. A category that is missing gives null just as a missing name does, which lets tests
  // check that a resource is absent.
  PoDoFo::PdfObject* dict = resources->GetIndirectKey(PoDoFo::PdfName(category));
  if (!dict || !dict->IsDictionary())
    return nullptr;
  return dict->GetIndirectKey(PoDoFo::PdfName(name));
}

// Reads integers and reals alike as doubles. A null or an object that is not an array gives an
// empty list, so a missing key shows up as a failed comparison and not as a crash.
std::vector<double> Numbers(PoDoFo::PdfObject* array)
{
  std::vector<double> out;
  if (array && array->IsArray())
    for (const PoDoFo::PdfObject& item : array->GetArray())
      out.push_back(item.GetReal());
  return out;
}

// With filtered set the bytes come back decoded through the stream's filters, otherwise exactly as
// they are stored in the file. The object must be non-null and have a stream, so callers assert
// the object first.
std::string StreamBytes(PoDoFo::PdfObject* object, bool filtered)
{
  char* buffer = nullptr;
  PoDoFo::pdf_long length = 0;
  if (filtered)
    object->GetStream()->GetFilteredCopy(&buffer, &length);
  else
    object->GetStream()->GetCopy(&buffer, &length);
  // The length is passed explicitly because image data holds zero bytes, at which a plain C string
  // would end.
  std::string out(buffer, static_cast<size_t>(length));
  // PoDoFo allocated the buffer, so it has to be released by PoDoFo's own function, and only after
  // the copy into the string.
  PoDoFo::podofo_free(buffer);
  return out;
}

// A baseline JPEG of the size in flat grey, written by the program's own encoder.
bool WriteJpeg(const std::string& path, int w, int h)
{
  CDV_Image picture;
  if (!picture.Create(w, h, 24, nullptr, false))
    return false;
  // One value for every byte gives equal channels, so the picture is grey whatever the channel
  // order, and any row padding is filled as well.
  std::memset(picture.m_pPixels, 128, picture.m_nByteSize);
  CDV_JpegSaveOptions options;
  options.Init();
  return CDV_ImageJpg::SaveFile(options, picture, CDV_Path(path));
}

TEST(PdfNumberTest, FormsNumbersWithAtMostFourDecimals)
{
  // Trailing zeros and a bare decimal point are dropped (72, not 72.0000), and 1/3 is cut to four
  // places. A value that rounds to nothing must also lose its sign: -0.00001 gives "0", not "-0".
  const std::pair<double, const char*> cases[] = {
      {0.75, "0.75"}, {72.0, "72"}, {864.0, "864"}, {-0.00001, "0"}, {1.0 / 3.0, "0.3333"},
      {-12.5, "-12.5"}, {2.00005, "2.0001"}, {0.0, "0"}};
  for (const auto& [value, text] : cases)
  {
    std::string out;
    AppendPdfNumber(out, value);
    EXPECT_EQ(out, text) << value;
  }
}

TEST_F(PdfDocumentTest, EmptyPageIsAOnePageFileWithItsMediaBox)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  ASSERT_TRUE(pdf.BeginPage(864, 864));
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.Close());
  // The raw bytes are checked first for the exact header, ending and box text. Loading the same
  // file with PoDoFo then shows that an independent reader can find its way to the page.
  const std::string bytes = vrimtest::ReadBytes(PathOf("a.pdf"));
  EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.4\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "%%EOF\n");
  EXPECT_NE(bytes.find("/MediaBox [0 0 864 864]"), std::string::npos);

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  ASSERT_EQ(doc.GetPageCount(), 1);
  const PoDoFo::PdfRect box = doc.GetPage(0)->GetMediaBox();
  EXPECT_EQ(box.GetLeft(), 0.0);
  EXPECT_EQ(box.GetBottom(), 0.0);
  EXPECT_EQ(box.GetWidth(), 864.0);
  EXPECT_EQ(box.GetHeight(), 864.0);
}

// The two runs write to different paths, so a file name that leaked into the output would make the
// bytes differ, as would a random identifier.
TEST_F(PdfDocumentTest, SameCallsGiveTheSameBytes)
{
  std::string files[2];
  for (int i = 0; i < 2; ++i)
  {
    const std::string path = PathOf(i ? "b.pdf" : "a.pdf");
    CDV_VrimPdfDocument pdf;
    ASSERT_TRUE(pdf.Open(CDV_Path(path)));
    pdf.BeginPage(100, 200);
    pdf.SetStrokeOpacity(0.5);
    pdf.MoveTo(1, 2);
    pdf.LineTo(3, 4);
    pdf.Stroke();
    // EndPage is not called here: Close finishes a page that is still open. Most of the tests
    // below rely on this too.
    ASSERT_TRUE(pdf.Close());
    files[i] = vrimtest::ReadBytes(path);
  }
  // Without this check two files that both came back empty would compare as equal.
  EXPECT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]);
}

// The folder in the path does not exist, and a failed Open must neither create it nor leave the
// document open.
TEST_F(PdfDocumentTest, OpenFailsForAMissingFolderAndWritesNothing)
{
  CDV_VrimPdfDocument pdf;
  EXPECT_FALSE(pdf.Open(CDV_Path(PathOf("missing/x.pdf"))));
  EXPECT_FALSE(pdf.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

TEST_F(PdfDocumentTest, OneGraphicsStatePerDistinctOpacity)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  pdf.SetStrokeOpacity(0.5);
  pdf.SetStrokeOpacity(0.5);
  pdf.SetFillOpacity(0.5);
  pdf.SetStrokeOpacity(1);
  pdf.SetFillOpacity(0.5);
  // Stroke and fill opacity are separate entries (CA and ca), so 0.5 for the stroke and 0.5 for
  // the fill need two states. The five calls give GS1, GS1 again, GS2 for the fill, GS3 for a
  // stroke of 1, and GS2 again. The operator is written on each call; only the state object is
  // shared.
  EXPECT_EQ(pdf.GetContent(), "/GS1 gs\n/GS1 gs\n/GS2 gs\n/GS3 gs\n/GS2 gs\n");
  ASSERT_TRUE(pdf.Close());

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* gs1 = PageResource(doc, "ExtGState", "GS1");
  PoDoFo::PdfObject* gs2 = PageResource(doc, "ExtGState", "GS2");
  PoDoFo::PdfObject* gs3 = PageResource(doc, "ExtGState", "GS3");
  ASSERT_TRUE(gs1 && gs2 && gs3);
  EXPECT_EQ(gs1->GetIndirectKey("CA")->GetReal(), 0.5);
  EXPECT_EQ(gs2->GetIndirectKey("ca")->GetReal(), 0.5);
  EXPECT_EQ(gs3->GetIndirectKey("CA")->GetReal(), 1.0);
  EXPECT_EQ(PageResource(doc, "ExtGState", "GS4"), nullptr);
}

// The order of calls matters: a mask needs an open page, cannot be begun inside another, and
// yields the name of its graphics state only when it is ended. That name must then be set on the
// page for the mask to take effect.
TEST_F(PdfDocumentTest, SoftMaskIsALuminosityGroupOfItsOwnDrawing)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  EXPECT_FALSE(pdf.BeginSoftMask());  // no page yet
  pdf.BeginPage(10, 20);
  pdf.SaveState();
  ASSERT_TRUE(pdf.BeginSoftMask());
  EXPECT_FALSE(pdf.BeginSoftMask());
  pdf.MoveTo(1, 2);
  pdf.Fill();
  // While the mask is open, drawing goes to the mask's own content, and GetContent returns that in
  // place of the page's. The "q" already written to the page is therefore not seen here.
  EXPECT_EQ(pdf.GetContent(), "1 2 m\nf*\n");
  const std::string name = pdf.EndSoftMask();
  EXPECT_EQ(name, "GS1");
  // With no mask open there is nothing to end, and the empty name reports it.
  EXPECT_EQ(pdf.EndSoftMask(), "");
  pdf.SetGraphicsState(name);
  pdf.RestoreState();
  // The page's content carries on from the "q" written before the mask, and none of the mask's
  // drawing has leaked into it.
  EXPECT_EQ(pdf.GetContent(), "q\n/GS1 gs\nQ\n");
  ASSERT_TRUE(pdf.Close());

  const std::string bytes = vrimtest::ReadBytes(PathOf("a.pdf"));
  EXPECT_EQ(PageContent(bytes), "q\n/GS1 gs\nQ\n");
  // Objects 1 and 2 are the catalog and the page tree, 3 the page, 4 the group.
  EXPECT_EQ(ObjectText(bytes, 5), "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 4 0 R >> >>\n");
  const std::string group = ObjectText(bytes, 4);
  // The comparison stops before the filter entry, so the text that follows it in the dictionary is
  // not pinned down. The drawing itself is checked below by inflating the stream.
  EXPECT_EQ(group.substr(0, group.find(" /Filter")),
            "<< /Type /XObject /Subtype /Form /BBox [0 0 10 20] /Group << /Type /Group /S /Transparency /CS "
            "/DeviceRGB >>");
  EXPECT_EQ(Inflate(RawStream(bytes, 4)), "1 2 m\nf*\n");
  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* state = PageResource(doc, "ExtGState", "GS1");
  ASSERT_NE(state, nullptr);
  PoDoFo::PdfObject* mask = state->GetIndirectKey("SMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetIndirectKey("S")->GetName().GetName(), "Luminosity");
}

TEST_F(PdfDocumentTest, OperatorsAreWrittenInCallOrder)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  pdf.SaveState();
  pdf.SetStrokeRGB(CDV_Color(1, 0.5, 0));
  pdf.SetFillRGB(CDV_Color(0, 0, 1));
  pdf.SetLineWidth(0.75);
  // CS1, SH1 and Im1 are never defined in this test. The writer puts the names it is given into
  // the content without looking them up, so defining the resource is up to the caller.
  pdf.SetStrokeColorSpace("CS1");
  pdf.MoveTo(1, 2);
  pdf.CurveTo(3, 4, 5, 6, 7, 8);
  pdf.ClosePath();
  pdf.FillAndStroke();
  pdf.Fill();
  pdf.EndPath();
  pdf.ClipToPath();
  const double m[6] = {2, 0, 0, 2, 10, 20};
  pdf.FillShadingInPath("SH1", m);
  pdf.DrawXObject("Im1", m);
  pdf.RestoreState();
  // FillShadingInPath writes its clip ("W", "n") before its own "q", so that clip outlasts the
  // call and ends only with the caller's RestoreState. The matrix, by contrast, is set between "q"
  // and "Q" and does not affect later drawing.
  EXPECT_EQ(pdf.GetContent(),
            "q\n1 0.5 0 RG\n0 0 1 rg\n0.75 w\n/CS1 CS\n1 2 m\n3 4 5 6 7 8 c\nh\nB*\nf*\nn\nW\nn\n"
            "W\nn\nq\n2 0 0 2 10 20 cm\n/SH1 sh\nQ\n"
            "q\n2 0 0 2 10 20 cm\n/Im1 Do\nQ\nQ\n");
  ASSERT_TRUE(pdf.Close());
  // The content can still be read after Close, and equals what the page's stream in the file
  // inflates to.
  EXPECT_EQ(PageContent(vrimtest::ReadBytes(PathOf("a.pdf"))), pdf.GetContent());
}

TEST_F(PdfDocumentTest, SpotColourIsASeparationNamedCS1)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  CDV_VrimPdfSpotColor spot;
  spot.m_strName = "CutContour";
  spot.m_color.SetCMYK(0, 1, 0, 0);
  ASSERT_TRUE(pdf.DefineSpotColor(spot));
  ASSERT_TRUE(pdf.Close());
  const std::string bytes = vrimtest::ReadBytes(PathOf("a.pdf"));
  // The function runs linearly (N 1) from C0 at tint 0 to C1 at tint 1, so no tint is no ink and
  // full tint is the spot's CMYK value, 0 1 0 0. The range has one 0 to 1 pair for each of the
  // four inks.
  EXPECT_NE(bytes.find("[/Separation /CutContour /DeviceCMYK << /C0 [0 0 0 0] /C1 [0 1 0 0] /Domain [0 1] "
                       "/FunctionType 2 /N 1 /Range [0 1 0 1 0 1 0 1] >>]"),
            std::string::npos);

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* cs = PageResource(doc, "ColorSpace", "CS1");
  ASSERT_TRUE(cs && cs->IsArray());
  const PoDoFo::PdfArray& array = cs->GetArray();
  ASSERT_EQ(array.size(), 4u);
  EXPECT_EQ(array[0].GetName().GetName(), "Separation");
  EXPECT_EQ(array[1].GetName().GetName(), "CutContour");
  EXPECT_EQ(array[2].GetName().GetName(), "DeviceCMYK");
  PoDoFo::PdfObject tint = array[3];
  EXPECT_EQ(Numbers(tint.GetIndirectKey("C1")), (std::vector<double>{0, 1, 0, 0}));
}

TEST_F(PdfDocumentTest, SpotColourWithAnotherAlternateLeavesOutTheSpace)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  CDV_VrimPdfSpotColor spot;
  spot.m_strName = "Cut Line";
  spot.m_nAlternate = 2;
  spot.m_color.SetCMYK(0.5, 0, 0, 0.25);
  ASSERT_TRUE(pdf.DefineSpotColor(spot));
  spot.m_nType = 1;
  EXPECT_FALSE(pdf.DefineSpotColor(spot));
  ASSERT_TRUE(pdf.Close());
  const std::string bytes = vrimtest::ReadBytes(PathOf("a.pdf"));
  // A raw space would end a PDF name, so "Cut Line" is written with the space as #20.
  EXPECT_NE(bytes.find("[/Separation /Cut#20Line << /C0 [0 0 0 0] /C1 [0.5 0 0 0.25] /Domain"), std::string::npos);
  EXPECT_EQ(bytes.find("DeviceCMYK"), std::string::npos);
  // The refused second definition does not take up a name: no CS2 appears in the file.
  EXPECT_EQ(bytes.find("/CS2"), std::string::npos);
}

TEST_F(PdfDocumentTest, TwoStopShadingHasThreeFunctionsAndThreeEncodePairs)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  CDV_VrimPdfShading shading;
  shading.AddStop(0.25, CDV_Color(1, 0, 0), 1);
  shading.AddStop(0.75, CDV_Color(0, 0, 1), 0.5);
  // The returned number counts from 1 and is the one in the resource name: 1 stands for SH1, 2 for
  // SH2.
  EXPECT_EQ(pdf.DefineShading(shading), 1);
  CDV_VrimPdfShading radial;
  radial.m_nType = 3;
  radial.AddStop(0, CDV_Color(0, 0, 0), 1);
  radial.AddStop(0.5, CDV_Color(0, 1, 0), 1);
  radial.AddStop(1, CDV_Color(1, 1, 1), 1);
  EXPECT_EQ(pdf.DefineShading(radial), 2);
  ASSERT_TRUE(pdf.Close());

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* sh1 = PageResource(doc, "Shading", "SH1");
  ASSERT_NE(sh1, nullptr);
  EXPECT_EQ(sh1->GetIndirectKey("ShadingType")->GetNumber(), 2);
  EXPECT_EQ(sh1->GetIndirectKey("ColorSpace")->GetName().GetName(), "DeviceRGB");
  // The axis has unit length, from (0, 0) to (1, 0). Its real place and size come from the matrix
  // given when the shading is drawn.
  EXPECT_EQ(Numbers(sh1->GetIndirectKey("Coords")), (std::vector<double>{0, 0, 1, 0}));
  EXPECT_FALSE(sh1->GetIndirectKey("AntiAlias")->GetBool());
  PoDoFo::PdfObject* stitching = sh1->GetIndirectKey("Function");
  ASSERT_NE(stitching, nullptr);
  EXPECT_EQ(stitching->GetIndirectKey("FunctionType")->GetNumber(), 3);
  // The stops at 0.25 and 0.75 cut the range 0 to 1 into three parts: flat red, red to blue, flat
  // blue. Each part has its own function, and its Encode pair stretches that part to the
  // function's full 0 to 1. The second stop's last argument, 0.5, leaves no trace in the colours.
  EXPECT_EQ(Numbers(stitching->GetIndirectKey("Bounds")), (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(Numbers(stitching->GetIndirectKey("Encode")), (std::vector<double>{0, 1, 0, 1, 0, 1}));
  const PoDoFo::PdfArray& functions = stitching->GetIndirectKey("Functions")->GetArray();
  ASSERT_EQ(functions.size(), 3u);
  const std::vector<double> c0[3] = {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const std::vector<double> c1[3] = {{1, 0, 0}, {0, 0, 1}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i)
  {
    // The functions may be stored as references, which have to be followed before their keys can
    // be read. The const_cast only suits Resolve's parameter type; nothing is changed.
    PoDoFo::PdfObject* f = Resolve(doc, const_cast<PoDoFo::PdfObject*>(&functions[i]));
    EXPECT_EQ(f->GetIndirectKey("FunctionType")->GetNumber(), 2);
    EXPECT_EQ(Numbers(f->GetIndirectKey("C0")), c0[i]) << i;
    EXPECT_EQ(Numbers(f->GetIndirectKey("C1")), c1[i]) << i;
  }
  PoDoFo::PdfObject* sh2 = PageResource(doc, "Shading", "SH2");
  ASSERT_NE(sh2, nullptr);
  EXPECT_EQ(sh2->GetIndirectKey("ShadingType")->GetNumber(), 3);
  // The six numbers are two circles, each a centre and a radius: both are centred on the origin
  // and the radius grows from 0 to 1.
  EXPECT_EQ(Numbers(sh2->GetIndirectKey("Coords")), (std::vector<double>{0, 0, 0, 0, 0, 1}));
  // Three stops give four functions: the parts before the first stop and after the last are kept
  // even though these stops lie at 0 and 1.
  EXPECT_EQ(sh2->GetIndirectKey("Function")->GetIndirectKey("Functions")->GetArray().size(), 4u);
}

// Zero means that no shading was defined. Neither no stops nor a single stop uses up a number, and
// the file gets no Shading category at all.
TEST_F(PdfDocumentTest, ShadingWithFewerThanTwoStopsIsNotDefined)
{
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  CDV_VrimPdfShading shading;
  EXPECT_EQ(pdf.DefineShading(shading), 0);
  shading.AddStop(0.5, CDV_Color(1, 0, 0), 1);
  EXPECT_EQ(pdf.DefineShading(shading), 0);
  EXPECT_EQ(pdf.m_nShadingCount, 0);
  ASSERT_TRUE(pdf.Close());
  EXPECT_EQ(vrimtest::ReadBytes(PathOf("a.pdf")).find("/Shading"), std::string::npos);
}

// The extension in capitals must still be recognised as a JPEG. If it were decoded and packed
// again, the filter and the stored bytes checked below would no longer match.
TEST_F(PdfDocumentTest, UpperCaseJpgIsEmbeddedUnchanged)
{
  ASSERT_TRUE(WriteJpeg(PathOf("x.JPG"), 12, 8));
  const std::string jpeg = vrimtest::ReadBytes(PathOf("x.JPG"));
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  std::string name;
  ASSERT_TRUE(pdf.CreateImageXObject(CDV_Path(PathOf("x.JPG")), name));
  EXPECT_EQ(name, "Im1");
  EXPECT_EQ(pdf.GetLastImageWidth(), 12);
  EXPECT_EQ(pdf.GetLastImageHeight(), 8);
  ASSERT_TRUE(pdf.Close());

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* image = PageResource(doc, "XObject", "Im1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetIndirectKey("Subtype")->GetName().GetName(), "Image");
  EXPECT_EQ(image->GetIndirectKey("Filter")->GetName().GetName(), "DCTDecode");
  EXPECT_EQ(image->GetIndirectKey("Width")->GetNumber(), 12);
  EXPECT_EQ(image->GetIndirectKey("Height")->GetNumber(), 8);
  EXPECT_EQ(image->GetIndirectKey("ColorSpace")->GetName().GetName(), "DeviceRGB");
  // The stream is read without decoding and must equal the source file byte for byte.
  EXPECT_EQ(StreamBytes(image, false), jpeg);
}

TEST_F(PdfDocumentTest, AdobeCmykJpegGetsAnInvertedDecode)
{
  // SOI, APP14 "Adobe", SOF0 of 3 x 2 pixels in four components, SOS: the header is all the
  // writer reads.
  const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xEE, 0x00, 0x0E, 'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0,
                                 0,    0,    2,    0xFF, 0xC0, 0x00, 0x14, 8, 0, 2, 0, 3, 4, 1, 0x11, 0,
                                 2,    0x11, 0,    3,    0x11, 0,    4,    0x11, 0, 0xFF, 0xDA, 0, 2, 0xFF, 0xD9};
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  std::string name;
  ASSERT_TRUE(pdf.CreateJpegXObject(bytes, sizeof(bytes), name));
  // Truncated inside the frame header and a file that is not a JPEG: refused.
  EXPECT_FALSE(pdf.CreateJpegXObject(bytes, 24, name));
  EXPECT_FALSE(pdf.CreateJpegXObject(reinterpret_cast<const uint8_t*>("\x89PNG\r\n"), 6, name));
  ASSERT_TRUE(pdf.Close());
  const std::string pdfBytes = vrimtest::ReadBytes(PathOf("a.pdf"));
  // Adobe's CMYK JPEGs store their inks inverted. Each "1 0" pair in Decode maps a stored 0 to
  // full ink and the highest value to none, once for each of the four components.
  EXPECT_NE(pdfBytes.find("/Width 3 /Height 2 /ColorSpace /DeviceCMYK /BitsPerComponent 8 "
                          "/Decode [1 0 1 0 1 0 1 0] /Filter /DCTDecode"),
            std::string::npos);
  // The two refused calls used up no image number.
  EXPECT_EQ(pdfBytes.find("/Im2"), std::string::npos);
}

TEST_F(PdfDocumentTest, PngBecomesFlateRgbWithAnEightBitSoftMask)
{
  CDV_ImagePng png;
  ASSERT_TRUE(png.Create(2, 2, 32, nullptr, false));
  const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 40};
  // Two by two pixels of four bytes each fill the 16 bytes. The alphas differ from pixel to pixel
  // so that a mix-up in their order would show.
  std::memcpy(png.m_pPixels, pixels, 16);
  ASSERT_TRUE(png.SaveFile(CDV_Path(PathOf("p.png"))));
  CDV_VrimPdfDocument pdf;
  ASSERT_TRUE(pdf.Open(CDV_Path(PathOf("a.pdf"))));
  pdf.BeginPage(10, 10);
  std::string name;
  ASSERT_TRUE(pdf.CreateImageXObject(CDV_Path(PathOf("p.png")), name));
  EXPECT_EQ(name, "Im1");
  EXPECT_FALSE(pdf.CreateImageXObject(CDV_Path(PathOf("missing.png")), name));
  ASSERT_TRUE(pdf.Close());

  PoDoFo::PdfMemDocument doc;
  doc.Load(PathOf("a.pdf").c_str());
  PoDoFo::PdfObject* image = PageResource(doc, "XObject", "Im1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetIndirectKey("Filter")->GetName().GetName(), "FlateDecode");
  EXPECT_EQ(image->GetIndirectKey("ColorSpace")->GetName().GetName(), "DeviceRGB");
  // The length is given because the literal contains zero bytes. The last pixel keeps its 10, 20,
  // 30 although its alpha is only 40: colours are not multiplied by alpha.
  EXPECT_EQ(StreamBytes(image, true), std::string("\xFF\0\0\0\xFF\0\0\0\xFF\x0A\x14\x1E", 12));
  PoDoFo::PdfObject* mask = image->GetIndirectKey("SMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetIndirectKey("ColorSpace")->GetName().GetName(), "DeviceGray");
  EXPECT_EQ(mask->GetIndirectKey("BitsPerComponent")->GetNumber(), 8);
  // One byte a pixel, in the same order as the colours: alphas 255, 128, 255 and 40.
  EXPECT_EQ(StreamBytes(mask, true), std::string("\xFF\x80\xFF\x28", 4));
}

}  // namespace

}  // namespace pdf_document_test
