// Small pictures of custom-drawn controls.
//
// An icon is a bitmap loaded from a PNG resource, an icon reference registered from any other
// resource file, or a named image held by its image holder (with the window layer up, its
// `CDVNS_Icon`). It has a nominal square size from a size class: 0 -> 8, 1 -> 16, 2 -> 24,
// 3 -> 32, 4 -> 64, 5 -> 96, 6 -> 128 pixels; other classes give 0 x 0. Icons live on the main
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/CDV_CGContext.h"
#include "ui/CDV_UiTypes.h"

class CDV_BitmapCanvas;
class CDV_IconImageHolder;

// An icon file registered under a creator id (type 'TEMP'). Icon files are read through their
// PNG form: the file itself when it holds PNG data, else a PNG resource of the same base name.
class CDV_IconRef
{
public:
  CDV_IconRef(uint64_t creator, const std::string& path, CDV_CGImageRef image);
  uint64_t GetCreator() const { return m_nCreator; }
  const std::string& GetPath() const { return m_strPath; }
  // The bitmap plotted for the icon, or null when none could be read.
  CDV_CGImageRef GetImage() const { return m_image; }

private:
  uint64_t m_nCreator;
  std::string m_strPath;
  CDV_CGImageRef m_image;
};

// The four-character type under which icon files are registered.
constexpr uint32_t kDV_IconRegistrationType = 0x54454D50;  // 'TEMP'

class CDV_Icon
{
public:
  explicit CDV_Icon(int64_t sizeClass);
  ~CDV_Icon();
  CDV_Icon(const CDV_Icon&) = delete;
  CDV_Icon& operator=(const CDV_Icon&) = delete;

  // Drops the bitmap and the icon reference (ending its registration); true.
  bool Release();
  // Loads a resource file by name. `iconId` 0 picks a new id from the clock, different from
  // the last one picked. A name ending exactly in ".png" loads a bitmap (the type is not
  // changed); any other file is registered as an icon reference. False when the file is
  // missing or unreadable.
  bool LoadFile(const char* name, uint64_t iconId);
  // Names the holder's image; a name containing ".png" makes the type 2. The holder loads it.
  void SetImageName(const char* name);
  // Adopts the image (a non-null one replaces the bitmap); answers whether it was non-null.
  bool SetCGImage(CDV_CGImageRef image);
  // Adopts an icon reference (owned from now on); true.
  bool SetIconRef(CDV_IconRef* iconRef);
  // The holder's image, or null.
  CDV_CGImageRef GetNSImage() const;

  // Draws the bitmap into (x, y, width, height) of the target; without one plots the icon
  // reference there, centred at its own size. Nothing for a null target.
  void DrawToCGContext(CDV_CGContext* target, int64_t x, int64_t y) const;
  void DrawToCGContext(CDV_NativeGraphicsContext target, int64_t x, int64_t y) const;
  // The same into a rectangle: the bitmap scaled into it, or the reference centred in it.
  void DrawToCGContextRect(CDV_CGContext* target, const DV_RECT& rect) const;
  // Type 2: the holder's image (kept from the first call on) scaled into the rectangle of the
  // canvas; other types: the icon reference centred in it.
  void DrawToCanvas(CDV_BitmapCanvas& canvas, const DV_RECT& rect);
  // The canvas's icon drawing at (left, top, left + width, top + height).
  void DrawToCanvasAt(CDV_BitmapCanvas& canvas, int64_t top, int64_t left);

  // A new icon (owned by the caller) of side x side pixels of one packed 0x00BBGGRR colour,
  // size class 3 for side 32, 1 for side 16 and 6 otherwise; null when no bitmap can be made.
  static CDV_Icon* CreateColorSwatchIcon(uint32_t packedColor, int64_t side);

  int32_t GetType() const { return m_nType; }
  int64_t GetWidth() const { return m_nWidth; }
  int64_t GetHeight() const { return m_nHeight; }
  uint64_t GetIconId() const { return m_nIconId; }
  CDV_CGImageRef GetCGImage() const { return m_cgImage; }
  const CDV_IconRef* GetIconRef() const { return m_pIconRef.get(); }

private:
  int32_t m_nType;
  int64_t m_nWidth;
  int64_t m_nHeight;
  uint64_t m_nIconId;
  std::unique_ptr<CDV_IconRef> m_pIconRef;
  uint8_t m_bAdoptedRef;
  CDV_CGImageRef m_cgImage;
  std::unique_ptr<CDV_IconImageHolder> m_nsIcon;
};
