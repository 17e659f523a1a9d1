// PDF colour spaces: parsing, palettes, separations, DeviceN colourants and colour operands.
#include <gtest/gtest.h>

#include <memory>

#include "PdfTestFiles.h"
#include "import/pdf/CDV_PDFParser.h"
#include "import/pdf/CDV_PDFParser_ColorSpace.h"
#include "import/pdf/internal/CDV_PDFParser_Resources.h"
#include <lcms2.h>

namespace pdf_color_space_test {

namespace {

// Collects the colours an interpreter reports, in the order they arrive. The first element of an
// entry tells the source: 1 for the stroke callback, 2 for the fill callback. A test can thus
// check the number of reports, their order and their kind with one vector.
struct Reports
{
  std::vector<std::array<double, 4>> colors;  // which, r, g, b
};

// Points the interpreter's sink at r through m_pUser, and the callbacks cast that pointer back to
// Reports. Only the address is stored, so r must stay alive and in place for as long as colours
// are set through this interpreter.
void Listen(PdfPageInterpreter& in, Reports& r)
{
  in.m_sink.m_pUser = &r;
  in.m_sink.OnStrokeColor = [](void* u, double red, double g, double b) {
    static_cast<Reports*>(u)->colors.push_back({1, red, g, b});
  };
  in.m_sink.OnFillColor = [](void* u, double red, double g, double b) {
    static_cast<Reports*>(u)->colors.push_back({2, red, g, b});
  };
}

// Pushes the values in written order, so the last one ends up at the back, as a content stream
// would leave its operands before the operator. Each is stored as a real number, even when the
// test writes 0 or 1.
PdfOperandStack Operands(std::initializer_list<double> values)
{
  PdfOperandStack s;
  for (double v : values)
    s.push_back(PoDoFo::PdfVariant(v));
  return s;
}

std::string Hex(const std::string& bytes)
{
  static const char* digits = "0123456789ABCDEF";
  std::string out = "<";
  // The bytes are read as unsigned char because a palette holds values above 7F. With a signed
  // char, c >> 4 could be negative and index before the digits. 0xFE gives "FE".
  for (unsigned char c : bytes)
    out += digits[c >> 4], out += digits[c & 15];
  return out + ">";
}

// The device spaces and the Pattern space by name (a Pattern space of no underlying space).
TEST(PdfColorSpace, DeviceNamesAndPattern)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "[/Pattern /DeviceRGB]"}}));
  PdfPageInterpreter in;
  const struct
  {
    const char* name;
    bool ok;
    int family, device;
  } names[] = {{"DeviceGray", true, 1, 1},
               {"DeviceRGB", true, 1, 2},
               {"DeviceCMYK", true, 1, 3},
               {"Pattern", true, 3, 2},
               {"Nothing", false, 0, 0}};
  // Each name gets a fresh space, so the zeros expected for "Nothing" show that a refused name
  // leaves the family and device kind unset.
  for (const auto& c : names)
  {
    CDV_PDFParser_ColorSpace space(&in, 2);
    EXPECT_EQ(space.ParseNamed(c.name, doc.Objects(), nullptr), c.ok) << c.name;
    EXPECT_EQ(space.m_nFamily, c.family) << c.name;
    EXPECT_EQ(space.m_nDeviceKind, c.device) << c.name;
  }
  // The array form names an underlying space. Family 3 and device kind 2 are the same as for the
  // bare name, so m_nSpecialKind is checked here as well.
  CDV_PDFParser_ColorSpace pattern(&in, 2);
  pattern.Parse(doc.Object(2), doc.Objects());
  EXPECT_EQ(pattern.m_nFamily, 3);
  EXPECT_EQ(pattern.m_nDeviceKind, 2);
  EXPECT_EQ(pattern.m_nSpecialKind, 1);
}

// The calibrated spaces read as the device spaces of as many components; Lab is none of them.
TEST(PdfColorSpace, CalibratedSpacesAsDeviceSpaces)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "[/CalGray << /WhitePoint [0.9505 1 1.089] /Gamma 2.2 >>]"},
                                        {3, "[/CalRGB << /WhitePoint [0.9505 1 1.089] >>]"},
                                        {4, "[/Lab << /WhitePoint [0.9505 1 1.089] >>]"}}));
  PdfPageInterpreter in;
  const struct
  {
    int object;
    bool ok;
    int family, device;
  } cases[] = {{2, true, 1, 1}, {3, true, 1, 2}, {4, false, 0, 0}};
  for (const auto& c : cases)
  {
    CDV_PDFParser_ColorSpace space(&in, 2);
    EXPECT_EQ(space.Parse(doc.Object(c.object), doc.Objects()), c.ok) << c.object;
    EXPECT_EQ(space.m_nFamily, c.family) << c.object;
    EXPECT_EQ(space.m_nDeviceKind, c.device) << c.object;
  }
}

TEST(PdfColorSpace, OneEntryDictionaryIsItsValue)
{
  const std::string profile(200, '\0');
  pdftest::Writer w = pdftest::Objects({{2, "<< /CS0 [/ICCBased 4 0 R] >>"}, {3, "<< /A /DeviceRGB /B /DeviceGray >>"}});
  // The dictionary head is given without its closing brackets, which Stream has to complete. The
  // 200 zero bytes are no ICC profile, so the three components expected below come from /N, and
  // parsing must succeed without a usable profile.
  w.Stream(4, "<< /N 3", profile);
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  CDV_PDFParser_ColorSpace one(&in, 2);
  EXPECT_TRUE(one.Parse(doc.Object(2), doc.Objects()));
  EXPECT_EQ(one.m_strName, "CS0");
  EXPECT_EQ(one.m_nFamily, 2);
  EXPECT_EQ(one.m_nCIEKind, 4);
  EXPECT_EQ(one.m_nComponents, 3);
  // With two entries there is no single value to stand for the dictionary, so it is refused,
  // although either entry alone names a device space.
  CDV_PDFParser_ColorSpace two(&in, 2);
  EXPECT_FALSE(two.Parse(doc.Object(3), doc.Objects()));
}

TEST(PdfColorSpace, IndexedPalettes)
{
  // Entry i is red i, green 0x10, blue 0xFF - i, so a swapped channel or a shifted index shows up
  // in the values. The table has 257 entries: 768 bytes fill the 256-entry palette exactly, while
  // 771 bytes carry one entry too many, which must change nothing.
  std::string table;
  for (int i = 0; i < 257; ++i)
    table += static_cast<char>(i & 0xFF), table += static_cast<char>(0x10), table += static_cast<char>(0xFF - (i & 0xFF));
  pdftest::Loaded doc(pdftest::Objects({{2, "[/Indexed /DeviceRGB 255 " + Hex(table.substr(0, 768)) + "]"},
                                        {3, "[/Indexed /DeviceRGB 255 " + Hex(table.substr(0, 771)) + "]"},
                                        {4, "[/Indexed /DeviceRGB 100000 <FF0000>]"},
                                        {5, "[/Indexed /DeviceGray 1 <00FF>]"},
                                        {6, "[/Indexed /Lab 3 <00>]"}}));
  PdfPageInterpreter in;
  for (int n : {2, 3})
  {
    CDV_PDFParser_ColorSpace s(&in, 2);
    EXPECT_TRUE(s.Parse(doc.Object(n), doc.Objects()));
    EXPECT_EQ(s.m_nLookupCount, 256);
    ASSERT_NE(s.m_pLookup, nullptr);
    // Entries are packed with 0xFF in the top byte, then blue, green and red. Entry 1 is red 01,
    // green 10, blue FE, hence 0xFFFE1001.
    EXPECT_EQ(s.m_pLookup[0], 0xFFFF1000u);
    EXPECT_EQ(s.m_pLookup[1], 0xFFFE1001u);
    EXPECT_EQ(s.m_pLookup[255], 0xFF0010FFu);
  }
  // A huge hival is clamped to 255; entries without bytes are black.
  CDV_PDFParser_ColorSpace huge(&in, 2);
  EXPECT_TRUE(huge.Parse(doc.Object(4), doc.Objects()));
  EXPECT_EQ(huge.m_nLookupCount, 256);
  EXPECT_EQ(huge.m_pLookup[0], 0xFF0000FFu);
  // An entry without bytes is zero throughout, its top byte included, whereas an entry read from
  // the table has 0xFF there.
  EXPECT_EQ(huge.m_pLookup[1], 0u);
  CDV_PDFParser_ColorSpace gray(&in, 2);
  EXPECT_TRUE(gray.Parse(doc.Object(5), doc.Objects()));
  EXPECT_EQ(gray.m_nDeviceKind, 1);
  EXPECT_EQ(gray.m_pLookup[1], 0xFFFFFFFFu);
  CDV_PDFParser_ColorSpace other(&in, 2);
  EXPECT_FALSE(other.Parse(doc.Object(6), doc.Objects()));
  // An index picks its entry (clamped to the palette) and reports it.
  Reports r;
  Listen(in, r);
  // The palette has entries 0 and 1, so index 7 becomes 1. That entry is the grey byte FF,
  // reported as a fill of 1, 1, 1.
  PdfOperandStack ops = Operands({7});
  EXPECT_TRUE(gray.SetColorN(ops, doc.Objects()));
  ASSERT_EQ(r.colors.size(), 1u);
  EXPECT_EQ(r.colors[0], (std::array<double, 4>{2, 1, 1, 1}));
}

TEST(PdfColorSpace, DeviceNColorants)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "[/DeviceN [/Cyan /Spot1 /Black] /DeviceCMYK 3 0 R]"}}));
  PdfPageInterpreter in;
  CDV_PDFParser_ColorSpace s(&in, 2);
  EXPECT_TRUE(s.Parse(doc.Object(2), doc.Objects()));
  // Process inks take their CMYK positions, Cyan 0 and Black 3, in the order of the names array.
  // Spot1 gets 4, the first value past the process inks, and its spot colour is found in the map
  // under 1, which matches its zero-based place in the array.
  EXPECT_EQ(s.m_vecColorants, (std::vector<int32_t>{0, 4, 3}));
  ASSERT_EQ(s.m_mapSpotColors.size(), 1u);
  EXPECT_EQ(s.m_mapSpotColors.begin()->first, 1);
  EXPECT_EQ(s.m_mapSpotColors.begin()->second->m_strName, "Spot1");
}

TEST(PdfColorSpace, SpotNames)
{
  CDV_PDFParser_SpotColor spot;
  spot.SetName("C=15 M=100 Y=90 K=10");
  double c, m, y, k;
  spot.m_color.GetCMYK(c, m, y, k);
  EXPECT_DOUBLE_EQ(c, 0.15);
  EXPECT_DOUBLE_EQ(m, 1.0);
  EXPECT_DOUBLE_EQ(y, 0.9);
  EXPECT_DOUBLE_EQ(k, 0.1);
  // A single R= is enough to make the name an RGB one, even with all four CMYK parts present.
  spot.SetName("C=15 M=100 Y=90 K=10 R=1");
  EXPECT_EQ(spot.m_color.nColorMode, kDV_ColorModelRGB);
  spot.SetName("R=255 G=0 B=0");
  double r, g, b;
  spot.m_color.GetRGB(r, g, b, 0);
  EXPECT_DOUBLE_EQ(r, 1.0);
  EXPECT_DOUBLE_EQ(g, 0.0);
  // The same object was red just before. A name without component values must replace that with a
  // CMYK colour of all zeros, not keep the earlier colour.
  spot.SetName("PANTONE 485 C");
  spot.m_color.GetCMYK(c, m, y, k);
  EXPECT_EQ(c + m + y + k, 0.0);
  EXPECT_EQ(spot.m_color.nColorMode, kDV_ColorModelCMYK);
}

TEST(PdfColorSpace, Separations)
{
  pdftest::Writer w = pdftest::Objects(
      {{2, "[/Separation /Orange /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.8 1 0] /N 1 >>]"},
       {3, "[/Separation /White 4 0 R << /FunctionType 2 /Domain [0 1] /C0 [0 0 0] /C1 [100 0 0] /N 1 >>]"},
       {4, "[/Lab << /WhitePoint [0.9505 1 1.089] >>]"},
       {5, "[/Separation /Short 4 0 R << /FunctionType 2 /C1 [50] >>]"},
       {6, "[/Separation /Calc /DeviceCMYK 7 0 R]"}});
  // At full tint the program gets 1 and computes 1 * 0.5 = 0.5. The two dup make three copies, and
  // the final 0 is the black component, so the result is 0.5, 0.5, 0.5, 0.
  w.Stream(7, "<< /FunctionType 4 /Domain [0 1] /Range [0 1 0 1 0 1 0 1]", "{0.5 mul dup dup 0}", true);
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  double c, m, y, k;
  CDV_PDFParser_ColorSpace orange(&in, 2);
  EXPECT_TRUE(orange.Parse(doc.Object(2), doc.Objects()));
  EXPECT_EQ(orange.m_strColorant, "Orange");
  // Parsing alone sets m_color to the colour at full tint. An exponential function gives C1 at
  // input 1, here 0, 0.8, 1, 0.
  orange.m_color.GetCMYK(c, m, y, k);
  EXPECT_DOUBLE_EQ(c, 0);
  EXPECT_DOUBLE_EQ(m, 0.8);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_DOUBLE_EQ(k, 0);
  CDV_PDFParser_ColorSpace lab(&in, 2);
  // Lab is refused as a space of its own but accepted as the alternate of a separation. C1 is L
  // 100 with a and b at 0, which is white, within the tolerance of the conversion.
  EXPECT_TRUE(lab.Parse(doc.Object(3), doc.Objects()));
  double r, g, b;
  lab.m_color.GetRGB(r, g, b, 0);
  EXPECT_NEAR(r, 1, 0.01);
  EXPECT_NEAR(g, 1, 0.01);
  EXPECT_NEAR(b, 1, 0.01);
  // Fewer than three Lab values: black.
  CDV_PDFParser_ColorSpace shortLab(&in, 2);
  shortLab.Parse(doc.Object(5), doc.Objects());
  shortLab.m_color.GetRGB(r, g, b, 0);
  EXPECT_EQ(r + g + b, 0.0);
  // A calculator tint transform run once at full tint.
  CDV_PDFParser_ColorSpace calc(&in, 2);
  EXPECT_TRUE(calc.Parse(doc.Object(6), doc.Objects()));
  calc.m_color.GetCMYK(c, m, y, k);
  EXPECT_DOUBLE_EQ(c, 0.5);
  EXPECT_DOUBLE_EQ(m, 0.5);
  EXPECT_DOUBLE_EQ(y, 0.5);
  EXPECT_DOUBLE_EQ(k, 0);
}

// The space by reference and written into the ColorSpace dictionary, as viewers read both.
TEST(PdfColorSpace, SeparationTintThroughTheInterpreter)
{
  const std::string separation =
      "[/Separation /Orange /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.8 1 0] /N 1 >>]";
  for (const bool direct : {false, true})
  {
    pdftest::Writer w =
        pdftest::OnePage("/CS1 cs 0.5 scn 1 scn", direct ? "<< /ColorSpace << /CS1 " + separation + " >> >>"
                                                         : "<< /ColorSpace << /CS1 5 0 R >> >>");
    // Object 5 is written in both rounds, but only the round by reference points to it.
    w.Object(5, separation);
    const std::string bytes = w.Build();
    PdfPageInterpreter in;
    Reports r;
    Listen(in, r);
    EXPECT_TRUE(OpenPdfPageFromBuffer(in, bytes.data(), bytes.size(), 0));
    // Two reports for three operators: selecting the space with cs reports nothing, and each scn
    // reports once.
    ASSERT_EQ(r.colors.size(), 2u) << direct;
    double red, green, blue;
    // Half tint lies midway between C0 and C1: 0.5 * 0.8 = 0.4 magenta and 0.5 * 1 = 0.5 yellow.
    // The expected RGB goes through CmykToRgb, so the test does not depend on that formula.
    CDV_Color::CmykToRgb(0, 0.4, 0.5, 0, red, green, blue);
    EXPECT_DOUBLE_EQ(r.colors[0][1], red) << direct;
    EXPECT_DOUBLE_EQ(r.colors[0][2], green) << direct;
    EXPECT_DOUBLE_EQ(r.colors[0][3], blue) << direct;
    CDV_Color::CmykToRgb(0, 0.8, 1, 0, red, green, blue);
    EXPECT_DOUBLE_EQ(r.colors[1][2], green) << direct;
  }
}

TEST(PdfColorSpace, DeviceOperandsAndTooFewOperands)
{
  PdfPageInterpreter in;
  Reports r;
  Listen(in, r);
  // The second constructor argument decides which callback is used: a space made with 1 reports a
  // stroke colour, one made with 2 a fill colour. A device name needs no document, so the object
  // list can be null.
  CDV_PDFParser_ColorSpace rgb(&in, 1);
  rgb.ParseNamed("DeviceRGB", nullptr, nullptr);
  PdfOperandStack ops = Operands({0.2, 0.4, 0.6});
  EXPECT_TRUE(rgb.SetColor(ops));
  EXPECT_EQ(ops.size(), 3u);  // SC keeps its operands
  ASSERT_EQ(r.colors.size(), 1u);
  EXPECT_EQ(r.colors[0], (std::array<double, 4>{1, 0.2, 0.4, 0.6}));
  PdfOperandStack two = Operands({0.2, 0.4});
  EXPECT_FALSE(rgb.SetColor(two));
  EXPECT_EQ(r.colors.size(), 1u);
  // ICCBased N 4 with two operands: skipped, the colour stays, nothing reported.
  CDV_PDFParser_ColorSpace icc(&in, 2);
  // The fields are set by hand to get a four-component ICC space that has no profile. The preset
  // colour is one that the refused call below would visibly disturb.
  icc.m_nFamily = 2, icc.m_nCIEKind = 4, icc.m_nComponents = 4;
  icc.m_color.SetRGBComponents(0.25, 0.5, 0.75);
  EXPECT_FALSE(icc.SetColorN(two, nullptr));
  // A refused SetColorN leaves the operands on the stack, while a successful one empties it, as
  // the four operands below show. SetColor keeps them even on success.
  EXPECT_EQ(two.size(), 2u);
  double red, green, blue;
  icc.m_color.GetRGB(red, green, blue, 0);
  EXPECT_EQ(red, 0.25);
  EXPECT_EQ(green, 0.5);
  EXPECT_EQ(blue, 0.75);
  EXPECT_EQ(r.colors.size(), 1u);
  // Without a profile N 4 takes the RGB of the CMYK.
  PdfOperandStack four = Operands({0, 0, 0, 1});
  EXPECT_TRUE(icc.SetColorN(four, nullptr));
  EXPECT_TRUE(four.empty());
  ASSERT_EQ(r.colors.size(), 2u);
  EXPECT_EQ(r.colors[1], (std::array<double, 4>{2, 0, 0, 0}));
}

TEST(PdfColorSpace, CopyKeepsKindsAndPalette)
{
  pdftest::Loaded doc(pdftest::Objects({{2, "[/Indexed /DeviceGray 1 <00FF>]"}}));
  PdfPageInterpreter in;
  CDV_PDFParser_ColorSpace s(&in, 2);
  s.Parse(doc.Object(2), doc.Objects());
  CDV_PDFParser_ColorSpace copy(&in, 2);
  copy.CopyFrom(s);
  EXPECT_EQ(copy.m_nSpecialKind, 2);
  EXPECT_EQ(copy.m_nLookupCount, 2);
  ASSERT_NE(copy.m_pLookup, nullptr);
  // The copy must have a palette array of its own with the same contents, so that neither space
  // depends on the other's entries.
  EXPECT_NE(copy.m_pLookup, s.m_pLookup);
  EXPECT_EQ(copy.m_pLookup[1], 0xFFFFFFFFu);
}

}  // namespace

namespace {

TEST(PdfColorSpace, IccProfileConvertsAndIsDroppedByACopy)
{
  // An sRGB profile made by Little CMS: colours convert to themselves.
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  // The first call has no buffer and only yields the size. The string must have that length before
  // the second call writes the profile into it.
  cmsUInt32Number length = 0;
  ASSERT_TRUE(cmsSaveProfileToMem(srgb, nullptr, &length));
  std::string profile(length, '\0');
  ASSERT_TRUE(cmsSaveProfileToMem(srgb, profile.data(), &length));
  cmsCloseProfile(srgb);
  pdftest::Writer w = pdftest::Objects({{2, "[/ICCBased 3 0 R]"}});
  w.Stream(3, "<< /N 3", profile, true);
  pdftest::Loaded doc(w);
  PdfPageInterpreter in;
  Reports r;
  Listen(in, r);
  CDV_PDFParser_ColorSpace space(&in, 2);
  EXPECT_TRUE(space.Parse(doc.Object(2), doc.Objects()));
  EXPECT_TRUE(space.m_bTransform);
  PdfOperandStack ops = Operands({1, 0.5, 0});
  EXPECT_TRUE(space.SetColorN(ops, doc.Objects()));
  ASSERT_EQ(r.colors.size(), 1u);
  EXPECT_NEAR(r.colors[0][1], 1.0, 0.01);
  // The middle value is expected near 127/255, about 0.498, and the tolerance leaves room for
  // rounding to eight bits in the conversion.
  EXPECT_NEAR(r.colors[0][2], 127 / 255.0, 0.02);
  EXPECT_NEAR(r.colors[0][3], 0.0, 0.01);
  CDV_PDFParser_ColorSpace copy(&in, 2);
  copy.CopyFrom(space);
  EXPECT_EQ(copy.m_nComponents, 3);
  // The component count survives the copy but the transform does not, so a copy must not be
  // expected to convert through the profile.
  EXPECT_FALSE(copy.m_bTransform);
}

}  // namespace

}  // namespace pdf_color_space_test
