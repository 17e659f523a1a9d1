// The product picture windows: the splash window shown while the program starts (with its
// progress messages), the about window, the transparent variant of the splash window and the web
// advert window.
//
// The splash and the about window paint the product picture with the version lines into an
// off-screen drawing surface and hand its pixels to the picture view of their layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "ui/CDV_ControlCheckBox.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_Image;

inline constexpr const char* kVrimSplashController = "CDVNS_VrimSplashScreenWindowController";
inline constexpr const char* kVrimSplashTransparentController = "CDVNS_VrimSplashScreenTransparentWindowController";
inline constexpr const char* kVrimAboutController = "CDVNS_VrimAboutBoxWindowController";
inline constexpr const char* kVrimWebAdController = "CDVNS_VrimWebAdWindowController";
// The product picture of the resources folder.
inline constexpr const char* kVrimProductPicture = "splash_kestrom.png";
// The version of the program: the build's (the project's version in CMakeLists.txt), which the
// package carries too.
inline constexpr int64_t kVrimVersionMajor = VRIM_VERSION_MAJOR;
inline constexpr int64_t kVrimVersionMinor = VRIM_VERSION_MINOR;

// Tags of the picture windows' views.
inline constexpr int64_t kVrimTagPictureView = DV_FourCC("uImg");
inline constexpr int64_t kVrimTagSplashMessage = DV_FourCC("sMsg");

struct CDV_XAppSplashScreenSettings
{
  int64_t m_nVersionMajor = 0;
  int64_t m_nVersionMinor = 0;
  int64_t m_nVersionX = 10;
  int64_t m_nVersionBottom = 20;  // the version line's baseline above the picture's bottom edge
  int64_t m_nMessageX = 0;
  int64_t m_nMessageY = 0;
  bool m_bKeepImage = false;
  std::string m_sImageName;
};

// The picture file behind a missing image name (the product picture of the resources folder);
// tests point it elsewhere. Empty: none.
void SetProductPictureFallback(const std::string& path);
const std::string& GetProductPictureFallback();

// Paints the picture of `imageName` (a file of the resources folder, else the fallback picture)
// into `canvas` with "Version %d.%03d" at (x, height - bottom) and the texts of string ids 10054
// and 10055 14 and 28 pixels higher, in black. With `fitWidth` > 0 a picture of another width is
// scaled to it, keeping its proportions. False, and the canvas untouched, when no picture could
// be read or decoded. With `keep` the decoded picture is copied there.
bool PaintProductPicture(CDV_DrawContext& canvas, const std::string& imageName, int64_t major, int64_t minor,
                         int64_t x, int64_t bottom, int64_t fitWidth, CDV_Image* keep);
// The pixels of a drawing surface as a picture (a copy).
QImage PictureOfCanvas(CDV_DrawContext& canvas);

class CDV_XAppSplashScreen : public CDV_Dialog
{
public:
  // Becomes the current splash (GetSplashScreen).
  explicit CDV_XAppSplashScreen(const CDV_XAppSplashScreenSettings& settings);
  // Clears the current splash when it is this one.
  ~CDV_XAppSplashScreen() override;

  // Sends the settings to the window, sets the message band and paints the picture; true when
  // the picture was decoded (otherwise the canvas is a blank 300 x 200 one).
  bool OnInitDialog() override;
  // The splash does not close on its own.
  bool OnClose() override { return false; }
  // Hands the canvas to the picture view.
  virtual void HandOverImage();
  // Shows the text in the message label, repainted at once (the launch keeps the main thread).
  void SetMessage(const char* text);

  const CDV_XAppSplashScreenSettings& GetSettings() const { return m_Settings; }
  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  const DV_RECT& GetMessageBand() const { return m_rcMessage; }
  const CDV_Image* GetKeptImage() const { return m_pKeptImage.get(); }

private:
  // When the message position is set (x and y both non-zero), moves the label there.
  void SendSettings();

  CDV_XAppSplashScreenSettings m_Settings;
  CDV_DrawContext m_Canvas;
  DV_RECT m_rcMessage{};
  std::unique_ptr<CDV_Image> m_pKeptImage;
};

// The splash being shown, or null.
CDV_XAppSplashScreen* GetSplashScreen();
// Shows the localised text of the id, or the text, in the splash's message label; nothing
// without a splash.
void SetSplashMessageId(int stringId);
void SetSplashMessage(const char* text);

// The splash of the launch: the start-up settings, made, centred on the screen and shown; null
// when its layout cannot be loaded.
CDV_XAppSplashScreen* ShowLaunchSplash();
// Hides and deletes the current splash.
void RemoveLaunchSplash();

struct CDV_XAppAboutBoxSettings
{
  int64_t m_nResourceId = 0;
  int64_t m_nVersionMajor = 0;
  int64_t m_nVersionMinor = 0;
  int64_t m_nVersionX = 10;
  int64_t m_nVersionBottom = 60;
  std::string m_sTitle;
  std::string m_sImageName;
};

class CDV_XAppAboutBox : public CDV_Dialog
{
public:
  explicit CDV_XAppAboutBox(const CDV_XAppAboutBoxSettings& settings);
  ~CDV_XAppAboutBox() override;

  // Title, dialog id 50, the picture scaled to the window's width; false without a picture.
  bool OnInitDialog() override;
  // Ends with OK.
  bool OnClose() override;
  // A click in the window ends it with OK too; the modifier keys are noted (shift 2, option 1).
  int64_t OnMouseDown(int64_t x, int64_t y) override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  virtual void HandOverImage();

  CDV_DrawContext& GetCanvas() { return m_Canvas; }
  int64_t GetModifierNote() const { return m_nModifiers; }

private:
  CDV_XAppAboutBoxSettings m_Settings;
  CDV_DrawContext m_Canvas;
  int64_t m_nModifiers = 0;
};

// The about command's settings: picture 129, version 6.1, 20 above the bottom, the title of
// string id 11159 and the product picture.
CDV_XAppAboutBoxSettings MakeAboutSettings();

// The view of the transparent splash: shows the picture as its layer.
class CDVNS_VrimSplashScreenTransparentView : public QWidget
{
public:
  explicit CDVNS_VrimSplashScreenTransparentView(QWidget* parent = nullptr);
  // A new layer of the view's present size replaces the previous one and shows the picture.
  void SetBgImage(const QImage& image);
  void SetMessage(const char*) {}

  const QImage& GetLayer() const { return m_customDrawLayer; }
  const QImage& GetBgImage() const { return m_BgImage; }
  int GetLayerCount() const { return m_nLayers; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage m_customDrawLayer;
  QImage m_BgImage;
  int m_nLayers = 0;
};

// The advert page of the advert server in a web view; OK is hidden, "not!" closes it.
class CDV_VrimWebAdDialog : public CDV_Dialog
{
public:
  CDV_VrimWebAdDialog(void* ownerData, int64_t advertNumber);
  ~CDV_VrimWebAdDialog() override;

  bool ControlsToData() override { return false; }
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;
  // Loads the address into the web view.
  virtual void LoadAddress(const std::string& address);

  // "<advert server>/ads/ad.php?id=<number>"; empty without an advert server.
  static std::string AdvertAddress(int64_t advertNumber);

  CDV_ControlWebBrowser m_webView;
  CDV_ControlButton m_buttonOk;
  CDV_ControlButton m_buttonClose;
  CDV_ControlCheckBox m_checkDontShow;

private:
  void* m_pOwnerData;
  int64_t m_nAdvertNumber;
};

// Declares the controller classes of these windows and the transparent splash's view class.
void DeclareProductPictureWindows();
