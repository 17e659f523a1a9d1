#include <gtest/gtest.h>

#include "CutterTestSupport.h"
#include "transport/CDV_VrimDevicePort.h"
#include "foundation/CDV_PrefsManager.h"

namespace device_port_test {

using cuttertest::ParsedXml;
using cuttertest::WriteToString;

namespace {

CDV_VrimDevicePort MakePort(uint32_t type, int64_t port, const char* path, const char* name)
{
    CDV_VrimDevicePort record(type);
    record.m_nPort = port;
    record.m_Path = path;
    record.m_Name = name;
    return record;
}

std::string WritePort(const CDV_VrimDevicePort& record)
{
    return WriteToString([&](CDV_XmlWriter& writer) { record.WriteXml(writer); });
}

// Reads the devport element of `text` into `record`.
void ReadPort(const std::string& text, CDV_VrimDevicePort& record)
{
    ParsedXml xml("<xml>" + text + "</xml>");
    ASSERT_TRUE(xml.Ok());
    ASSERT_TRUE(record.ReadXml(xml.First("devport")));
}

}  // namespace

TEST(DevicePort, WritesOneDevportLine)
{
    EXPECT_EQ(WritePort(MakePort(kVrimPortSerial, 3, "/dev/ttyUSB0", "Cut & \"Go\"")),
              "<devport t=\"serial\" p=\"3\" path=\"/dev/ttyUSB0\" n=\"Cut &amp; &quot;Go&quot;\" />\n");
}

TEST(DevicePort, NonAsciiTextsBecomeCharacterReferences)
{
    const std::string text = WritePort(MakePort(kVrimPortUsb, 0, "", "Caf\xC3\xA9"));
    EXPECT_EQ(text, "<devport t=\"usb\" p=\"0\" path=\"\" n=\"Caf&#xe9;\" />\n");
    CDV_VrimDevicePort back;
    ReadPort(text, back);
    EXPECT_STREQ(back.m_Name.GetBuffer(), "Caf\xC3\xA9");
}

TEST(DevicePort, TypeWordsRoundTrip)
{
    struct Case { uint32_t type; const char* word; uint32_t readBack; };
    const Case cases[] = {
        {0, "usb", 0},        {1, "serial", 1},   {2, "bluetooth", 2}, {3, "parallel", 3},
        {4, "printer", 4},    {5, "localnet", 5}, {6, "airprint", 6},  {7, "tcp", 7},
        {8, "bluetoothle", 8}, {9, "file", 9},    {10, "local_server", 10}, {11, "usb_r", 11},
        {12, "usb", 0},
    };
    for (const Case& c : cases) {
        const std::string text = WritePort(MakePort(c.type, 9100, "10.0.0.2", "Plotter"));
        EXPECT_NE(text.find(std::string("t=\"") + c.word + "\""), std::string::npos) << c.type;
        CDV_VrimDevicePort back(kVrimPortSerial);
        ReadPort(text, back);
        EXPECT_EQ(back.m_nType, c.readBack) << c.type;
        EXPECT_EQ(back.m_nPort, 9100);
        EXPECT_STREQ(back.m_Path.GetBuffer(), "10.0.0.2");
        EXPECT_STREQ(back.m_Name.GetBuffer(), "Plotter");
    }
}

TEST(DevicePort, ReadingKeepsWhatIsMissingOrUnknown)
{
    CDV_VrimDevicePort record = MakePort(kVrimPortPrinter, 999, "Queue", "Office");
    ReadPort("<devport t=\"USB\" p=\"0x10\" />", record);
    EXPECT_EQ(record.m_nType, kVrimPortPrinter);
    EXPECT_EQ(record.m_nPort, 16);
    EXPECT_STREQ(record.m_Path.GetBuffer(), "Queue");
    EXPECT_STREQ(record.m_Name.GetBuffer(), "Office");
}

TEST(DevicePort, ResetKeepsTypeOnlyWhenAsked)
{
    CDV_VrimDevicePort record = MakePort(kVrimPortTcp, 9100, "host", "name");
    record.m_nVendorId = 5;
    record.Reset(kVrimPortKeepType);
    EXPECT_EQ(record.m_nType, kVrimPortTcp);
    EXPECT_EQ(record.m_nPort, 0);
    EXPECT_EQ(record.m_nVendorId, 0);
    EXPECT_EQ(record.m_Path.GetLength(), 0u);
    record.Reset(kVrimPortSerial);
    EXPECT_EQ(record.m_nType, kVrimPortSerial);

    CDV_VrimDevicePort copy;
    copy.CopyFrom(MakePort(kVrimPortBluetooth, 2, "p", "n"));
    EXPECT_EQ(copy.m_nType, kVrimPortBluetooth);
    EXPECT_STREQ(copy.m_Name.GetBuffer(), "n");
}

TEST(DevicePort, DisplayTextAndCompleteness)
{
    CDV_VrimDevicePort located(kVrimPortUsbLocation);
    located.m_nLocationId = 20;
    located.m_nAddress = 5;
    EXPECT_EQ(located.GetDisplayText(), "USB_(5_20)");
    EXPECT_TRUE(located.IsComplete());
    EXPECT_EQ(MakePort(kVrimPortUsb, 0, "/dev/a", "Cutter").GetDisplayText(), "/dev/a (Cutter)");
    EXPECT_EQ(MakePort(kVrimPortPrinter, 0, "/dev/a", "Cutter").GetDisplayText(), "Cutter");
    EXPECT_TRUE(MakePort(kVrimPortBluetooth, 0, "", "Cutter").IsComplete());
    EXPECT_FALSE(MakePort(kVrimPortBluetoothLE, 0, "", "Cutter").IsComplete());
    char small[4];
    MakePort(kVrimPortUsb, 0, "/dev/long", "").GetDisplayText(small, sizeof small);
    EXPECT_STREQ(small, "/de");
}

TEST(DevicePort, PrefsKeysUseThePreferenceWord)
{
    cuttertest::ScopedPrefs store("test.cutters.deviceport");
    CDV_PrefsManager& prefs = *store;
    ASSERT_TRUE(MakePort(kVrimPortTcp, 9100, "10.0.0.2", "Net").SavePrefs(prefs, "abc"));
    int64_t port = 0;
    CDV_String path, name;
    EXPECT_TRUE(prefs.GetLong("abc_last_com_port_usb", port));
    EXPECT_EQ(port, 9100);
    EXPECT_TRUE(prefs.GetString("abc_last_bsd_path_usb", path));
    EXPECT_STREQ(path.GetBuffer(), "10.0.0.2");
    EXPECT_TRUE(prefs.GetString("abc_last_name_usb", name));
    EXPECT_STREQ(name.GetBuffer(), "Net");
    ASSERT_TRUE(MakePort(kVrimPortSerial, 1, "/dev/x", "").WritePrefs(prefs, "abc"));
    EXPECT_TRUE(prefs.HasKey("abc_last_bsd_path_serial"));
}

TEST(DevicePortList, DuplicatesAreDroppedAndEmptyRecordsNeverMatch)
{
    CDV_VrimDevicePortList list;
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_TRUE(list.Add(new CDV_VrimDevicePort(MakePort(kVrimPortSerial, 1, "/dev/a", "One"))));
    EXPECT_TRUE(list.Add(new CDV_VrimDevicePort(MakePort(kVrimPortSerial, 2, "/dev/a", "Two"))));
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_TRUE(list.Add(new CDV_VrimDevicePort(kVrimPortSerial)));
    EXPECT_TRUE(list.Add(new CDV_VrimDevicePort(kVrimPortSerial)));
    EXPECT_EQ(list.GetCount(), 3u);
    int64_t position = 0;
    CDV_VrimDevicePort probe = MakePort(kVrimPortSerial, 0, "/dev/a", "");
    EXPECT_EQ(list.Find(&probe, &position), list.GetItem(0));
    EXPECT_EQ(position, 1);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(UsbIdList, AddUsbIdRecordKeepsOnePairAndFiltersMatch)
{
    CDV_VrimUsbIdList ids;
    EXPECT_FALSE(AddUsbIdRecord(nullptr, 1, 2));
    EXPECT_TRUE(AddUsbIdRecord(&ids, 0x0403, 0x6001));
    EXPECT_TRUE(AddUsbIdRecord(&ids, 0x0403, 0x6001));
    EXPECT_TRUE(AddUsbIdRecord(&ids, 0x0483, 0x5448));
    ASSERT_EQ(ids.GetCount(), 2u);
    EXPECT_EQ(ids.GetItem(1)->m_nVendorId, 0x0483);
    EXPECT_EQ(ids.GetItem(2), nullptr);

    CDV_VrimUsbIdList any;
    any.Append(0x0403, 0);
    EXPECT_TRUE(any.MatchesId(0x0403, 0x1234));
    EXPECT_FALSE(any.MatchesId(0x0404, 0x1234));
    EXPECT_TRUE(ids.MatchesId(0x0403, 0x6001));
    EXPECT_FALSE(ids.MatchesId(0x0403, 0x6002));
}

}  // namespace device_port_test
