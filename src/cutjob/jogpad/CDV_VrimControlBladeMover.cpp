/*
 * Turns mouse and key presses on a drawn pad into arrow and centre presses. The base class keeps
 * the canvas, the paint context and the position callback; the image pad loads a family of
 * pictures, blends them into its own bitmap and uses their alpha to find the part under the
 * pointer. A press sets m_nPressed, redraws and then calls PressArrow or PressCentre, and a
 * release calls the matching release method before clearing it. Mouse, keyboard and drawing share
 * m_nPressed, so InterruptPress ends a running press before a different one replaces it.
 */
#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDV_UiTypes.h"
#include "ui/CDV_VrimMatViewEvents.h"

// ---------------------------------------------------------------------------------------------
// CDV_VrimControlBladeMover
// ---------------------------------------------------------------------------------------------

CDV_VrimControlBladeMover::CDV_VrimControlBladeMover() = default;

CDV_VrimControlBladeMover::~CDV_VrimControlBladeMover() = default;

void CDV_VrimControlBladeMover::WrapNative(CDV_NativeView view)
{
  if (view != nullptr)
    WrapNativeView(kDV_PeerClassBladeMoverView, view);
}

bool CDV_VrimControlBladeMover::OnInit()
{
  int64_t width = 0, height = 0;
  GetClientSize(width, height);
  // A view that has no size yet still gets a canvas of at least 1 by 1.
  m_Canvas.Create(std::max<int64_t>(width, 1), std::max<int64_t>(height, 1), 7);
  m_Canvas.FillAll(0xFFFFFFFFu);
  m_nZeroX = m_nZeroY = 0;
  // Setup is virtual: for an image pad this call sizes the pad, loads its pictures and composes
  // the first image.
  Setup();
  return true;
}

void CDV_VrimControlBladeMover::OnDraw(CDV_NativeGraphicsContext context)
{
  if (context == nullptr)
    return;
  // The context is held only while Paint runs. Outside OnDraw it is null and Paint draws nothing,
  // so a change becomes visible through a redraw request.
  m_pPaintContext = context;
  Paint();
  m_pPaintContext = nullptr;
}

void CDV_VrimControlBladeMover::Paint()
{
  if (m_pPaintContext != nullptr)
    m_Canvas.DrawToCGContextAt(m_pPaintContext, 0, 0);
}

void CDV_VrimControlBladeMover::SetActive(bool active)
{
  m_bActive = active;
  Enable(active);
}

bool CDV_VrimControlBladeMover::IsShiftKeyDown()
{
  return GetKeyboardState().IsShiftDown();
}

void CDV_VrimControlBladeMover::Setup()
{
  GetDrawSize(0, m_nPadWidth, m_nPadHeight);
}

void CDV_VrimControlBladeMover::SetCentreMode(int64_t mode)
{
  if (mode == m_nCentreMode)
    return;
  m_nCentreMode = mode;
  Refresh();
}

void CDV_VrimControlBladeMover::ReportPosition(int64_t x, int64_t y, uint64_t code)
{
  // The callback gets pointers to this method's own copies; whatever it writes there does not
  // reach the caller.
  if (m_pfnPosition != nullptr)
    m_pfnPosition(&x, &y, code, m_pPositionUser);
}

void CDV_VrimControlBladeMover::GetDrawSize(int64_t fallback, int64_t& width, int64_t& height)
{
  width = height = 0;
  GetClientSize(width, height);
  // One missing dimension replaces both: a client size of 200 by 0 with a fallback of 160 gives
  // 160 by 160.
  if (width <= 0 || height <= 0)
    width = height = fallback;
}

// ---------------------------------------------------------------------------------------------
// CDV_VrimControlBladeMoverImagePad
// ---------------------------------------------------------------------------------------------

namespace {

// LoadImages uses one index for this table and for m_Images, so the order here must agree with the
// kImage constants. A swapped entry would draw and hit-test the wrong part.
const char* const kImageSuffixes[CDV_VrimControlBladeMoverImagePad::kImageCount] = {
    "", "_cut", "_cuton", "_ok", "_okon", "_up", "_down", "_left", "_right"};

// A loaded picture with an alpha channel.
bool IsPicture(const CDV_Image& image)
{
  return !image.IsEmpty() && image.GetBitsPerPixel() == 32;
}

// Straight-alpha R, G, B, A over an opaque B, G, R, x pixel.
void BlendOver(uint8_t* dst, const uint8_t* src)
{
  // Alpha 0 leaves the pixel as it was, and 255 replaces it.
  const unsigned a = src[3];
  if (a == 0)
    return;
  for (int c = 0; c < 3; ++c)
  {
    const unsigned s = src[2 - c];  // dst is B, G, R; src is R, G, B
    // Adding 127 rounds to the nearest value: a source of 200 at alpha 128 over 100 gives (25600 +
    // 12700 + 127) / 255 = 150. The largest possible sum, 65152, still gives 255, so the byte
    // cannot overflow.
    dst[c] = static_cast<uint8_t>((s * a + dst[c] * (255 - a) + 127) / 255);
  }
  dst[3] = 255;
}

// The pads' pictures, decoded and resized once for the program's life: each opening of a cut
// window builds its pad again from the same few pictures. An entry is found by the file (its
// path, byte size and time of last change, so that a picture replaced on the disk is read again)
// and the pad's size; a file that does not give a picture of 32 bits a pixel is not kept. Windows
// may be built off the main thread, so the table is behind a lock.
std::shared_ptr<const CDV_ImagePng> PadPicture(const CDV_Path& file, int64_t width, int64_t height)
{
  const std::string path = file.GetPathString();
  std::error_code error;
  // The error-code forms do not throw; a missing or unreadable file gives null here, before the
  // table is touched.
  const uintmax_t bytes = std::filesystem::file_size(path, error);
  if (error)
    return nullptr;
  const auto changed = std::filesystem::last_write_time(path, error);
  if (error)
    return nullptr;
  // The separators keep neighbouring numbers apart, so that different sizes and times cannot run
  // together into the same key.
  const std::string key = path + '\n' + std::to_string(bytes) + '\n' +
                          std::to_string(changed.time_since_epoch().count()) + '\n' + std::to_string(width) + 'x' +
                          std::to_string(height);
  static std::mutex s_lock;
  static std::map<std::string, std::shared_ptr<const CDV_ImagePng>> s_pictures;
  {
    // The lock ends with this block, so a slow decode does not hold up other threads.
    std::lock_guard<std::mutex> hold(s_lock);
    if (auto found = s_pictures.find(key); found != s_pictures.end())
      return found->second;
  }
  auto picture = std::make_shared<CDV_ImagePng>();
  if (!picture->LoadFile(file) || picture->GetBitsPerPixel() != 32)
    return nullptr;
  picture->Resize(width, height, false);
  std::lock_guard<std::mutex> hold(s_lock);
  // Two threads may have decoded the same picture meanwhile. emplace keeps the entry that came
  // first and returns it, so both callers share one picture and the later copy is dropped.
  return s_pictures.emplace(key, std::move(picture)).first->second;
}

}  // namespace

CDV_VrimControlBladeMoverImagePad::CDV_VrimControlBladeMoverImagePad(CDV_Dialog* owner, CDV_VrimDevice* device,
                                                                     int64_t side, const char* family)
    : m_pOwnerDialog(owner), m_pDevice(device), m_nSide(side), m_strFamily(family ? family : "")
{
}

CDV_VrimControlBladeMoverImagePad::~CDV_VrimControlBladeMoverImagePad() = default;

// The order counts: the size is set before it is read back, the pictures are resized to that size,
// and Compose needs both the bitmap and the pictures. The centre mode is reset too, so a mode
// chosen before Setup is lost.
void CDV_VrimControlBladeMoverImagePad::Setup()
{
  SetSize(m_nSide, m_nSide);
  GetDrawSize(m_nSide, m_nPadWidth, m_nPadHeight);
  m_nPressed = m_nLastPressed = kVrimPadPartNone;
  m_nCentreMode = kVrimPadCentreNone;
  m_Bitmap.Create(m_nPadWidth, m_nPadHeight, 7);
  LoadImages();
  Compose();
}

// Each picture loads on its own, and one that fails leaves its slot empty without stopping the
// others. Compose and HitTest skip an empty slot, so that part is neither drawn nor clickable. The
// result is true only when all were loaded.
bool CDV_VrimControlBladeMoverImagePad::LoadImages()
{
  CDV_Path folder;
  folder.SetToResourceFolder();
  bool all = true;
  for (int i = 0; i < kImageCount; ++i)
  {
    const std::string name = m_strFamily + kImageSuffixes[i] + ".png";
    CDV_Path file;
    CDV_ImagePng& image = m_Images[i];
    image.Free();
    image.CDV_Image::Free();
    std::shared_ptr<const CDV_ImagePng> picture;
    if (file.SetChildPath(name.c_str(), folder))
      picture = PadPicture(file, m_nPadWidth, m_nPadHeight);
    // The pad takes a copy of its own, as the shared picture is const and may serve other pads.
    if (picture == nullptr || !image.CopyFrom(*picture))
    {
      image.CDV_Image::Free();
      all = false;
    }
  }
  return all;
}

// A part is hit where its picture is not fully transparent, so the shape of the drawing is the
// shape of the key. Where pictures overlap, the first in the list wins, which puts the centre
// before the arrows.
int64_t CDV_VrimControlBladeMoverImagePad::HitTest(int64_t x, int64_t y) const
{
  // The centre is tested with the pressed OK picture in every mode, the cut mode included. Whether
  // such a hit means anything is asked later through CentreCounts.
  static const std::pair<int, int64_t> kOrder[] = {{kImageOkOn, kVrimPadPartCentre},
                                                   {kImageLeft, kVrimPadPartLeft},
                                                   {kImageUp, kVrimPadPartUp},
                                                   {kImageRight, kVrimPadPartRight},
                                                   {kImageDown, kVrimPadPartDown}};
  for (const auto& [image, part] : kOrder)
  {
    const CDV_Image& picture = m_Images[image];
    if (IsPicture(picture) && picture.CDV_Image::GetAlphaAt(x, y) != 0)
      return part;
  }
  return kVrimPadPartNone;
}

// Builds the picture from the bottom up: the plain background, the face for the centre mode, then
// the highlight of the pressed part. It starts from the background each time, so an old highlight
// never remains.
void CDV_VrimControlBladeMoverImagePad::Compose()
{
  bool isCopy = false;
  uint8_t* pixels = m_Bitmap.GetPixelData(isCopy);
  if (pixels == nullptr)
    return;
  const int64_t stride = m_Bitmap.GetStride();
  const int64_t width = m_nPadWidth, height = m_nPadHeight;
  m_Bitmap.Flush();
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
    {
      uint8_t* p = pixels + y * stride + x * 4;
      p[0] = kBackground & 0xFF;
      p[1] = (kBackground >> 8) & 0xFF;
      p[2] = (kBackground >> 16) & 0xFF;
      p[3] = 255;
    }
  // The second layer stays at -1, meaning none, unless a part is pressed that has a highlight. A
  // pressed centre has one only in the OK and cut modes.
  int layers[2] = {kImageFace, -1};
  if (m_nCentreMode == kVrimPadCentreOk)
    layers[0] = kImageOk;
  else if (m_nCentreMode == kVrimPadCentreCut)
    layers[0] = kImageCut;
  switch (m_nPressed)
  {
    case kVrimPadPartUp: layers[1] = kImageUp; break;
    case kVrimPadPartDown: layers[1] = kImageDown; break;
    case kVrimPadPartRight: layers[1] = kImageRight; break;
    case kVrimPadPartLeft: layers[1] = kImageLeft; break;
    case kVrimPadPartCentre:
      if (m_nCentreMode == kVrimPadCentreOk)
        layers[1] = kImageOkOn;
      else if (m_nCentreMode == kVrimPadCentreCut)
        layers[1] = kImageCutOn;
      break;
    default: break;
  }
  for (int layer : layers)
  {
    if (layer < 0)
      continue;
    const CDV_Image& image = m_Images[layer];
    if (!IsPicture(image))
      continue;
    // The loops stop at the smaller of pad and picture, so neither the picture is read nor the
    // bitmap written beyond its edge.
    const int64_t w = std::min(width, image.GetWidth()), h = std::min(height, image.GetHeight());
    for (int64_t y = 0; y < h; ++y)
      for (int64_t x = 0; x < w; ++x)
        BlendOver(pixels + y * stride + x * 4, image.GetPixelPtr(x, y));
  }
  m_Bitmap.MarkDirty();
}

// Answers 0xRRGGBB from a pixel stored blue first: the bytes 10, 20, 30 (hex) give 0x302010. A
// point outside the pad gives 0, which cannot be told from black.
uint32_t CDV_VrimControlBladeMoverImagePad::GetBitmapPixel(int64_t x, int64_t y)
{
  bool isCopy = false;
  const uint8_t* pixels = m_Bitmap.GetPixelData(isCopy);
  if (pixels == nullptr || x < 0 || y < 0 || x >= m_nPadWidth || y >= m_nPadHeight)
    return 0;
  const uint8_t* p = pixels + y * m_Bitmap.GetStride() + x * 4;
  return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

void CDV_VrimControlBladeMoverImagePad::Refresh()
{
  // Compose comes first, since Redraw only puts the finished bitmap on the screen.
  Compose();
  Redraw();
}

void CDV_VrimControlBladeMoverImagePad::Paint()
{
  if (m_pPaintContext != nullptr)
    m_Bitmap.DrawToCGContextAt(m_pPaintContext, 0, 0);
}

void CDV_VrimControlBladeMoverImagePad::SetActive(bool active)
{
  // This must happen before the base clears m_bActive. OnMouseUp and OnKeyUp ignore an inactive
  // pad, so the release of a held arrow would never end its movement.
  if (!active)
    InterruptPress();
  CDV_VrimControlBladeMover::SetActive(active);
}

void CDV_VrimControlBladeMoverImagePad::InterruptPress()
{
  // The range test relies on the four arrow constants running from up to left, with neither the
  // centre nor the empty value among them; OnMouseUp and OnKeyUp rely on it as well. A held centre
  // is dropped without ReleaseCentre, so an interruption is not taken for a click.
  if (m_nPressed >= kVrimPadPartUp && m_nPressed <= kVrimPadPartLeft)
    ReleaseArrow(false);
  if (m_nPressed != kVrimPadPartNone)
  {
    m_nPressed = kVrimPadPartNone;
    Refresh();
  }
}

void CDV_VrimControlBladeMoverImagePad::OnPressInterrupted()
{
  InterruptPress();
}

void CDV_VrimControlBladeMoverImagePad::OnMouseDown(int64_t x, int64_t y)
{
  if (!m_bActive || !AcceptsMousePress(x, y))
    return;
  const int64_t part = HitTest(x, y);
  if (part == kVrimPadPartNone)
    return;
  if (part == kVrimPadPartCentre)
  {
    // This is asked before InterruptPress, so a click on a centre that does not count leaves a
    // running press alone.
    if (!CentreCounts())
      return;
    InterruptPress();
    m_nPressed = kVrimPadPartCentre;
    Refresh();
    PressCentre();
    return;
  }
  // A press that replaces another (the release was lost) first ends the running movement.
  if (m_nPressed != part)
    InterruptPress();
  // Only arrows are remembered in m_nLastPressed; a centre press leaves it unchanged.
  m_nPressed = m_nLastPressed = part;
  Refresh();
  // The second argument tells the source of the press: false for the mouse here, true from
  // OnKeyDown.
  PressArrow(part, false, MousePressFlags());
}

void CDV_VrimControlBladeMoverImagePad::OnMouseUp(int64_t x, int64_t y, uint64_t flags)
{
  if (!m_bActive)
    return;
  // A held arrow ends wherever the pointer is let go. The centre gets the coordinates, so
  // ReleaseCentre can tell where the button came up. m_nPressed is cleared only after these calls.
  if (m_nPressed >= kVrimPadPartUp && m_nPressed <= kVrimPadPartLeft)
    ReleaseArrow(false);
  else if (m_nPressed == kVrimPadPartCentre)
    ReleaseCentre(x, y);
  m_nPressed = kVrimPadPartNone;
  Refresh();
}

bool CDV_VrimControlBladeMoverImagePad::OnKeyDown(uint32_t character, uint64_t flags)
{
  if (!m_bActive || !BeforeKey())
    return false;
  const int64_t part = ArrowOfKey(character);
  if (part != kVrimPadPartNone)
  {
    // Key repeat sends the same arrow again; the press then goes on without an interruption and
    // PressArrow is called once more.
    if (m_nPressed != part)
      InterruptPress();
    m_nPressed = m_nLastPressed = part;
    Refresh();
    PressArrow(part, true, flags);
    return true;
  }
  // Return and Enter confirm directly, without a pressed state or a redraw. When ReturnConfirms
  // refuses, the key is reported as not handled.
  if ((character == kVrimPadKeyReturn || character == kVrimPadKeyEnter) && ReturnConfirms())
  {
    ConfirmCentre();
    return true;
  }
  return false;
}

// The key itself is not compared: the release acts on whatever part is pressed at that moment.
bool CDV_VrimControlBladeMoverImagePad::OnKeyUp(uint32_t character, uint64_t flags)
{
  if (!m_bActive)
    return false;
  const bool arrow = m_nPressed >= kVrimPadPartUp && m_nPressed <= kVrimPadPartLeft;
  if (arrow)
    ReleaseArrow(true);
  // Read before the state is cleared, because the result tells whether the release ended a press.
  const bool pressed = m_nPressed != kVrimPadPartNone;
  m_nPressed = kVrimPadPartNone;
  Refresh();
  return pressed;
}

int64_t CDV_VrimControlBladeMoverImagePad::ArrowOfKey(uint32_t character)
{
  switch (character)
  {
    case kVrimPadKeyUp: return kVrimPadPartUp;
    case kVrimPadKeyDown: return kVrimPadPartDown;
    case kVrimPadKeyLeft: return kVrimPadPartLeft;
    case kVrimPadKeyRight: return kVrimPadPartRight;
    default: return kVrimPadPartNone;
  }
}

// Command with Shift gives 0, Command alone 1, no modifier 2 and Shift alone 3. Option counts only
// without those two and gives the caller's optionMode, so Command with Option is still 1. Control
// has no influence.
int64_t CDV_VrimControlBladeMoverImagePad::StepModeOfFlags(uint64_t flags, int64_t optionMode)
{
  const bool command = (flags & kDV_ModifierCommand) != 0;
  const bool shift = (flags & kDV_ModifierShift) != 0;
  const bool option = (flags & kDV_ModifierOption) != 0;
  if (command)
    return shift ? 0 : 1;
  if (shift)
    return 3;
  return option ? optionMode : 2;
}

// A mouse press brings no modifier flags with it, so they are gathered from the current key state
// into the same bits that a key event passes. PressArrow can thus treat both sources alike.
uint64_t CDV_VrimControlBladeMoverImagePad::MousePressFlags()
{
  uint64_t flags = 0;
  if (IsCommandFlag())
    flags |= kDV_ModifierCommand;
  if (IsOptionFlag())
    flags |= kDV_ModifierOption;
  if (IsControlFlag())
    flags |= kDV_ModifierControl;
  if (IsShiftKeyDown())
    flags |= kDV_ModifierShift;
  return flags;
}
