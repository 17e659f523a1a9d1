// The blade mover: the square jog pad with four arrows and a centre button with which the user
// moves the cutter's head (mouse or arrow keys) and confirms a head position (centre, Return or
// keypad Enter).
//
// The base class paints a white canvas the size of the control and handles nothing; the image
// pads (CDV_VrimControlBladeMoverImagePad) draw one of the two picture families, hit-test the
// parts by the alpha of their pictures and talk to the cut run's device. One class per protocol
// family derives from it (HP-GL, and a brand folder's own pads). The owner attaches the pad to the
// view whose control id is "uDir"; everything runs on the main thread.
//
// Head positions go to the owner through the position callback (x, y in device units, a code:
// 0 centre pressed, 1 confirmed, 2 left, 4 right, 8 up, 16 down). Coordinates are top-left.
#pragma once

#include <cstdint>
#include <string>

#include "image/CDV_ImagePng.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_JogPadViewEvents.h"

class CDV_Dialog;
class CDV_VrimDevice;

// The pad's parts (the pressed part).
enum : int64_t
{
  kVrimPadPartNone = 0,
  kVrimPadPartUp = 1,
  kVrimPadPartDown = 2,
  kVrimPadPartRight = 3,
  kVrimPadPartLeft = 4,
  kVrimPadPartCentre = 5,
};

// Centre modes: no centre button, the "cut" face, the "ok" face; on the HP-GL pad also the
// mode in which the arrows report directions to the owner instead of moving the head.
enum : int64_t
{
  kVrimPadCentreNone = 0,
  kVrimPadCentreCut = 1,
  kVrimPadCentreOk = 2,
  kVrimPadCentreDirections = 3,
};

// Codes of the position callback.
enum : uint64_t
{
  kVrimPadReportCentre = 0,
  kVrimPadReportConfirm = 1,
  kVrimPadReportLeft = 2,
  kVrimPadReportRight = 4,
  kVrimPadReportUp = 8,
  kVrimPadReportDown = 16,
};

// Directions of the direction callback.
enum : int64_t
{
  kVrimPadDirectionLeft = 1,
  kVrimPadDirectionUp = 2,
  kVrimPadDirectionRight = 3,
  kVrimPadDirectionDown = 4,
};

// Key-table characters the pads act on.
inline constexpr uint32_t kVrimPadKeyUp = 0xF700;
inline constexpr uint32_t kVrimPadKeyDown = 0xF701;
inline constexpr uint32_t kVrimPadKeyLeft = 0xF702;
inline constexpr uint32_t kVrimPadKeyRight = 0xF703;
inline constexpr uint32_t kVrimPadKeyReturn = 13;
inline constexpr uint32_t kVrimPadKeyEnter = 3;

// (x, y, code, user value); x and y point at the head position in device units.
using TDV_PadPositionCallback = void (*)(int64_t* x, int64_t* y, uint64_t code, void* user);
// (direction, 1, user value).
using TDV_PadDirectionCallback = void (*)(int64_t direction, int64_t count, void* user);
// (user value, x, y) before a mouse press; false swallows the press.
using TDV_PadPressFilter = bool (*)(void* user, int64_t x, int64_t y);

class CDV_VrimControlBladeMover : public CDV_Control, public CDV_JogPadViewEvents
{
public:
  CDV_VrimControlBladeMover();
  ~CDV_VrimControlBladeMover() override;

  // ---- operations of the control
  // Wraps the view in the pad's peer; nothing without a view.
  void WrapNative(CDV_NativeView view) override;
  // Measures the control, makes the white canvas of that size, clears the zero point, Setup.
  bool OnInit() override;
  // Paints into the context (kept for the duration of the paint).
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // ---- the pad's own operations
  virtual void Paint();
  // Stores the active flag and enables or disables the control.
  virtual void SetActive(bool active);
  void OnMouseDown(int64_t x, int64_t y) override {}
  void OnDoubleClick(int64_t x, int64_t y) override {}
  void OnMouseUp(int64_t x, int64_t y, uint64_t flags) override {}
  virtual bool IsJogPad() { return false; }
  bool OnKeyDown(uint32_t character, uint64_t flags) override { return false; }
  bool OnKeyUp(uint32_t character, uint64_t flags) override { return false; }
  // Bits 18, 20 and 19 of the stored modifier word.
  virtual bool IsControlFlag() { return (m_nModifiers & 0x40000) != 0; }
  virtual bool IsCommandFlag() { return (m_nModifiers & 0x100000) != 0; }
  virtual bool IsOptionFlag() { return (m_nModifiers & 0x80000) != 0; }
  // The live state of the Shift key (the keyboard-state interface).
  virtual bool IsShiftKeyDown();
  virtual void Refresh() { Redraw(); }
  virtual void Setup();
  // A press can no longer end with a release (focus lost, view hidden, window deactivated).
  void OnPressInterrupted() override {}

  // ---- what the owners call
  // Stores the centre mode; Refresh when it changed.
  virtual void SetCentreMode(int64_t mode);
  // The centre's confirmation without a press (code 1); nothing in the base.
  virtual void ConfirmCentre() {}
  // The names the other windows use for the same operations.
  void SetPadMode(int64_t mode) { SetCentreMode(mode); }
  void SetMode(int64_t mode) { SetCentreMode(mode); }
  void EnablePad(bool on) { SetActive(on); }
  void PressOk() { ConfirmCentre(); }

  void SetPositionCallback(TDV_PadPositionCallback callback, void* user)
  {
    m_pfnPosition = callback;
    m_pPositionUser = user;
  }
  void SetDirectionCallback(TDV_PadDirectionCallback callback, void* user)
  {
    m_pfnDirection = callback;
    m_pDirectionUser = user;
  }
  void SetPressFilter(TDV_PadPressFilter filter, void* user)
  {
    m_pfnPressFilter = filter;
    m_pPressFilterUser = user;
  }

  int64_t GetCentreMode() const { return m_nCentreMode; }
  int64_t GetPadMode() const { return m_nCentreMode; }
  bool IsActive() const { return m_bActive; }
  bool IsPadOn() const { return m_bActive; }
  uint64_t GetModifierWord() const { return m_nModifiers; }
  int64_t GetPadWidth() const { return m_nPadWidth; }
  int64_t GetPadHeight() const { return m_nPadHeight; }

protected:
  // Calls the position callback (when one is set) with the position and the code.
  void ReportPosition(int64_t x, int64_t y, uint64_t code);
  // The control's client size, or the fallback when the control has no view yet.
  void GetDrawSize(int64_t fallback, int64_t& width, int64_t& height);

  CDV_DrawContext m_Canvas;
  CDV_NativeGraphicsContext m_pPaintContext = nullptr;
  TDV_PadPositionCallback m_pfnPosition = nullptr;
  void* m_pPositionUser = nullptr;
  TDV_PadDirectionCallback m_pfnDirection = nullptr;
  void* m_pDirectionUser = nullptr;
  TDV_PadPressFilter m_pfnPressFilter = nullptr;
  void* m_pPressFilterUser = nullptr;
  int64_t m_nPadWidth = 0, m_nPadHeight = 0;
  int64_t m_nZeroX = 0, m_nZeroY = 0;
  bool m_bActive = true;
  uint64_t m_nModifiers = 0;
  int64_t m_nCentreMode = kVrimPadCentreNone;
};

// The pads drawn from a picture family: the named file and eight siblings ("_ok", "_okon",
// "_cut", "_cuton", "_up", "_down", "_left", "_right") in the resources folder, each scaled to
// the pad's size. A part is hit where its picture's alpha is not zero (the centre is tested
// against "_okon" in every mode); the order is centre, left, up, right, down.
class CDV_VrimControlBladeMoverImagePad : public CDV_VrimControlBladeMover
{
public:
  // Indexes of the nine pictures.
  enum : int
  {
    kImageFace = 0,
    kImageCut,
    kImageCutOn,
    kImageOk,
    kImageOkOn,
    kImageUp,
    kImageDown,
    kImageLeft,
    kImageRight,
    kImageCount
  };

  // `family` is the base file name of the pictures ("blackcatpad", or a brand's own family);
  // `side` 100, 128 or 160.
  CDV_VrimControlBladeMoverImagePad(CDV_Dialog* owner, CDV_VrimDevice* device, int64_t side, const char* family);
  ~CDV_VrimControlBladeMoverImagePad() override;

  bool IsJogPad() override { return true; }
  // Sizes the control to side x side, clears the pressed parts and the centre mode, makes the
  // bitmap, fills it with the background, loads the pictures and draws the plain face.
  void Setup() override;
  // Draws the composed bitmap into the paint's context.
  void Paint() override;
  // Composes the picture again and redraws the control.
  void Refresh() override;
  // Stops a press in progress when the pad is switched off.
  void SetActive(bool active) override;

  void OnMouseDown(int64_t x, int64_t y) override;
  void OnMouseUp(int64_t x, int64_t y, uint64_t flags) override;
  bool OnKeyDown(uint32_t character, uint64_t flags) override;
  bool OnKeyUp(uint32_t character, uint64_t flags) override;
  void OnPressInterrupted() override;

  // Loads the nine pictures scaled to the client size; false when one is missing.
  virtual bool LoadImages();

  // The part at (x, y), 0 for none.
  int64_t HitTest(int64_t x, int64_t y) const;
  // The picture composed in the bitmap: the face by centre mode, then the pressed part.
  void Compose();
  // The bitmap's pixel (x, y) as 0x00RRGGBB; 0 outside.
  uint32_t GetBitmapPixel(int64_t x, int64_t y);

  int64_t GetPressedPart() const { return m_nPressed; }
  int64_t GetLastPressedPart() const { return m_nLastPressed; }
  int64_t GetSide() const { return m_nSide; }
  const CDV_ImagePng& GetImage(int index) const { return m_Images[index]; }
  CDV_VrimDevice* GetDevice() const { return m_pDevice; }
  CDV_Dialog* GetOwnerDialog() const { return m_pOwnerDialog; }

  // The background colour, red 0xDA, green 0xD8, blue 0xC5.
  static constexpr uint32_t kBackground = 0xDAD8C5;

protected:
  // ---- what the families do with a press
  // Whether a mouse press reaches the pad at all (the HP-GL pad's press filter).
  virtual bool AcceptsMousePress(int64_t x, int64_t y) { return true; }
  // Whether a press on the centre counts in the current centre mode.
  virtual bool CentreCounts() { return m_nCentreMode != kVrimPadCentreNone; }
  // An arrow was pressed (by key when `key` is true, with the key's flags).
  virtual void PressArrow(int64_t part, bool key, uint64_t flags) = 0;
  // An arrow's press ended (by key when `key` is true; an interruption counts as a mouse
  // release).
  virtual void ReleaseArrow(bool key) = 0;
  // The centre was pressed, or released at (x, y).
  virtual void PressCentre() = 0;
  virtual void ReleaseCentre(int64_t x, int64_t y) {}
  // Whether Return and Enter confirm the centre.
  virtual bool ReturnConfirms() { return true; }
  // Called before any key press is handled; false leaves the key unhandled.
  virtual bool BeforeKey() { return true; }

  // Ends the arrow press in progress as a release would (nothing when no arrow is pressed).
  void InterruptPress();
  // The arrow part of a key-table character, or 0.
  static int64_t ArrowOfKey(uint32_t character);
  // The step mode of a key's modifier flags: Command and Shift 0, Command 1, Shift 3, Option
  // alone `optionMode`, none 2.
  static int64_t StepModeOfFlags(uint64_t flags, int64_t optionMode);
  // The flags a mouse press stands for: Command and Option from the stored modifier word,
  // Shift from the live Shift key.
  uint64_t MousePressFlags();

  CDV_Dialog* m_pOwnerDialog;  // not owned
  CDV_VrimDevice* m_pDevice;   // not owned
  CDV_ImagePng m_Images[kImageCount];
  CDV_DrawContext m_Bitmap;
  int64_t m_nPressed = kVrimPadPartNone;
  int64_t m_nLastPressed = kVrimPadPartNone;
  int64_t m_nSide;
  std::string m_strFamily;
};
