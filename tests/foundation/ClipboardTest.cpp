#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_TempFolder.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace clipboard_test {

namespace {

constexpr uint32_t kVrm4 = 0x56726D34;  // "Vrm4"

// A clipboard of several items, each with its representations in order.
class FakeClipboardBackend : public CDV_ClipboardBackend
{
public:
  bool GetFormats(std::vector<std::string>& formats) override
  {
    if (m_bUnreadable)
      return false;
    formats.clear();
    for (const auto& item : m_items)
      for (const CDV_ClipboardData& data : item)
        formats.push_back(data.format);
    return true;
  }
  bool GetData(const std::string& format, std::vector<uint8_t>& bytes) override
  {
    if (m_bUnreadable)
      return false;
    for (const auto& item : m_items)
      for (const CDV_ClipboardData& data : item)
        if (data.format == format)
        {
          bytes = data.bytes;
          return true;
        }
    return false;
  }
  bool PutItem(const std::vector<CDV_ClipboardData>& representations, bool processOnly) override
  {
    m_items = {representations};
    m_bProcessOnly = processOnly;
    return true;
  }
  bool Clear() override
  {
    m_items.clear();
    return true;
  }

  static CDV_ClipboardData Data(const std::string& format, const std::string& bytes)
  {
    return CDV_ClipboardData{format, std::vector<uint8_t>(bytes.begin(), bytes.end())};
  }

  std::vector<std::vector<CDV_ClipboardData>> m_items;
  bool m_bProcessOnly = false;
  bool m_bUnreadable = false;
};

class ClipboardTest : public ::testing::Test
{
protected:
  ClipboardTest() : m_cache("XDG_CACHE_HOME", m_dir.File("cache")), m_clipboard(&m_backend)
  {
    m_clipboard.RegisterType(kVrm4, "com.vandrel.vrim.obj");
  }

  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_cache;
  FakeClipboardBackend m_backend;
  CDV_Clipboard m_clipboard;
};

TEST_F(ClipboardTest, AvailableKindFollowsItemsAndTheMask)
{
  m_backend.m_items = {{FakeClipboardBackend::Data("image/png", "PNG")},
                       {FakeClipboardBackend::Data("text/plain;charset=utf-8", "hi")}};
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowText), kDV_ClipboardKindText);
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindImage);
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowOwn), kDV_ClipboardKindNone);

  m_backend.m_items = {{FakeClipboardBackend::Data("application/x-com.vandrel.vrim.obj", "x"),
                        FakeClipboardBackend::Data("text/plain", "t")}};
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindOwn);
  m_backend.m_items = {{FakeClipboardBackend::Data("application/x-other", "x")}};
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindNone);

  m_backend.m_bUnreadable = true;
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindNone);
}

TEST_F(ClipboardTest, OwnDataTravelsUnderItsFormatAndStaysInProcessWhenAsked)
{
  const uint8_t marker[8] = {0xD2, 0x04, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(m_clipboard.PutData(kVrm4, marker, sizeof(marker), true));
  ASSERT_EQ(m_backend.m_items.size(), 1u);
  EXPECT_EQ(m_backend.m_items[0][0].format, "application/x-com.vandrel.vrim.obj");
  EXPECT_TRUE(m_backend.m_bProcessOnly);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(m_clipboard.GetData(kVrm4, bytes));
  EXPECT_EQ(bytes, std::vector<uint8_t>(marker, marker + 8));
  EXPECT_FALSE(m_clipboard.PutData(0x41424344, marker, 8, false));
  EXPECT_FALSE(m_clipboard.RegisterType(1, "bad type"));
  EXPECT_FALSE(m_clipboard.RegisterType(1, ""));
}

TEST_F(ClipboardTest, TextBothWays)
{
  ASSERT_TRUE(m_clipboard.PutText("caf\xC3\xA9"));
  EXPECT_FALSE(m_backend.m_bProcessOnly);
  EXPECT_EQ(m_backend.m_items[0][0].format, kDV_ClipboardFormatText);
  CDV_String text;
  ASSERT_TRUE(m_clipboard.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "caf\xC3\xA9");
  m_backend.m_items = {{FakeClipboardBackend::Data("text/plain", "bad\xFF")}};
  ASSERT_TRUE(m_clipboard.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "bad\xEF\xBF\xBD");
  m_clipboard.Clear();
  EXPECT_FALSE(m_clipboard.GetText(text));
}

TEST_F(ClipboardTest, TempPngNamesAreNewFilesInThePrivateFolder)
{
  std::string folder;
  ASSERT_TRUE(GetProgramTempFolder(folder));
  CDV_Path first, second;
  ASSERT_TRUE(CDV_Clipboard::MakeTempPngPath(first));
  ASSERT_TRUE(CDV_Clipboard::MakeTempPngPath(second));
  EXPECT_EQ(first.GetPathString(), folder + "/cb0.png");
  EXPECT_EQ(second.GetPathString(), folder + "/cb1.png");
  EXPECT_TRUE(IsInsidePrivateTempRoot(first.GetPathString()));
  struct stat st;
  ASSERT_EQ(lstat(second.GetPathString().c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));

  // A name that is taken (here by a link) is passed over, never written through.
  ASSERT_EQ(symlink(m_dir.File("elsewhere").c_str(), (folder + "/cb2.png").c_str()), 0);
  CDV_Path third;
  ASSERT_TRUE(CDV_Clipboard::MakeTempPngPath(third));
  EXPECT_EQ(third.GetPathString(), folder + "/cb3.png");
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("elsewhere")));
}

TEST_F(ClipboardTest, ImageIsWrittenAsAPngFile)
{
  m_backend.m_items = {{FakeClipboardBackend::Data("image/png", "\x89PNG data")}};
  CDV_Path path;
  ASSERT_TRUE(m_clipboard.GetImageAsFile(path));
  EXPECT_EQ(vrimtest::ReadBytes(path.GetPathString()), "\x89PNG data");
  m_backend.m_items.clear();
  CDV_Path none;
  EXPECT_FALSE(m_clipboard.GetImageAsFile(none));
  EXPECT_TRUE(none.IsEmpty());
}

TEST_F(ClipboardTest, ListeningWindow)
{
  int window = 0;
  EXPECT_FALSE(m_clipboard.IsListening());
  m_clipboard.StartListening(&window);
  EXPECT_TRUE(m_clipboard.IsListening());
  EXPECT_EQ(m_clipboard.GetListener(), &window);
  m_clipboard.StopListening();
  EXPECT_FALSE(m_clipboard.IsListening());
}

TEST(ClipboardDefault, UsesTheInstalledBackend)
{
  CDV_HeadlessClipboard headless;
  SetClipboardBackend(&headless);
  CDV_Clipboard clipboard;
  ASSERT_TRUE(clipboard.PutText("x"));
  EXPECT_EQ(clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindText);
  SetClipboardBackend(nullptr);
}

}  // namespace

}  // namespace clipboard_test
