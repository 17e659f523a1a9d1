/*
 * Tests a cutter's settings record by itself: its defaults, unit conversions, derived values and
 * port slots, and the three ways its state is kept, which are the model element, prefixed
 * preference keys and an in-memory snapshot. The round-trip tests write one record to text and
 * read that text into a second, freshly built one, so a field that is lost on either side shows up
 * as its default. Many tests pass a null family, so the record has to work without an owner. The
 * last connection value matters throughout, because it picks the port slot that counts as current.
 */
#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "foundation/CDV_PrefsManager.h"
#include "ui/CDV_ControlDropList.h"

namespace cutter_settings_test {

using cuttertest::Attr;
using cuttertest::FakeFamily;
using cuttertest::FakeSettings;
using cuttertest::ParsedXml;
using cuttertest::WriteToString;

namespace {

std::string ModelElement(CDV_VrimCutterSettings& settings)
{
    // The check sits inside the callback, so a failed write is reported while the text so far is
    // still returned.
    return WriteToString([&](CDV_XmlWriter& writer) { EXPECT_TRUE(settings.WriteXml(writer)); });
}

// Reads a model element given as text into the record.
void ReadModel(CDV_VrimCutterSettings& settings, const std::string& modelText)
{
    // The model element is wrapped in a root because First looks it up by name beneath one.
    ParsedXml xml("<xml>" + modelText + "</xml>");
    ASSERT_TRUE(xml.Ok());
    ASSERT_TRUE(settings.ReadXml(xml.First("model")));
}

// The names of the attributes of the first element called `element` in `text`, in order.
std::vector<std::string> AttributeNames(const std::string& text, const std::string& element)
{
    std::vector<std::string> names;
    // The space after the name keeps a longer element name that starts the same way from matching.
    // An element without attributes may therefore not be found, which gives an empty list.
    size_t start = text.find("<" + element + " ");
    if (start == std::string::npos)
        return names;
    // The first '>' is taken as the end of the tag. That holds because the writer escapes the
    // character inside values, as in "J&lt;1&gt;".
    const size_t end = text.find('>', start);
    // One past '<' and the name, which is the space before the first attribute.
    size_t pos = start + element.size() + 1;
    while (pos < end) {
        const size_t eq = text.find("=\"", pos);
        if (eq == std::string::npos || eq > end)
            break;
        // The name lies between the last space before the equals sign and the sign itself: for '
        // uix="1016"' this gives "uix".
        size_t nameStart = text.rfind(' ', eq) + 1;
        names.push_back(text.substr(nameStart, eq - nameStart));
        // Starts behind the opening quote and goes past the closing one, so spaces and equals
        // signs within a value are not taken for names.
        pos = text.find('"', eq + 2) + 1;
    }
    return names;
}

}  // namespace

TEST(CutterSettings, ConstructedRecordForModelX)
{
    FakeFamily family("Fake", "fake", {"X"});
    CDV_VrimCutterSettings& s = *family.m_records[0];
    EXPECT_STREQ(s.m_strBladePresetFile.GetBuffer(), "Blade_X.xml");
    EXPECT_STREQ(s.m_strMaterialPresetFile.GetBuffer(), "Cut_X.xml");
    EXPECT_EQ(s.m_nConnectionKinds, kVrimConnUsb);
    // 1016 units per inch are 40 to the millimetre, since 1016 / 25.4 = 40.
    EXPECT_EQ(s.m_nUnitsPerInchDefault, 1016);
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);
    EXPECT_EQ(s.m_nAfterCut, 1);
    EXPECT_EQ(s.m_dAfterCutAdvance, 1.0);
    EXPECT_EQ(s.m_nToolSurfaceHeight, 300);
    // The slot is an index into the port array and the type a separate value stored in the record;
    // construction has to pair the two.
    EXPECT_EQ(s.m_Ports[kVrimPortSlotSerial].m_nType, kVrimPortSerial);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotTcp].m_nType, kVrimPortTcp);
    EXPECT_EQ(s.GetCutter(), &family);
}

TEST(CutterSettings, PresetFileNamesTakeNoSlash)
{
    // A slash in a file name would be taken as a folder separator, so it becomes an underscore
    // there, while the model name itself keeps it.
    FakeSettings s(nullptr, "721/1351");
    EXPECT_STREQ(s.m_strBladePresetFile.GetBuffer(), "Blade_721_1351.xml");
    EXPECT_STREQ(s.m_strMaterialPresetFile.GetBuffer(), "Cut_721_1351.xml");
    EXPECT_STREQ(s.GetModelName().GetBuffer(), "721/1351");
    // Renaming derives the preset file name again, so the file follows the model.
    s.SetModelName("Y");
    EXPECT_STREQ(s.m_strMaterialPresetFile.GetBuffer(), "Cut_Y.xml");
}

TEST(CutterSettings, SetDefaultsTouchesOnlyTheNamedGroups)
{
    FakeSettings s(nullptr, "X");
    // These fields start away from their defaults, so the checks can tell what the units flag
    // resets and what it leaves.
    s.m_nUnitsPerInchX = s.m_nUnitsPerInchY = s.m_nUnitsPerInchDefault = 500;
    s.m_nBladeCompWidth = 1;
    s.m_nConnectionKinds = 0x63;
    s.m_nDefaultLaserOffsetX = 9;
    s.m_nModelOption = 1;
    s.SetDefaults(kVrimDefaultsUnits);
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);
    EXPECT_EQ(s.m_nUnitsPerInchY, 1016);
    EXPECT_EQ(s.m_nUnitsPerInchDefault, 1016);
    EXPECT_EQ(s.m_nBladeCompWidth, 1);
    EXPECT_EQ(s.m_nConnectionKinds, kVrimConnUsb);  // reset by every call
    // The laser offset and the model option return to 0 as well, although the flag names only the
    // units.
    EXPECT_EQ(s.m_nDefaultLaserOffsetX, 0);
    EXPECT_EQ(s.m_nModelOption, 0);

    // The serial type serves as a marker in the file slot: if the ports group covered this slot,
    // the marker would be gone afterwards.
    s.m_Ports[kVrimPortSlotFile].Reset(kVrimPortSerial);
    s.m_Ports[kVrimPortSlotUsb].m_Path = "/dev/x";
    s.SetDefaults(kVrimDefaultsPorts);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotUsb].m_Path.GetLength(), 0u);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotFile].m_nType, kVrimPortSerial);  // not touched
}

TEST(CutterSettings, Conversions)
{
    FakeSettings s(nullptr, "X");
    // The first argument picks the unit of the value: 0 is inches, 1 millimetres and 2 device
    // units, which pass through unchanged. At 1016 units per inch, 25.4 mm and 1 inch both give
    // 1016, and 0.5 inch gives 508.
    EXPECT_DOUBLE_EQ(s.ToDeviceX(1, 25.4), 1016.0);
    EXPECT_DOUBLE_EQ(s.FromDeviceX(1, 1016.0), 25.4);
    EXPECT_DOUBLE_EQ(s.ToDeviceX(2, 7.5), 7.5);
    EXPECT_DOUBLE_EQ(s.ToDeviceY(0, 0.5), 508.0);
    EXPECT_DOUBLE_EQ(s.FromDeviceY(0, 508.0), 0.5);
    // Halves round away from zero on both sides: -2.5 becomes -3 and 2.5 becomes 3. Adding 0.5 and
    // rounding down would give -2 for the first.
    s.SetOriginOffset(2, -2.5, 2.5);
    EXPECT_EQ(s.m_nOriginOffsetX, -3);
    EXPECT_EQ(s.m_nOriginOffsetY, 3);
    double x = 0, y = 0;
    s.GetOriginOffset(x, y, 2);
    EXPECT_EQ(x, -3.0);
    // Zero is ignored and the old resolution stays, as converting back from device units needs a
    // divisor.
    s.SetUnitsPerInch(0);
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);
    s.SetUnitsPerInch(508);
    EXPECT_EQ(s.m_nUnitsPerInchY, 508);
}

TEST(CutterSettings, DerivedValuesAndPorts)
{
    FakeSettings s(nullptr, "X");
    struct Case { int64_t level; int64_t curve, delay, packet; };
    // Level 7 stands for values beyond the known ones; it gets the same answers as level 2.
    const Case cases[] = {{0, 50, 1000, 60}, {1, 40, 750, 30}, {2, 20, 500, 20}, {7, 20, 500, 20}};
    for (const Case& c : cases) {
        s.m_nCurveResolution = c.level;
        s.m_nCommSpeed = c.level;
        EXPECT_EQ(s.GetCurveResolution(), c.curve);
        EXPECT_EQ(s.GetCommDelay(), c.delay);
        EXPECT_EQ(s.GetCommPacketSize(), c.packet);
    }
    // A file, the local server and the USB device by location have records of their own.
    s.m_nLastConnection = kVrimLastFile;
    EXPECT_EQ(&s.GetCurrentPort(), &s.m_Ports[kVrimPortSlotFile]);
    s.m_nLastConnection = kVrimLastMarkServer;
    EXPECT_EQ(&s.GetCurrentPort(), &s.m_Ports[kVrimPortSlotMarkServer]);
    s.m_nLastConnection = kVrimLastUsbReal;
    EXPECT_EQ(&s.GetCurrentPort(), &s.m_Ports[kVrimPortSlotUsb2]);
    s.m_nLastConnection = kVrimLastUsb;
    EXPECT_EQ(&s.GetCurrentPort(), &s.m_Ports[kVrimPortSlotUsb]);
    s.m_nLastConnection = kVrimLastTcp;
    EXPECT_EQ(&s.GetCurrentPort(), &s.m_Ports[kVrimPortSlotTcp]);
    CDV_VrimDevicePort chosen(kVrimPortTcp);
    chosen.m_Path = "10.1.1.1";
    // The target slot follows from m_nLastConnection, still TCP from the check above, so the path
    // lands in the TCP slot.
    s.SetCurrentPort(&chosen);
    EXPECT_STREQ(s.m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "10.1.1.1");
    // Null clears the path but keeps the type, so the slot remains a TCP record.
    s.SetCurrentPort(nullptr);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotTcp].m_Path.GetLength(), 0u);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotTcp].m_nType, kVrimPortTcp);

    // The 99 put in beforehand must vanish: the call replaces the contents of the vector and does
    // not append. The same goes for the line styles below.
    std::vector<int64_t> types{99};
    s.GetConnectionTypeList(types);
    EXPECT_EQ(types, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
    std::vector<int64_t> styles{99};
    s.GetLineStyles(styles);
    EXPECT_EQ(styles, (std::vector<int64_t>{9, 0, 1, 2, 3, 4, 5}));
    CDV_ControlDropListDummy list;
    s.m_nMaxBladeDepth = 3;
    // The entries count from 1 up to the maximum depth, so a maximum of 3 gives three of them.
    s.FillBladeDepthList(&list);
    EXPECT_EQ(list.GetItems(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(CutterSettingsXml, DefaultRecordWritesTheListedAttributesInOrder)
{
    FakeSettings s(nullptr, "X");
    const std::string text = ModelElement(s);
    EXPECT_EQ(text.rfind("<model n=\"X\" >\n<settings uid=\"1016\" uix=\"1016\" uiy=\"1016\"", 0), 0u) << text;
    // The order of the attributes is part of what is checked; moving one in the writer fails here
    // even if its value is right.
    EXPECT_EQ(AttributeNames(text, "settings"),
              (std::vector<std::string>{"uid", "uix", "uiy", "lx", "ly", "cbw", "cma", "box", "boy", "rtox", "rtoy",
                                        "tlsh", "use_softsp", "cutmode", "aftercut", "aftercut_adv", "cut_sel",
                                        "cut_mh", "cut_mv"}));
    // The leading space anchors each name, so that " last=" cannot match the end of a longer
    // attribute name.
    for (const char* expected : {" cbw=\"28\"", " cma=\"33\"", " cutmode=\"wysiwyg\"", " aftercut=\"rewind\"",
                                 " aftercut_adv=\"1\"", " cut_mv=\"false\">\n", " last=\"usb\"", " cmd_lang=\"custom\"",
                                 " comm_sp=\"f\"", " crv_res=\"n\"", " jog_n=\"50\"", " jog_f=\"300\" >\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_NE(text.find("<conn_usb><devport t=\"usb\" p=\"0\" path=\"\" n=\"\" />\n</conn_usb></connection>\n"
                        "</settings>\n</model>\n"),
              std::string::npos)
        << text;
    // USB is the only kind offered by default, so no serial wrapper is written. The record was
    // also built without a mark set, hence no regmarks element.
    EXPECT_EQ(text.find("conn_serial"), std::string::npos);
    EXPECT_EQ(text.find("<regmarks"), std::string::npos);
}

TEST(CutterSettingsXml, TheLocalServerAndUsbRealRecordsRoundTripApartFromTheUsbRecord)
{
    FakeSettings a(nullptr, "X");
    a.m_nLastConnection = kVrimLastUsbReal;
    // Port wrappers are written for offered kinds only, so the kinds are widened before writing.
    a.m_nConnectionKinds = kVrimConnUsb | kVrimConnMarkServer | kVrimConnUsbReal;
    a.m_Ports[kVrimPortSlotUsb].m_Path = "/dev/ttyUSB0";
    a.m_Ports[kVrimPortSlotMarkServer].Reset(kVrimPortLocalServer);
    a.m_Ports[kVrimPortSlotMarkServer].m_Path = "127.0.0.1";
    a.m_Ports[kVrimPortSlotUsb2].Reset(kVrimPortUsbLocation);
    a.m_Ports[kVrimPortSlotUsb2].m_nPort = 7;
    const std::string text = ModelElement(a);
    EXPECT_NE(text.find(" last=\"usb_real\""), std::string::npos) << text;
    EXPECT_NE(text.find("<conn_saga_arms_server><devport t=\"local_server\" p=\"0\" path=\"127.0.0.1\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<conn_usb_real><devport t=\"usb_r\" p=\"7\""), std::string::npos) << text;

    FakeSettings b(nullptr, "X");
    ReadModel(b, text);
    EXPECT_EQ(b.m_nLastConnection, kVrimLastUsbReal);
    EXPECT_EQ(&b.GetCurrentPort(), &b.m_Ports[kVrimPortSlotUsb2]);
    EXPECT_EQ(b.m_Ports[kVrimPortSlotUsb2].m_nPort, 7);
    EXPECT_EQ(b.m_Ports[kVrimPortSlotMarkServer].m_nType, uint32_t(kVrimPortLocalServer));
    EXPECT_STREQ(b.m_Ports[kVrimPortSlotMarkServer].m_Path.GetBuffer(), "127.0.0.1");
    // The two USB records are kept apart: port 7 went to the one by location, and the path of the
    // plain one is untouched.
    EXPECT_STREQ(b.m_Ports[kVrimPortSlotUsb].m_Path.GetBuffer(), "/dev/ttyUSB0");
}

TEST(CutterSettingsXml, ValuesRoundTripThroughTheModelElement)
{
    // The third argument gives the record a mark set; m_pMarks is used from here on.
    FakeSettings a(nullptr, "X", true);
    // The values are chosen away from the defaults, such as 508 against 1016 and 400 against 300,
    // so that a field missing from the writer or the reader is noticed.
    a.m_nUnitsPerInchX = 508;
    a.m_nLaserOffsetY = -7;
    a.m_nCutMode = 2;
    a.m_nAfterCut = 4;
    a.m_dAfterCutAdvance = 0.25;
    a.m_bMirrorV = true;
    a.m_nLastConnection = kVrimLastTcp;
    a.m_nCommandLanguage = 3;
    a.m_nCommSpeed = 0;
    a.m_nCurveResolution = 2;
    a.m_nJogFast = 400;
    a.m_nConnectionKinds = kVrimConnUsb | kVrimConnTcp | kVrimConnFile;
    a.m_Ports[kVrimPortSlotTcp].m_Path = "10.0.0.9";
    a.m_Ports[kVrimPortSlotTcp].m_nPort = 9100;
    a.m_Ports[kVrimPortSlotFile].m_Path = "out.plt";
    a.SetRegMarkType(11);
    a.m_pMarks->SetSize(12.5);
    a.m_pMarks->SetOffsetType(2);
    // The angle brackets have to be escaped in the attribute and come back as they were.
    a.m_pMarks->SetBarcodeText("J<1>");
    a.m_pMarks->SetBarcodeNumber(42);
    a.m_pMarks->SetShown(true);
    a.m_pMarks->m_dMarginLeft = 1.5;
    const std::string text = ModelElement(a);
    // Mark types and offset types are stored as short codes, not numbers: 11 is "3ta" and 2 is
    // "m". Reading must map both back.
    EXPECT_NE(text.find("<regmarks t=\"3ta\" ot=\"m\" thick=\"0.25\" size=\"12.5\""), std::string::npos) << text;
    EXPECT_NE(text.find(" bcodes=\"J&lt;1&gt;\" show=\"true\" margin_l=\"1.5\" margin_r=\"0.625\" "
                        "margin_t=\"0.625\" margin_b=\"0.625\" />\n"),
              std::string::npos)
        << text;

    FakeSettings b(nullptr, "X", true);
    ReadModel(b, text);
    EXPECT_EQ(b.m_nUnitsPerInchX, 508);
    EXPECT_EQ(b.m_nLaserOffsetY, -7);
    EXPECT_EQ(b.m_nCutMode, 2);
    EXPECT_EQ(b.m_nAfterCut, 4);
    EXPECT_EQ(b.m_dAfterCutAdvance, 0.25);
    EXPECT_TRUE(b.m_bMirrorV);
    EXPECT_EQ(b.m_nLastConnection, kVrimLastTcp);
    EXPECT_EQ(b.m_nCommandLanguage, 3);
    EXPECT_EQ(b.m_nCommSpeed, 0);
    EXPECT_EQ(b.m_nCurveResolution, 2);
    EXPECT_EQ(b.m_nJogFast, 400);
    EXPECT_STREQ(b.m_Ports[kVrimPortSlotTcp].m_Path.GetBuffer(), "10.0.0.9");
    EXPECT_EQ(b.m_Ports[kVrimPortSlotTcp].m_nPort, 9100);
    EXPECT_STREQ(b.m_Ports[kVrimPortSlotFile].m_Path.GetBuffer(), "out.plt");
    EXPECT_EQ(b.m_nRegMarkType, 11);
    EXPECT_EQ(b.m_pMarks->GetMarkType(), 11);
    EXPECT_EQ(b.m_pMarks->GetSize(), 12.5);
    EXPECT_EQ(b.m_pMarks->GetOffsetType(), 2);
    EXPECT_EQ(b.m_pMarks->GetBarcodeNumber(), 42u);
    EXPECT_TRUE(b.m_pMarks->IsShown());
    EXPECT_EQ(b.m_pMarks->GetMarginLeft(), 1.5);
    EXPECT_STREQ(b.m_pMarks->GetBarcodeText().GetBuffer(), "J<1>");
}

TEST(CutterSettingsXml, ReadingRules)
{
    FakeSettings s(nullptr, "X");
    // Numbers take C-style prefixes: 0x3f8 is 3 * 256 + 15 * 16 + 8 = 1016.
    ReadModel(s, "<model n=\"X\"><settings uid=\"0x3f8\" uix=\"0\" uiy=\"-5\" cutmode=\"Origin\" "
                 "aftercut=\"advance_rewind\" cbw=\"abc\"/></model>");
    EXPECT_EQ(s.m_nUnitsPerInchDefault, 1016);
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);  // below one unit per inch: not taken
    EXPECT_EQ(s.m_nUnitsPerInchY, 1016);
    EXPECT_EQ(s.m_nCutMode, 0);
    EXPECT_EQ(s.m_nAfterCut, 2);
    // Text that is no number reads as 0 and replaces the default of 28; unlike the resolutions,
    // this field accepts 0.
    EXPECT_EQ(s.m_nBladeCompWidth, 0);
    // One word has two meanings: "advance_rewind" reads as 2 without this flag and as 3 with it,
    // so the flag has to be set before the element is read.
    s.m_bAdvanceRewind = true;
    ReadModel(s, "<model><settings aftercut=\"advance_rewind\"/></model>");
    EXPECT_EQ(s.m_nAfterCut, 3);
    // Both settings elements are applied in turn. A leading zero means octal, so 010 is 8, and
    // 0x10 is 16. Element names are case-sensitive: "Settings" is skipped and uiy stays at 1016.
    ReadModel(s, "<model><settings uid=\"010\"/><settings uix=\"0x10\"/><Settings uiy=\"8\"/></model>");
    EXPECT_EQ(s.m_nUnitsPerInchDefault, 8);
    EXPECT_EQ(s.m_nUnitsPerInchX, 16);
    EXPECT_EQ(s.m_nUnitsPerInchY, 1016);
}

TEST(CutterSettingsXml, AirPrintAsLastConnectionPersists)
{
    FakeSettings a(nullptr, "X");
    a.m_nLastConnection = kVrimLastAirPrint;
    const std::string text = ModelElement(a);
    EXPECT_NE(text.find(" last=\"airprint\""), std::string::npos) << text;
    FakeSettings b(nullptr, "X");
    ReadModel(b, text);
    EXPECT_EQ(b.m_nLastConnection, kVrimLastAirPrint);
    // A connection value without a name is written as empty text, and the write still succeeds.
    a.m_nLastConnection = 42;
    EXPECT_NE(ModelElement(a).find(" last=\"\""), std::string::npos);
}

TEST(CutterSettingsXml, MarkTypeOfTheRecordReachesTheMarkSet)
{
    FakeSettings s(nullptr, "X", true);
    // An empty t (older files for layouts 9, 10, 12) changes nothing; p2c_regmark carries it.
    ReadModel(s, "<model><settings><regmarks t=\"\" size=\"3\" /><connection p2c_regmark=\"12\" /></settings></model>");
    EXPECT_EQ(s.m_nRegMarkType, 12);
    EXPECT_EQ(s.m_pMarks->GetMarkType(), 12);
    EXPECT_EQ(s.m_pMarks->GetSize(), 3.0);
    // The type is changed on the mark set and not through the record; the written element follows
    // the set, with 10 as "2bl".
    s.m_pMarks->SetMarkType(10);
    EXPECT_NE(ModelElement(s).find("<regmarks t=\"2bl\""), std::string::npos);
}

TEST(CutterSettingsXml, PortWrappersAreReadWhateverTheOfferedKinds)
{
    FakeSettings s(nullptr, "X");
    // The record offers USB only, yet its serial slot is filled. Of two ports in one wrapper the
    // last wins, here "/dev/b" with port 3. An unknown wrapper is skipped whole, even though the
    // tcp port inside it would be readable.
    ReadModel(s, "<model><settings><connection baud=\"19200\">"
                 "<conn_serial><devport t=\"serial\" p=\"2\" path=\"/dev/a\" n=\"A\" />"
                 "<devport t=\"serial\" p=\"3\" path=\"/dev/b\" n=\"B\" /></conn_serial>"
                 "<conn_other><devport t=\"tcp\" path=\"x\" /></conn_other>"
                 "</connection></settings></model>");
    EXPECT_STREQ(s.m_Ports[kVrimPortSlotSerial].m_Path.GetBuffer(), "/dev/b");
    EXPECT_EQ(s.m_Ports[kVrimPortSlotSerial].m_nPort, 3);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotTcp].m_Path.GetLength(), 0u);
}

TEST(CutterSettingsPrefs, KeysWithAPrefix)
{
    cuttertest::ScopedPrefs prefs("test.cutters.settingsprefs");
    FakeSettings s(nullptr, "X");
    ASSERT_TRUE(s.SavePrefs(*prefs, "abc"));
    // The fallback of 0 differs from the expected number, so a missing key fails the check.
    EXPECT_EQ(prefs->GetLongOr("abc_units_inchx", 0), 1016);
    EXPECT_EQ(prefs->GetLongOr("abc_tool_surfaceh", 0), 300);
    CDV_String text;
    ASSERT_TRUE(prefs->GetString("abc_aftercut", text));
    EXPECT_STREQ(text.GetBuffer(), "rewind");
    ASSERT_TRUE(prefs->GetString("abc_last_connection_type", text));
    EXPECT_STREQ(text.GetBuffer(), "usb");
    ASSERT_TRUE(prefs->GetString("abc_comm_speed", text));
    // Preferences spell these words out, "fast" and "normal", where the model element has "f" and
    // "n".
    EXPECT_STREQ(text.GetBuffer(), "fast");
    ASSERT_TRUE(prefs->GetString("abc_origin_curve_resolution", text));
    EXPECT_STREQ(text.GetBuffer(), "normal");
    ASSERT_TRUE(prefs->GetString("abc_cutmode", text));
    EXPECT_STREQ(text.GetBuffer(), "wysiwyg");
    EXPECT_EQ(prefs->GetDoubleOr("abc_aftercut_advance", 0.0), 1.0);
    // As with the XML wrappers, only an offered connection kind gets its port key.
    EXPECT_TRUE(prefs->HasKey("abc_last_com_port_usb"));
    EXPECT_FALSE(prefs->HasKey("abc_last_com_port_serial"));
    EXPECT_EQ(prefs->GetLongOr("abc_preview_speedv", 0), 5);

    CDV_PrefsManager& other = *prefs;
    // The first save left both keys behind, so they are deleted to show whether the second save
    // writes them.
    other.DeleteKey("abc_last_connection_type");
    other.DeleteKey("abc_cutmode");
    // AirPrint has a word in the model element but none in the preferences, and cut mode 9 has
    // none either. The save leaves such keys out, and the load below succeeds without them.
    s.m_nLastConnection = kVrimLastAirPrint;
    s.m_nCutMode = 9;
    s.SavePrefs(other, "abc");
    EXPECT_FALSE(other.HasKey("abc_last_connection_type"));
    EXPECT_FALSE(other.HasKey("abc_cutmode"));
    EXPECT_TRUE(s.LoadPrefs(other, "abc"));
}

TEST(CutterSettingsPrefs, LongPrefixesAreCut)
{
    cuttertest::ScopedPrefs prefs("test.cutters.settingsprefs.long");
    FakeSettings s(nullptr, "X");
    // With 125 characters taken, two are left: the key becomes the prefix plus "_u", 127 in all.
    // Longer keys are cut, not refused, so names that share a first letter fall together under
    // such a prefix.
    const std::string prefix(125, 'p');
    s.SavePrefs(*prefs, prefix.c_str());
    EXPECT_TRUE(prefs->HasKey((prefix + "_u").c_str()));
}

TEST(CutterSettingsSnapshot, RestoreBringsBackWhatTheModelElementCarries)
{
    FakeSettings s(nullptr, "X", true);
    s.m_nCutMode = 1;
    s.m_pMarks->SetSize(7.0);
    EXPECT_TRUE(s.SaveState());
    EXPECT_TRUE(s.SaveState());  // replaces the first: one snapshot
    EXPECT_TRUE(s.HasSaveState());
    // The changes touch a settings attribute, a port and the mark set, which are written as
    // different elements, so each part is seen to come back.
    s.m_nCutMode = 2;
    s.m_nUnitsPerInchX = 100;
    s.m_Ports[kVrimPortSlotUsb].m_Path = "/dev/changed";
    s.m_pMarks->SetSize(1.0);
    s.RestoreState();
    // Restoring uses up the snapshot; a second restore would need a new save.
    EXPECT_FALSE(s.HasSaveState());
    EXPECT_EQ(s.m_nCutMode, 1);
    EXPECT_EQ(s.m_nUnitsPerInchX, 1016);
    EXPECT_EQ(s.m_Ports[kVrimPortSlotUsb].m_Path.GetLength(), 0u);
    EXPECT_EQ(s.m_pMarks->GetSize(), 7.0);

    s.SaveState();
    // Discarding drops the snapshot and leaves the record's current values alone.
    s.DiscardState();
    s.m_nCutMode = 2;
    s.RestoreState();  // nothing to restore
    EXPECT_EQ(s.m_nCutMode, 2);
}

}  // namespace cutter_settings_test
