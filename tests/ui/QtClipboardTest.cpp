// The Qt clipboard backend under the program's clipboard class.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtCore/QBuffer>
#include <QtCore/QMimeData>

#include <string>
#include <vector>

#include "foundation/CDV_Clipboard.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "ui/native/CDVNS_Clipboard.h"

namespace qt_clipboard_test {

namespace {

// Runs the program's clipboard class over the Qt backend and checks both ends: what a put leaves
// in QGuiApplication::clipboard(), and what the class reports when a test places content there
// directly. The fixture registers the one own type the tests use and clears the system clipboard
// before and after each test, because the whole process shares it. Tests on own types also set the
// backend's ownership query, whose answer decides whether an application format counts as the
// program's own. Two helpers make encoded image bytes and read a pasted image back as one pixel
// colour, so the colour tells which source was used.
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

  // Declared before m_clipboard, whose constructor takes its address. Members are built in this
  // order and destroyed in reverse, so the backend exists for the clipboard's whole life.
  CDVNS_QtClipboard m_backend;
  CDV_Clipboard m_clipboard;
};

TEST_F(QtClipboardTest, TextReachesTheSystemClipboardAndComesBack)
{
  // The last letter is two bytes in UTF-8, so these five bytes must arrive as four characters;
  // taken as Latin-1 they would arrive as five.
  ASSERT_TRUE(m_clipboard.PutText("caf\xC3\xA9"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xC3\xA9"));
  // Set directly in Qt, so the kind and text read below can only come from the system clipboard
  // and not from anything kept by PutText.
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
  // The sides differ, so an image with width and height swapped would fail the size check.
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
  // rfind with position 0 tests only the start of the name: 0 means it begins with "cb", and any
  // other name gives npos.
  EXPECT_EQ(path.GetFileName().rfind("cb", 0), 0u);
  // The image file stays on disk after GetImageAsFile, so the caller deletes it once it has been
  // read.
  path.DeleteFile();
}

TEST_F(QtClipboardTest, OwnTypesTravelAsApplicationFormats)
{
  m_backend.SetOwnershipQuery([] { return true; });  // the offscreen clipboard never says so itself
  const uint8_t bytes[] = {1, 2, 3};
  // With false as the last argument the bytes go out as a system clipboard format.
  // SenderOnlyItemsStayInTheProcess passes true, and then no format appears there.
  ASSERT_TRUE(m_clipboard.PutData(kVrm4, bytes, sizeof(bytes), false));
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  // The format name is "application/x-" followed by the name given to RegisterType.
  EXPECT_EQ(mime->data(QStringLiteral("application/x-com.vandrel.vrim.obj")),
            QByteArray("\x01\x02\x03", 3));
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindOwn);
  std::vector<uint8_t> back;
  ASSERT_TRUE(m_clipboard.GetData(kVrm4, back));
  EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + 3));
}

TEST_F(QtClipboardTest, SenderOnlyItemsStayInTheProcess)
{
  // Older text is put in first, so the empty format list below shows that storing a sender-only
  // item also clears what the system clipboard held.
  QGuiApplication::clipboard()->setText(QStringLiteral("old"));
  const uint8_t marker[8] = {0xD2, 0x04, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(m_clipboard.PutData(kVrm4, marker, sizeof(marker), true));
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  // Qt may answer with no object or with one that has no formats; both mean empty.
  EXPECT_TRUE(mime == nullptr || mime->formats().isEmpty());
  EXPECT_TRUE(m_backend.HoldsProcessOnlyItem());
  // No ownership query is set in this test, so the own kind comes from the item held in the
  // process.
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

TEST_F(QtClipboardTest, AnOwnTypeOfferedByAnotherProgramIsIgnored)
{
  auto* mime = new QMimeData;
  // The length is given because the data contains zero bytes; read as a C string it would end
  // after two bytes instead of eight.
  mime->setData(QStringLiteral("application/x-com.vandrel.vrim.obj"), QByteArray("\xD2\x04\0\0\0\0\0\0", 8));
  // The clipboard takes ownership of the QMimeData, so the test must not delete it.
  QGuiApplication::clipboard()->setMimeData(mime);
  m_backend.SetOwnershipQuery([] { return false; });
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindNone);
  std::vector<uint8_t> back;
  EXPECT_FALSE(m_clipboard.GetData(kVrm4, back));
  // Only the query changes here, not the data. The same eight bytes go from refused to readable,
  // so the answer must be asked for again and not remembered.
  m_backend.SetOwnershipQuery([] { return true; });
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindOwn);
  EXPECT_TRUE(m_clipboard.GetData(kVrm4, back));
  EXPECT_EQ(back.size(), 8u);
}

// Saves a 4 by 3 image of one colour into a byte array in the named format. EXPECT_TRUE is used
// because an ASSERT cannot return from a function with a result; if saving fails, the test is
// marked failed and the array is still returned.
QByteArray Encoded(const QColor& color, const char* format)
{
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes;
}

// Gives an invalid QColor when there is no image file or it does not decode as PNG, so comparing
// with a real colour fails. The pixels are in memory once the QImage is built, which is why the
// file can be deleted before the pixel is read.
QColor PastedColor(CDV_Clipboard& clipboard)
{
  CDV_Path path;
  if (!clipboard.GetImageAsFile(path))
    return QColor();
  QImage back(QString::fromStdString(path.GetPathString()), "PNG");
  path.DeleteFile();
  return back.isNull() ? QColor() : back.pixelColor(1, 1);
}

TEST_F(QtClipboardTest, ImagesAreReadFromPngFirstThenFromTiff)
{
  auto* tiffOnly = new QMimeData;
  // The pasted file is read strictly as PNG, so getting this colour back shows that the TIFF was
  // converted and not just copied.
  tiffOnly->setData(QStringLiteral("image/tiff"), Encoded(QColor(200, 10, 10), "TIFF"));
  QGuiApplication::clipboard()->setMimeData(tiffOnly);
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindImage);
  EXPECT_EQ(PastedColor(m_clipboard), QColor(200, 10, 10));

  auto* both = new QMimeData;
  // The TIFF is red and added first, the PNG blue and added second. Blue coming back shows that
  // the preference for PNG does not depend on the order in which formats were added.
  both->setData(QStringLiteral("image/tiff"), Encoded(QColor(200, 10, 10), "TIFF"));
  both->setData(QStringLiteral("image/png"), Encoded(QColor(10, 10, 200), "PNG"));
  QGuiApplication::clipboard()->setMimeData(both);
  EXPECT_EQ(PastedColor(m_clipboard), QColor(10, 10, 200));
  std::vector<std::string> formats;
  ASSERT_TRUE(m_backend.GetFormats(formats));
  // Only PNG is listed although a TIFF is offered too.
  EXPECT_EQ(formats, (std::vector<std::string>{kDV_ClipboardFormatPng}));

  // A TIFF that does not decode gives no image file.
  auto* broken = new QMimeData;
  // The first four bytes are a valid TIFF signature with nothing usable after it. The length 11
  // counts the embedded zero.
  broken->setData(QStringLiteral("image/tiff"), QByteArray("II*\0garbage", 11));
  QGuiApplication::clipboard()->setMimeData(broken);
  CDV_Path path;
  EXPECT_FALSE(m_clipboard.GetImageAsFile(path));
}

TEST_F(QtClipboardTest, AnImageBeforeTextIsAnImage)
{
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("image/png"), Encoded(QColor(1, 2, 3), "PNG"));
  mime->setData(QStringLiteral("text/plain"), QByteArray("words"));
  QGuiApplication::clipboard()->setMimeData(mime);
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowAll), kDV_ClipboardKindImage);
  // Leaving images out of the mask makes the class pass over the PNG and find the text behind it.
  EXPECT_EQ(m_clipboard.GetAvailableKind(kDV_ClipboardAllowText | kDV_ClipboardAllowOwn), kDV_ClipboardKindText);
}

TEST_F(QtClipboardTest, TheWindowLayerInstallsIt)
{
  // The addresses are compared as the base type, since a base part may lie at another address than
  // the whole object. The test asks for the same object, not just one of the same class.
  EXPECT_EQ(&GetClipboardBackend(), static_cast<CDV_ClipboardBackend*>(&GetQtClipboard()));
}

}  // namespace

}  // namespace qt_clipboard_test
