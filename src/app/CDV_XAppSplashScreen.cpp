/*
 * Paints the product picture with its version lines and shows it in the launch splash and the
 * about window; a translucent picture view and the web advert window are here too.
 * PaintProductPicture reads, scales and letters the picture on a canvas, and PictureOfCanvas turns
 * that canvas into a Qt image for the dialog's picture view. The splash registers itself in
 * CurrentSplash, through which the message functions and RemoveLaunchSplash find it.
 * ShowLaunchSplash creates it and RemoveLaunchSplash deletes it.
 */
#include "app/internal/CDV_XAppSplashScreen.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "online/CDV_VrimOnlineSettings.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_LayoutLoader.h"

namespace {

// Returns a reference to the pointer, so the splash's constructor and destructor can set it; null
// while there is no splash.
CDV_XAppSplashScreen*& CurrentSplash()
{
  static CDV_XAppSplashScreen* s_splash = nullptr;
  return s_splash;
}

// The default path is worked out on the first call only. A setter calling this first lets the
// default fill in and then overwrites it, and an empty path set that way stays empty.
std::string& FallbackPicture()
{
  static std::string s_path;
  static bool s_set = false;
  if (!s_set)
  {
    s_set = true;
    const std::string folder = GetResourceFolderPath();
    if (!folder.empty())
      s_path = folder + "/" + kVrimProductPicture;
  }
  return s_path;
}

// Null when the dialog has no native controller, so callers check the view before using it.
QWidget* PictureViewOf(CDV_Dialog& dialog, int64_t tag)
{
  CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
  return controller ? controller->GetNativeControl(tag) : nullptr;
}

QWidget* PictureWindowOf(CDV_Dialog& dialog)
{
  CDVNS_ControllerBase* controller = dialog.GetNativeControllerOf();
  return controller ? controller->GetRootView() : nullptr;
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>& data)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // An empty file counts as unreadable, which lets ReadPicture go on to the fallback picture.
  return !data.empty();
}

// The named picture of the resources folder, else the fallback picture.
bool ReadPicture(const std::string& imageName, std::vector<uint8_t>& data)
{
  const std::string folder = GetResourceFolderPath();
  if (!imageName.empty() && !folder.empty() && ReadWhole(folder + "/" + imageName, data))
    return true;
  return !FallbackPicture().empty() && ReadWhole(FallbackPicture(), data);
}

std::string Localized(int stringId)
{
  std::string text;
  LookupLocalizedString(stringId, text);
  return text;
}

// Hands a press on the picture to the dialog (the about window closes on a click).
class PicturePressFilter : public QObject
{
public:
  // The parent is the watched view, so Qt deletes the filter along with it. The dialog is only
  // pointed to and must live as long as presses can arrive.
  PicturePressFilter(QObject* parent, CDV_Dialog* dialog) : QObject(parent), m_pDialog(dialog) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::MouseButtonPress && m_pDialog)
    {
      // The cast relies on the event type tested above; the position is relative to the watched
      // view.
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      m_pDialog->OnMouseDown(at.x(), at.y());
      // True stops the press here, so the view does not handle it as well.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  CDV_Dialog* m_pDialog;
};

void ShowPictureIn(CDV_Dialog& dialog, CDV_DrawContext& canvas)
{
  auto* view = qobject_cast<QLabel*>(PictureViewOf(dialog, kVrimTagPictureView));
  if (!view || !canvas.IsValid())
    return;
  view->setPixmap(QPixmap::fromImage(PictureOfCanvas(canvas)));
}

}  // namespace

void SetProductPictureFallback(const std::string& path)
{
  FallbackPicture() = path;
}

const std::string& GetProductPictureFallback()
{
  return FallbackPicture();
}

// Returns false when no picture can be read or decoded, or the canvas cannot be made. The canvas
// takes the size of the picture after scaling. A fitWidth of 0 keeps the picture's own size, and
// "keep" may be null.
bool PaintProductPicture(CDV_DrawContext& canvas, const std::string& imageName, int64_t major, int64_t minor,
                         int64_t x, int64_t bottom, int64_t fitWidth, CDV_Image* keep)
{
  std::vector<uint8_t> data;
  if (!ReadPicture(imageName, data))
    return false;
  CDV_ImagePng picture;
  if (!picture.LoadFromMemory(data.data(), data.size(), 32))
    return false;
  if (fitWidth > 0 && picture.m_nWidth != fitWidth && picture.m_nWidth > 0)
    picture.Resize(fitWidth, picture.m_nHeight * fitWidth / picture.m_nWidth, false);
  const int64_t width = picture.m_nWidth;
  const int64_t height = picture.m_nHeight;
  if (!canvas.Create(width, height, 1))
    return false;
  canvas.DrawImage(picture, 0, 0, false);
  // Copied from the picture and not from the canvas, so the kept image has the scaled size but
  // none of the text.
  if (keep)
    keep->CopyFrom(picture);
  CDV_FontInfo font;
  font.SetFaceName("Arial");
  font.m_nSize = 10;
  canvas.SetFont(font);
  canvas.SetColor(0x000000u);
  char version[64];
  // The minor version is padded to three digits: 5 and 12 give "Version 5.012".
  std::snprintf(version, sizeof(version), "Version %d.%03d", static_cast<int>(major), static_cast<int>(minor));
  // The three lines are placed from the bottom edge, 14 apart: with a height of 300 and a bottom
  // of 20 they stand at 280, 266 and 252.
  canvas.DrawText(CDV_String(version), x, height - bottom);
  canvas.DrawText(CDV_String(Localized(10054).c_str()), x, height - bottom - 14);
  canvas.DrawText(CDV_String(Localized(10055).c_str()), x, height - bottom - 28);
  return true;
}

// Gives a null image when the canvas has no cairo context or does not draw to an image surface,
// since only such a surface has pixels to read.
QImage PictureOfCanvas(CDV_DrawContext& canvas)
{
  cairo_t* cr = canvas.GetCairo();
  cairo_surface_t* surface = cr ? cairo_get_target(cr) : nullptr;
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
    return QImage();
  // Cairo may hold back drawing; flushing brings it into the pixel memory before that memory is
  // read.
  cairo_surface_flush(surface);
  // Cairo's ARGB32 holds premultiplied colours, so the Qt format must be the premultiplied one or
  // translucent pixels would come out wrong.
  const QImage::Format format = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32
                                    ? QImage::Format_ARGB32_Premultiplied
                                    : QImage::Format_RGB32;
  // This constructor only wraps the surface's memory, and the stride is passed because rows can be
  // padded. The copy gives the image its own pixels, so it outlives the canvas.
  return QImage(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), format)
      .copy();
}

// ---------------------------------------------------------------------------------------------
// Splash
// ---------------------------------------------------------------------------------------------

CDV_XAppSplashScreen::CDV_XAppSplashScreen(const CDV_XAppSplashScreenSettings& settings) : m_Settings(settings)
{
  // The splash built last is the current one.
  CurrentSplash() = this;
}

CDV_XAppSplashScreen::~CDV_XAppSplashScreen()
{
  // Only the registered splash clears the entry; destroying an older one leaves a newer one in
  // place.
  if (CurrentSplash() == this)
    CurrentSplash() = nullptr;
}

void CDV_XAppSplashScreen::SendSettings()
{
  // A zero in either coordinate means no position was given, and the label stays where the layout
  // put it.
  if (m_Settings.m_nMessageX == 0 || m_Settings.m_nMessageY == 0)
    return;
  if (QWidget* label = PictureViewOf(*this, kVrimTagSplashMessage))
    label->move(static_cast<int>(m_Settings.m_nMessageX), static_cast<int>(m_Settings.m_nMessageY));
}

bool CDV_XAppSplashScreen::OnInitDialog()
{
  SendSettings();
  // A strip of 20 above and below the message line: a y of 200 gives 180 to 220. The width of 300
  // is provisional; once the picture is painted, the strip takes the picture's width and is cut to
  // its height.
  m_rcMessage = {0, m_Settings.m_nMessageY - 20, 300, m_Settings.m_nMessageY + 20};
  std::unique_ptr<CDV_Image> kept = m_Settings.m_bKeepImage ? std::make_unique<CDV_Image>() : nullptr;
  if (!PaintProductPicture(m_Canvas, m_Settings.m_sImageName, m_Settings.m_nVersionMajor, m_Settings.m_nVersionMinor,
                           m_Settings.m_nVersionX, m_Settings.m_nVersionBottom, 0, kept.get()))
  {
    // No picture: a blank canvas, and the launch goes on.
    m_Canvas.Create(300, 200, 1);
    HandOverImage();
    return false;
  }
  cairo_surface_t* surface = cairo_get_target(m_Canvas.GetCairo());
  const int64_t width = cairo_image_surface_get_width(surface);
  const int64_t height = cairo_image_surface_get_height(surface);
  m_rcMessage.right = width;
  if (m_rcMessage.top < 0)
    m_rcMessage.top = 0;
  if (m_rcMessage.bottom > height)
    m_rcMessage.bottom = height;
  // Handed over only after the painting succeeded; on the failure path above the half-made image
  // is freed with its pointer.
  m_pKeptImage = std::move(kept);
  HandOverImage();
  return true;
}

void CDV_XAppSplashScreen::HandOverImage()
{
  ShowPictureIn(*this, m_Canvas);
}

void CDV_XAppSplashScreen::SetMessage(const char* text)
{
  auto* label = qobject_cast<QLabel*>(PictureViewOf(*this, kVrimTagSplashMessage));
  if (!label)
    return;
  // The text is taken as UTF-8, and null clears the message.
  label->setText(QString::fromUtf8(text ? text : ""));
  // Drawn now: the launch holds the main thread until the main window shows.
  label->repaint();
}

CDV_XAppSplashScreen* GetSplashScreen()
{
  return CurrentSplash();
}

void SetSplashMessageId(int stringId)
{
  // Without a splash the message is dropped, so launch steps can report progress whether or not
  // one is showing.
  if (CurrentSplash())
    CurrentSplash()->SetMessage(Localized(stringId).c_str());
}

void SetSplashMessage(const char* text)
{
  if (CurrentSplash())
    CurrentSplash()->SetMessage(text);
}

// Returns null when the window cannot be created. Otherwise the splash stays alive, reachable
// through GetSplashScreen, until RemoveLaunchSplash deletes it, so the caller must not delete it
// as well.
CDV_XAppSplashScreen* ShowLaunchSplash()
{
  CDV_XAppSplashScreenSettings settings;
  settings.m_nVersionMajor = kVrimVersionMajor;
  settings.m_nVersionMinor = kVrimVersionMinor;
  settings.m_nMessageX = 10;
  settings.m_nMessageY = 200;
  settings.m_sImageName = kVrimProductPicture;
  auto* splash = new CDV_XAppSplashScreen(settings);
  if (!splash->CreateFromNib(GetAppInstance(), kVrimSplashController, nullptr, 0))
  {
    // The destructor also takes the failed splash out of CurrentSplash.
    delete splash;
    return nullptr;
  }
  if (QWidget* window = PictureWindowOf(*splash))
  {
    // The flags are set before the window is shown, because Qt hides a visible window when its
    // flags change.
    window->setWindowFlag(Qt::SplashScreen, true);
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    if (auto* view = qobject_cast<QLabel*>(PictureViewOf(*splash, kVrimTagPictureView)))
    {
      const QPixmap picture = view->pixmap();
      // Without a picture the view and window keep their layout sizes.
      if (!picture.isNull())
      {
        view->resize(picture.size());
        window->resize(picture.size());
      }
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
    {
      const QRect area = screen->availableGeometry();
      // Done after the resize, since it uses the final size: a 600 by 400 window starts 300 left
      // of and 200 above the centre of the usable screen area.
      window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
  }
  splash->ShowWindow(true);
  // Comes after showing, because SetMessage repaints at once and Qt does not repaint a hidden
  // widget.
  splash->SetMessage("loading");
  return splash;
}

void RemoveLaunchSplash()
{
  CDV_XAppSplashScreen* splash = GetSplashScreen();
  if (!splash)
    return;
  splash->Hide();
  splash->Close();
  // Deleting it also clears CurrentSplash, so a second call finds no splash and returns.
  delete splash;
}

// ---------------------------------------------------------------------------------------------
// About
// ---------------------------------------------------------------------------------------------

CDV_XAppAboutBox::CDV_XAppAboutBox(const CDV_XAppAboutBoxSettings& settings) : m_Settings(settings) {}

CDV_XAppAboutBox::~CDV_XAppAboutBox() = default;

bool CDV_XAppAboutBox::OnInitDialog()
{
  if (!m_Settings.m_sTitle.empty())
    SetTitle(m_Settings.m_sTitle.c_str());
  // Stays 0 without a picture view, which makes PaintProductPicture keep the picture's own size;
  // otherwise the picture is fitted to the view's width.
  int64_t clientWidth = 0;
  if (QWidget* view = PictureViewOf(*this, kVrimTagPictureView))
  {
    clientWidth = view->width();
    // The dialog is told of presses through this filter, which leads to OnMouseDown.
    view->installEventFilter(new PicturePressFilter(view, this));
  }
  if (!PaintProductPicture(m_Canvas, m_Settings.m_sImageName, m_Settings.m_nVersionMajor, m_Settings.m_nVersionMinor,
                           m_Settings.m_nVersionX, m_Settings.m_nVersionBottom, clientWidth, nullptr))
    return false;  // the window stays without a picture
  HandOverImage();
  return true;
}

bool CDV_XAppAboutBox::OnClose()
{
  EndDialog(kDV_EndOK);
  return true;
}

int64_t CDV_XAppAboutBox::OnMouseDown(int64_t, int64_t)
{
  const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
  // Shift counts 2 and Alt 1, so both together give 3. They are stored before the dialog ends, so
  // that whoever opened it can read which keys were held.
  m_nModifiers = (keys & Qt::ShiftModifier ? 2 : 0) | (keys & Qt::AltModifier ? 1 : 0);
  EndDialog(kDV_EndOK);
  return 1;
}

int64_t CDV_XAppAboutBox::OnCommand(int64_t id, int64_t*)
{
  if (id == kDV_EndOK || id == kDV_EndCancel)
  {
    // Cancel ends the window with the OK result too, as do closing it and clicking the picture.
    EndDialog(kDV_EndOK);
    return 1;
  }
  return 0;
}

void CDV_XAppAboutBox::HandOverImage()
{
  ShowPictureIn(*this, m_Canvas);
}

CDV_XAppAboutBoxSettings MakeAboutSettings()
{
  CDV_XAppAboutBoxSettings settings;
  settings.m_nResourceId = 129;
  settings.m_nVersionMajor = kVrimVersionMajor;
  settings.m_nVersionMinor = kVrimVersionMinor;
  settings.m_nVersionBottom = 20;
  settings.m_sTitle = Localized(11159);
  settings.m_sImageName = kVrimProductPicture;
  return settings;
}

// ---------------------------------------------------------------------------------------------
// Transparent splash view
// ---------------------------------------------------------------------------------------------

CDVNS_VrimSplashScreenTransparentView::CDVNS_VrimSplashScreenTransparentView(QWidget* parent) : QWidget(parent)
{
  // Lets whatever lies behind the view show through where paintEvent leaves pixels transparent.
  setAttribute(Qt::WA_TranslucentBackground, true);
}

// Builds a fresh layer on each call. The size is at least 1 by 1, because a QImage with a zero
// side is null and cannot be painted on.
void CDVNS_VrimSplashScreenTransparentView::SetBgImage(const QImage& image)
{
  // A new layer at the view's present size; the picture is its contents at its own size.
  QImage layer(width() > 0 ? width() : 1, height() > 0 ? height() : 1, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so parts the picture does not cover must be cleared.
  layer.fill(Qt::transparent);
  m_BgImage = image;
  {
    // The inner block ends the painter before the layer is copied into the member.
    QPainter painter(&layer);
    painter.drawImage(0, 0, m_BgImage);
  }
  m_customDrawLayer = layer;
  ++m_nLayers;
  update();
}

void CDVNS_VrimSplashScreenTransparentView::paintEvent(QPaintEvent*)
{
  if (m_customDrawLayer.isNull())
    return;
  QPainter painter(this);
  // Drawn unscaled from the corner; a view enlarged later stays transparent beyond the layer until
  // SetBgImage is called again.
  painter.drawImage(0, 0, m_customDrawLayer);
}

// ---------------------------------------------------------------------------------------------
// Web advert
// ---------------------------------------------------------------------------------------------

CDV_VrimWebAdDialog::CDV_VrimWebAdDialog(void* ownerData, int64_t advertNumber)
    : m_pOwnerData(ownerData), m_nAdvertNumber(advertNumber)
{
}

CDV_VrimWebAdDialog::~CDV_VrimWebAdDialog() = default;

std::string CDV_VrimWebAdDialog::AdvertAddress(int64_t advertNumber)
{
  // With no advert server the address is empty, and OnInitDialog then opens the window without
  // loading a page. Otherwise advert 7 gives the server address followed by "/ads/ad.php?id=7".
  const std::string& base = GetOnlineServerAddress(EDV_OnlineServer::Advert);
  if (base.empty())
    return std::string();
  char path[64];
  std::snprintf(path, sizeof(path), "/ads/ad.php?id=%d", static_cast<int>(advertNumber));
  return base + path;
}

bool CDV_VrimWebAdDialog::OnInitDialog()
{
  AttachControl(DV_FourCC("uHlp"), &m_webView);
  AttachControl(kDV_EndOK, &m_buttonOk);
  AttachControl(kDV_EndCancel, &m_buttonClose);
  AttachControl(DV_FourCC("cDon"), &m_checkDontShow);
  m_buttonOk.Show(false);
  // The offer not to show the advert again is not made: nothing would read it.
  m_checkDontShow.Show(false);
  SetTitle("");
  const std::string address = AdvertAddress(m_nAdvertNumber);
  if (!address.empty())
    LoadAddress(address);
  return true;
}

int64_t CDV_VrimWebAdDialog::OnCommand(int64_t id, int64_t*)
{
  if (id != kDV_EndOK && id != kDV_EndCancel)
    return 0;
  // The controls are read into the data before the dialog ends.
  ControlsToData();
  EndDialog(id);
  return 1;
}

void CDV_VrimWebAdDialog::LoadAddress(const std::string& address)
{
  m_webView.LoadAddress(address.c_str());
}

void DeclareProductPictureWindows()
{
  for (const char* name : {kVrimSplashController, kVrimSplashTransparentController, kVrimAboutController,
                           kVrimWebAdController})
    DeclareNativeControllerClass(name, CDV_ControllerKind::Window);
  // Registers a factory under the class name; each view is created with the given parent, which
  // then owns it by Qt's rules.
  RegisterNativeViewClass("CDVNS_VrimSplashScreenTransparentView",
                          [](QWidget* parent) -> QWidget* { return new CDVNS_VrimSplashScreenTransparentView(parent); });
}
