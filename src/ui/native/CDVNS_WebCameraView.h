// The camera views of the print-and-cut wizards (see ui/CDV_WebCameraView.h).
//
// CDVNS_WebCameraView is the base of a view that shows a camera's live picture: once given its
// picture layer it keeps a copy of the newest frame and paints it over the control's drawing,
// scaled to fill the view and centred, the overflow cropped. The manual wizard's camera view
// derives from it; the KNK Force wizard's view shows only what its control draws.
#pragma once

#include <QtGui/QImage>

#include <cstdint>

#include "ui/native/CDVNS_CustomView.h"

class CDV_Image;

class CDVNS_WebCameraView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_WebCameraView(QWidget* parent = nullptr);
  ~CDVNS_WebCameraView() override;

  // Gives the view an empty picture layer (an earlier picture is dropped).
  void InitCustomDrawLayer();
  // Copies the picture (8-bit grey, 24-bit RGB or 32-bit pixels) into the layer and repaints;
  // false without a layer or picture.
  bool SetCustomDrawLayerImage(const CDV_Image* image);

  bool HasCustomDrawLayer() const { return m_bHasLayer; }
  int64_t GetImageWidth() const { return m_ImageWidth; }
  int64_t GetImageHeight() const { return m_ImageHeight; }
  const QImage& GetLayerImage() const { return m_layerImage; }
  // The rectangle (view coordinates) the picture fills: scaled by the larger of the two
  // view-to-picture ratios and centred.
  static QRectF AspectFillRect(const QSizeF& view, const QSizeF& picture);
  // Whether the pointer names a camera view that still exists (main thread).
  static CDVNS_WebCameraView* FindLive(const void* view);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool m_bHasLayer = false;
  QImage m_layerImage;
  int64_t m_ImageWidth = 0;
  int64_t m_ImageHeight = 0;
};

// The manual print-and-cut wizard's camera view ('uCam').
class CDVNS_VrimHpglPrint2CutCameraNSView : public CDVNS_WebCameraView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimHpglPrint2CutCameraNSView(QWidget* parent = nullptr);
};

// The KNK Force wizard's camera view ('uCam').
class CDVNS_VrimKnkForcePrint2CutCameraNSView : public CDVNS_CustomDrawnView
{
  Q_OBJECT

public:
  explicit CDVNS_VrimKnkForcePrint2CutCameraNSView(QWidget* parent = nullptr);
};

// Registers the two views' peers (kDV_PeerClassHpglPrint2CutCameraView,
// kDV_PeerClassKnkForcePrint2CutCameraView), their view classes with the layout loader, and the
// host that shows camera frames in the views.
void RegisterWebCameraViewPeers();
