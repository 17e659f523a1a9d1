// The splash, about, transparent splash and web advert windows: the version line's place in the
// picture, the fallbacks of a missing picture, the message label and the advert's address.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "app/internal/CDV_XAppSplashScreen.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Resources.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"
#include "ui/native/CDVNS_Controllers.h"

namespace product_picture_test {

namespace {

// A white picture of the size written as PNG.
std::string WriteWhitePicture(vrimtest::TempDir& folder, const std::string& name, int width, int height)
{
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0xFF);
  CDV_ImagePng png;
  EXPECT_TRUE(png.Create32(width, height, 32, pixels.data()));
  const std::string path = folder.File(name);
  EXPECT_TRUE(png.SaveFile(CDV_Path(path)));
  return path;
}

bool IsDark(const QImage& image, int x, int y)
{
  return qGray(image.pixel(x, y)) < 128;
}

// The number of dark pixels in the rows [top, bottom] and the columns [left, right].
int DarkCount(const QImage& image, int left, int top, int right, int bottom)
{
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      count += IsDark(image, x, y) ? 1 : 0;
  return count;
}

QWidget* View(CDV_Dialog& dialog, int64_t tag)
{
  CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
  return controller ? controller->GetNativeControl(tag) : nullptr;
}

void SavePicture(QWidget* window, const char* name)
{
  ASSERT_NE(window, nullptr);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(window->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/" + name)));
}

class ProductPictureTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_savedFallback = GetProductPictureFallback();
    // The web view's engine cannot start its sandbox for the superuser that runs the tests in
    // containers.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  }
  void TearDown() override
  {
    SetProductPictureFallback(m_savedFallback);
    SetOnlineServerAddress(EDV_OnlineServer::Advert, "");
    uitest::Flush();
  }
  std::string m_savedFallback;
  vrimtest::TempDir m_folder;
};

TEST_F(ProductPictureTest, VersionLineSitsTwentyPixelsAboveThePictureBottom)
{
  SetProductPictureFallback(WriteWhitePicture(m_folder, "white.png", 300, 120));
  CDV_DrawContext canvas;
  ASSERT_TRUE(PaintProductPicture(canvas, "not-in-the-resources.png", 6, 1, 10, 20, 0, nullptr));
  const QImage picture = PictureOfCanvas(canvas);
  ASSERT_EQ(picture.size(), QSize(300, 120));
  const int baseline = 120 - 20;
  // The letters of "Version 6.001" stand on the baseline: ink in the seven rows above it, none
  // below it, and none left of x 10.
  EXPECT_GT(DarkCount(picture, 10, baseline - 7, 120, baseline - 1), 40);
  EXPECT_EQ(DarkCount(picture, 0, baseline + 1, 299, 119), 0);
  EXPECT_EQ(DarkCount(picture, 0, 0, 8, 119), 0);
  // The two lines above it, 14 and 28 pixels higher.
  EXPECT_GT(DarkCount(picture, 10, baseline - 14 - 7, 200, baseline - 14 - 1), 20);
  EXPECT_GT(DarkCount(picture, 10, baseline - 28 - 7, 200, baseline - 28 - 1), 20);

  // The same words with another version are drawn differently (the number is part of the line).
  CDV_DrawContext other;
  ASSERT_TRUE(PaintProductPicture(other, "", 7, 2, 10, 20, 0, nullptr));
  EXPECT_NE(PictureOfCanvas(other).copy(0, baseline - 8, 120, 9), picture.copy(0, baseline - 8, 120, 9));
}

TEST_F(ProductPictureTest, SplashShowsThePictureAndMessagesAndAMissingOneGivesTheBlankCanvas)
{
  struct Case
  {
    std::string fallback;
    int64_t messageX, messageY;
    bool decoded;
    QSize canvas;
    QPoint label;  // where the message label ends up
  };
  const std::string white = WriteWhitePicture(m_folder, "white.png", 400, 300);
  const std::vector<Case> cases = {
      {white, 10, 200, true, QSize(400, 300), QPoint(10, 200)},
      {white, 0, 200, true, QSize(400, 300), QPoint(10, 176)},  // x 0: the layout's place
      {white, 10, 0, true, QSize(400, 300), QPoint(10, 176)},
      {"", 10, 200, false, QSize(300, 200), QPoint(10, 200)},  // no picture at all
  };
  for (const Case& c : cases)
  {
    SetProductPictureFallback(c.fallback);
    CDV_XAppSplashScreenSettings settings;
    settings.m_nVersionMajor = 6;
    settings.m_nVersionMinor = 1;
    settings.m_nMessageX = c.messageX;
    settings.m_nMessageY = c.messageY;
    settings.m_sImageName = "missing-picture.png";
    settings.m_bKeepImage = c.messageX == 10 && c.messageY == 200;
    {
      CDV_XAppSplashScreen splash(settings);
      EXPECT_EQ(GetSplashScreen(), &splash);
      ASSERT_TRUE(splash.CreateFromNib(GetAppInstance(), kVrimSplashController, nullptr, 0));
      EXPECT_EQ(PictureOfCanvas(splash.GetCanvas()).size(), c.canvas) << c.fallback;
      QWidget* label = View(splash, kVrimTagSplashMessage);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->pos(), c.label) << c.messageX << " " << c.messageY;
      SetSplashMessageId(1075);
      std::string expected;
      LookupLocalizedString(1075, expected);
      EXPECT_EQ(qobject_cast<QLabel*>(label)->text().toStdString(), expected);
      EXPECT_FALSE(splash.OnClose());
      // The decoded picture is kept when asked for.
      EXPECT_EQ(splash.GetKeptImage() != nullptr, c.decoded && settings.m_bKeepImage);
      if (splash.GetKeptImage())
        EXPECT_EQ(splash.GetKeptImage()->m_nWidth, 400);
      if (c.decoded && c.messageX == 10 && c.messageY == 200)
      {
        EXPECT_EQ(splash.GetMessageBand().top, 180);
        EXPECT_EQ(splash.GetMessageBand().right, 400);
        EXPECT_EQ(splash.GetMessageBand().bottom, 220);
      }
    }
    EXPECT_EQ(GetSplashScreen(), nullptr);
    SetSplashMessage("after");  // nothing to show it: nothing happens
  }
}

TEST_F(ProductPictureTest, LaunchSplashShowsTheProductPicture)
{
  CDV_XAppSplashScreen* splash = ShowLaunchSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(GetSplashScreen(), splash);
  QWidget* window = splash->GetNativeControllerOf()->GetRootView();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  const QImage picture = PictureOfCanvas(splash->GetCanvas());
  EXPECT_EQ(picture.size(), QSize(400, 300));
  SetSplashMessageId(1075);
  SavePicture(window, "splash.png");
  RemoveLaunchSplash();
  EXPECT_EQ(GetSplashScreen(), nullptr);
}

TEST_F(ProductPictureTest, AboutScalesANarrowPictureToTheWindowAndClosesWithOk)
{
  SetProductPictureFallback(WriteWhitePicture(m_folder, "narrow.png", 200, 100));
  CDV_XAppAboutBoxSettings settings = MakeAboutSettings();
  EXPECT_EQ(settings.m_nResourceId, 129);
  EXPECT_EQ(settings.m_nVersionBottom, 20);
  EXPECT_EQ(settings.m_sImageName, kVrimProductPicture);
  settings.m_sImageName = "missing-picture.png";
  CDV_XAppAboutBox about(settings);
  const int64_t code = uitest::RunDoModal(about, kVrimAboutController, [&] {
    // The picture view is 400 wide: the picture doubles, keeping its proportions.
    EXPECT_EQ(PictureOfCanvas(about.GetCanvas()).size(), QSize(400, 200));
    auto* view = qobject_cast<QLabel*>(View(about, kVrimTagPictureView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pixmap().size(), QSize(400, 200));
    std::string title;
    LookupLocalizedString(11159, title);
    EXPECT_EQ(uitest::ModalWindow()->windowTitle().toStdString(), title);
    // A click on the picture closes the window.
    EXPECT_TRUE(uitest::ClickOn(view));
  });
  EXPECT_EQ(code, kDV_EndOK);

  // The product picture of the resources, as the menu shows it.
  SetProductPictureFallback(m_savedFallback);
  CDV_XAppAboutBox product(MakeAboutSettings());
  EXPECT_EQ(uitest::RunDoModal(product, kVrimAboutController, [&] {
              SavePicture(uitest::ModalWindow(), "about.png");
              product.OnCommand(kDV_EndOK, nullptr);
            }),
            kDV_EndOK);
}

TEST_F(ProductPictureTest, AboutWithoutAPictureStaysEmptyAndCloses)
{
  SetProductPictureFallback("");
  CDV_XAppAboutBoxSettings settings;
  settings.m_sImageName = "missing-picture.png";
  CDV_XAppAboutBox about(settings);
  EXPECT_EQ(uitest::RunDoModal(about, kVrimAboutController, [&] {
              auto* view = qobject_cast<QLabel*>(View(about, kVrimTagPictureView));
              ASSERT_NE(view, nullptr);
              EXPECT_TRUE(view->pixmap().isNull());
              EXPECT_TRUE(about.OnClose());
            }),
            kDV_EndOK);
}

TEST_F(ProductPictureTest, TransparentViewReplacesItsLayerAtTheViewsSize)
{
  CDVNS_VrimSplashScreenTransparentView view;
  view.resize(200, 100);
  QImage first(50, 40, QImage::Format_ARGB32_Premultiplied);
  first.fill(Qt::red);
  view.SetBgImage(first);
  EXPECT_EQ(view.GetLayer().size(), QSize(200, 100));
  EXPECT_EQ(view.GetLayer().pixel(10, 10), QColor(Qt::red).rgba());
  EXPECT_EQ(qAlpha(view.GetLayer().pixel(100, 50)), 0);
  view.resize(300, 150);
  QImage second(60, 60, QImage::Format_ARGB32_Premultiplied);
  second.fill(Qt::blue);
  view.SetBgImage(second);
  EXPECT_EQ(view.GetLayerCount(), 2);
  EXPECT_EQ(view.GetLayer().size(), QSize(300, 150));
  EXPECT_EQ(view.GetLayer().pixel(10, 10), QColor(Qt::blue).rgba());
  EXPECT_EQ(view.GetBgImage().size(), QSize(60, 60));
}

// Records the address instead of loading it.
class RecordingAdDialog : public CDV_VrimWebAdDialog
{
public:
  using CDV_VrimWebAdDialog::CDV_VrimWebAdDialog;
  void LoadAddress(const std::string& address) override { m_vLoaded.push_back(address); }
  std::vector<std::string> m_vLoaded;
};

TEST_F(ProductPictureTest, WebAdvertLoadsItsNumberedPageWithOkHidden)
{
  // Only HTTPS advert servers (HTTP to the loopback address) are taken.
  const std::vector<std::pair<std::string, bool>> servers = {{"https://ads.example.test", true},
                                                             {"http://ads.example.test", false},
                                                             {"http://127.0.0.1:8080", true},
                                                             {"ftp://ads.example.test", false}};
  for (const auto& [server, taken] : servers)
  {
    SetOnlineServerAddress(EDV_OnlineServer::Advert, "");
    EXPECT_EQ(SetOnlineServerAddress(EDV_OnlineServer::Advert, server), taken) << server;
    EXPECT_EQ(GetOnlineServerAddress(EDV_OnlineServer::Advert), taken ? server : "") << server;
  }
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Advert, "http://127.0.0.1:8080"));
  EXPECT_EQ(CDV_VrimWebAdDialog::AdvertAddress(12), "http://127.0.0.1:8080/ads/ad.php?id=12");
  ASSERT_TRUE(SetOnlineServerAddress(EDV_OnlineServer::Advert, "https://ads.example.test"));
  for (const int64_t end : {kDV_EndCancel, kDV_EndOK})
  {
    RecordingAdDialog advert(nullptr, 12);
    const int64_t code = uitest::RunDoModal(advert, kVrimWebAdController, [&] {
      EXPECT_EQ(advert.m_vLoaded, std::vector<std::string>{"https://ads.example.test/ads/ad.php?id=12"});
      QWidget* ok = View(advert, kDV_EndOK);
      QWidget* close = View(advert, kDV_EndCancel);
      QWidget* offer = View(advert, DV_FourCC("cDon"));
      ASSERT_TRUE(ok && close && offer);
      EXPECT_FALSE(ok->isVisible());
      EXPECT_TRUE(close->isVisible());
      EXPECT_FALSE(offer->isVisible());
      EXPECT_EQ(uitest::ModalWindow()->windowTitle().toStdString(), "");
      EXPECT_EQ(advert.OnCommand(DV_FourCC("xxxx"), nullptr), 0);
      advert.OnCommand(end, nullptr);
    });
    EXPECT_EQ(code, end);
  }
  // Without an advert server nothing is loaded.
  SetOnlineServerAddress(EDV_OnlineServer::Advert, "");
  RecordingAdDialog advert(nullptr, 12);
  EXPECT_EQ(uitest::RunDoModal(advert, kVrimWebAdController, [&] { advert.OnCommand(kDV_EndCancel, nullptr); }),
            kDV_EndCancel);
  EXPECT_TRUE(advert.m_vLoaded.empty());
}

}  // namespace

}  // namespace product_picture_test
