// The Qt clipboard backend under the program's clipboard class.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtCore/QMimeData>

#include <string>
#include <vector>

#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "ui/native/CDVNS_Clipboard.h"

namespace {

constexpr uint32_t kVrm4 = 0x56726D34;  // "Vrm4"

class QtClipboardTest : public ::testing::Test
{
protected:
  QtClipboardTest() : m_clipboard(&m_backend)
  {
    m_clipboard.RegisterType(kVrm4, "com.vandrel.vrim.obj");
    QGuiApplication::clipboard()->clear();
  }
  ~QtClipboardTest() override { QGuiApplication::clipboard()->clear(); }

  CDVNS_QtClipboard m_backend;
  CDV_Clipboard m_clipboard;
};

TEST_F(QtClipboardTest, TextReachesTheSystemClipboardAndComesBack)
{
  ASSERT_TRUE(m_clipboard.PutText("caf\xC3\xA9"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xC3\xA9"));
  QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindText);
  CDV_String text;
  ASSERT_TRUE(m_clipboard.GetText(text));
  EXPECT_STREQ(text.GetBuffer(), "from elsewhere");
  std::vector<std::string> formats;
  ASSERT_TRUE(m_backend.GetFormats(formats));
  EXPECT_EQ(formats, (std::vector<std::string>{kDV_ClipboardFormatText}));
}

TEST_F(QtClipboardTest, ImagesAreTakenAsPng)
{
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 30));
  QGuiApplication::clipboard()->setImage(image);
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowImage), kDV_ClipboardKindImage);
  CDV_Path path;
  ASSERT_TRUE(m_clipboard.GetImageAsFile(path));
  QImage back(QString::fromStdString(path.GetPathString()), "PNG");
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), image.size());
  EXPECT_EQ(back.pixelColor(3, 2), QColor(10, 200, 30));
  EXPECT_EQ(path.GetFileName().rfind("cb", 0), 0u);
  path.DeleteFile();
}

TEST_F(QtClipboardTest, OwnTypesTravelAsApplicationFormats)
{
  const uint8_t bytes[] = {1, 2, 3};
  ASSERT_TRUE(m_clipboard.PutData(kVrm4, bytes, sizeof(bytes), false));
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->data(QStringLiteral("application/x-com.vandrel.vrim.obj")),
            QByteArray("\x01\x02\x03", 3));
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindOwn);
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_clipboard.GetData(kVrm4, back));
  EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + 3));
}

TEST_F(QtClipboardTest, SenderOnlyItemsStayInTheProcess)
{
  QGuiApplication::clipboard()->setText(QStringLiteral("old"));
  const uint8_t marker[8] = {0xD2, 0x04, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(m_clipboard.PutData(kVrm4, marker, sizeof(marker), true));
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(mime == nullptr || mime->formats().isEmpty());
  EXPECT_TRUE(m_backend.HoldsProcessOnlyItem());
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindOwn);
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_clipboard.GetData(kVrm4, back));
  EXPECT_EQ(back.size(), 8u);

  // Something copied afterwards replaces the in-process item.
  QGuiApplication::clipboard()->setText(QStringLiteral("newer"));
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindText);
  EXPECT_FALSE(m_clipboard.GetData(kVrm4, back));
  EXPECT_FALSE(m_backend.HoldsProcessOnlyItem());
}

TEST_F(QtClipboardTest, TheWindowLayerInstallsIt)
{
  EXPECT_EQ(&GetClipboardBackend(), static_cast<CDV_ClipboardBackend*>(&GetQtClipboard()));
}

}  // namespace
