/*
 * Keeps up to three picture sources for an icon (a bitmap, an icon reference and a named-image
 * holder) and draws one of them. LoadFile fills the bitmap or the reference, depending on the
 * file's extension, while SetImageName goes to the holder. The two drawing paths choose
 * differently: DrawToCGContextRect takes the bitmap first, then the reference, and does not ask
 * the holder, whereas DrawToCanvas goes by the type. Ids picked by LoadFile come from one counter
 * shared by all icons.
 */
#include "ui/CDV_Icon.h"

#include <chrono>
#include <cstring>

#include "foundation/CDV_Path.h"
#include "image/CDV_ImagePng.h"
#include "ui/internal/CDV_BitmapCanvas.h"
#include "ui/CDV_IconImageHolder.h"

namespace {

// The last id LoadFile picked by itself.
uint64_t g_lastIconId = 0;

// The clock in milliseconds, as a 32-bit value.
uint64_t TickCount()
{
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(
             std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) &
         0xFFFFFFFFu;
}

int64_t SideOfClass(int64_t sizeClass)
{
  // The range test guards the table access; a class outside it gives side 0, so the icon's own
  // drawing rectangle is empty.
  static const int64_t kSides[] = {8, 16, 24, 32, 64, 96, 128};
  return sizeClass >= 0 && sizeClass <= 6 ? kSides[sizeClass] : 0;
}

// The bitmap of an icon file: the file itself when it holds PNG data, else the PNG resource of
// the same base name.
CDV_CGImageRef ReadIconFileImage(const CDV_Path& path, const char* name)
{
  CDV_ImagePng png;
  // The content decides here, not the extension. When decoding fails, "tool.icns" leads to
  // "tool.png"; only the part after the last dot is replaced, so "a.b.icns" leads to "a.b.png".
  // The result may be null.
  if (png.LoadFile(path))
    return CDV_CGImage::CreateFromImage(png);
  std::string base(name);
  const size_t dot = base.rfind('.');
  if (dot != std::string::npos)
    base.resize(dot);
  return DV_LoadResourceImage((base + ".png").c_str());
}

// Plots an icon reference centred at its own size in the rectangle.
void PlotIconRef(CDV_CGContext* target, const CDV_IconRef& ref, const DV_RECT& rect)
{
  const CDV_CGImageRef image = ref.GetImage();
  if (!image)
    return;
  // Dividing by 2.0 keeps half pixels. A 16-pixel image in a 32-pixel rectangle starts 8 pixels
  // in; a 48-pixel one starts at -8 and overhangs equally on both sides, since nothing is scaled.
  const double x = rect.left + (rect.Width() - image->GetWidth()) / 2.0;
  const double y = rect.top + (rect.Height() - image->GetHeight()) / 2.0;
  target->DrawImage(*image, x, y, static_cast<double>(image->GetWidth()),
                    static_cast<double>(image->GetHeight()));
}

}  // namespace

CDV_IconRef::CDV_IconRef(uint64_t creator, const std::string& path, CDV_CGImageRef image)
    : m_nCreator(creator), m_strPath(path), m_image(std::move(image))
{
}

CDV_Icon::CDV_Icon(int64_t sizeClass)
    : m_nType(1),
      m_nWidth(SideOfClass(sizeClass)),
      m_nHeight(SideOfClass(sizeClass)),
      m_nIconId(0),
      m_bAdoptedRef(0),
      m_nsIcon(CDV_IconImageHolder::Create())
{
}

CDV_Icon::~CDV_Icon()
{
  Release();
}

bool CDV_Icon::Release()
{
  // The type, the nominal size and the holder survive. A type 2 icon therefore fetches its bitmap
  // from the holder again at the next DrawToCanvas.
  m_cgImage.reset();
  m_pIconRef.reset();  // ends the ('TEMP', id) registration
  m_nIconId = 0;
  return true;
}

bool CDV_Icon::LoadFile(const char* name, uint64_t iconId)
{
  if (iconId != 0)
  {
    // An id given by the caller does not touch g_lastIconId, and it is stored even when the load
    // then fails.
    m_nIconId = iconId;
  }
  else
  {
    // The clock's millisecond, or the number after the last id where icons come faster than the
    // clock moves on: the ids stay distinct without waiting for the next millisecond (a window
    // loads dozens of icons at once). Ids are 32-bit and never 0.
    uint64_t id = TickCount();
    // A clock value slightly behind the last id counts as "not moved on": with last id 1005 and
    // clock 1003 the new id is 1006. A gap of 0x80000000 or more means that the 32-bit clock
    // wrapped: last 0xFFFFFFF0 and clock 5 keeps 5.
    if (id == g_lastIconId || (id < g_lastIconId && g_lastIconId - id < 0x80000000u))
      id = (g_lastIconId + 1) & 0xFFFFFFFFu;
    // Reached when the id after 0xFFFFFFFF wraps to 0, or when the clock itself reads 0.
    if (id == 0)
      id = 1;
    m_nIconId = id;
    g_lastIconId = id;
  }
  if (!name || !name[0] || name[0] == '/' || std::strstr(name, ".."))
    return false;
  CDV_Path path;
  if (!path.SetToBundleResource(name))
    return false;
  if (path.GetExtension() != "png")
  {
    // Answers true even if no image could be read; the reference then holds a null image and
    // PlotIconRef draws nothing.
    m_pIconRef = std::make_unique<CDV_IconRef>(m_nIconId, path.GetPathString(),
                                               ReadIconFileImage(path, name));
    return true;
  }
  // Dropped before decoding, so a PNG that fails to load does not leave the former bitmap behind.
  m_cgImage.reset();
  CDV_ImagePng png;
  if (!png.LoadFile(path))
    return false;
  m_cgImage = CDV_CGImage::CreateFromImage(png);
  return m_cgImage != nullptr;
}

void CDV_Icon::SetImageName(const char* name)
{
  // The type only ever changes here, and not back: a later name without ".png" leaves it at 2.
  if (name && std::strstr(name, ".png"))
    m_nType = 2;
  if (m_nsIcon)
    m_nsIcon->Load(name);
}

bool CDV_Icon::SetCGImage(CDV_CGImageRef image)
{
  if (!image)
    return false;
  m_cgImage = std::move(image);
  return true;
}

bool CDV_Icon::SetIconRef(CDV_IconRef* iconRef)
{
  // The pointer must come from new and have no other owner, because the unique_ptr deletes it, as
  // it does the reference held before.
  m_pIconRef.reset(iconRef);
  m_bAdoptedRef = 1;
  return true;
}

CDV_CGImageRef CDV_Icon::GetNSImage() const
{
  return m_nsIcon ? m_nsIcon->GetImage() : nullptr;
}

void CDV_Icon::DrawToCGContext(CDV_CGContext* target, int64_t x, int64_t y) const
{
  DrawToCGContextRect(target, DV_RECT{x, y, x + m_nWidth, y + m_nHeight});
}

void CDV_Icon::DrawToCGContext(CDV_NativeGraphicsContext target, int64_t x, int64_t y) const
{
  // The wrapping context lives just for this call. If none is made, the null pointer travels on to
  // the check in DrawToCGContextRect.
  std::unique_ptr<CDV_CGContext> context = CDV_CGContext::FromNative(target);
  DrawToCGContext(context.get(), x, y);
}

void CDV_Icon::DrawToCGContextRect(CDV_CGContext* target, const DV_RECT& rect) const
{
  if (!target)
    return;
  if (m_cgImage)
    target->DrawImage(*m_cgImage, static_cast<double>(rect.left), static_cast<double>(rect.top),
                      static_cast<double>(rect.Width()), static_cast<double>(rect.Height()));
  else if (m_pIconRef)
    PlotIconRef(target, *m_pIconRef, rect);
}

void CDV_Icon::DrawToCanvas(CDV_BitmapCanvas& canvas, const DV_RECT& rect)
{
  CDV_CGContext* target = canvas.GetBitmapContext();
  if (!target)
    return;
  if (m_nType != 2)
  {
    if (m_pIconRef)
      PlotIconRef(target, *m_pIconRef, rect);
  }
  else
  {
    // The holder is asked only while there is no bitmap, so one set through SetCGImage or LoadFile
    // takes precedence. Storing the result is why this method is not const.
    if (!m_cgImage && m_nsIcon)
      m_cgImage = m_nsIcon->CreateCGImage();
    if (m_cgImage)
      target->DrawImage(*m_cgImage, static_cast<double>(rect.left),
                        static_cast<double>(rect.top), static_cast<double>(rect.Width()),
                        static_cast<double>(rect.Height()));
  }
  target->Flush();
}

void CDV_Icon::DrawToCanvasAt(CDV_BitmapCanvas& canvas, int64_t top, int64_t left)
{
  // The arguments come as top, then left, the reverse of the x, y order of DrawToCGContext.
  canvas.DrawIcon(*this, DV_RECT{left, top, left + m_nWidth, top + m_nHeight});
}

CDV_Icon* CDV_Icon::CreateColorSwatchIcon(uint32_t packedColor, int64_t side)
{
  // The mask drops the top byte, so 0xFF3366CC is filled as 0x003366CC.
  CDV_CGImageRef image = CDV_CGImage::CreateFilled(side, side, packedColor & 0x00FFFFFF);
  if (!image)
    return nullptr;
  // The class sets the nominal size, not the bitmap's. A side of 20 gets class 6, so drawing at a
  // point scales the 20-pixel swatch to 128.
  auto* icon = new CDV_Icon(side == 32 ? 3 : side == 16 ? 1 : 6);
  icon->SetCGImage(std::move(image));
  return icon;
}
