// Mouse cursors: the record a view keeps for the cursor that fits its tool or the spot under the
// mouse, and the window system's cursor functions behind it.
//
// A `CDV_Cursor` is either one of the standard cursors, chosen by a kind number, or a custom
// cursor made from an image of the program's resources with a hot spot (pixels from the image's
// top-left corner). A custom cursor takes precedence over the kind. Standard kinds:
//   0 none, 1 arrow, 2 crosshair, 3 open hand, 4 I-beam, 5 none, 6 resize up and down,
//   7 resize left and right; other kinds set nothing.
// A cursor can be set for the moment (Apply), for one view through the view's peer
// (ApplyToView), or for the whole program (ApplyGlobally) until RemoveGlobalCursor.
//
// Cursors live on the main thread.
#pragma once

#include <cstdint>

class CDVNS_Control_Impl;

// A native cursor as plain code sees it.
struct CDV_NativeCursorObject;
using CDV_NativeCursor = CDV_NativeCursorObject*;

// The standard cursor kinds.
constexpr int32_t kDV_CursorNone = 0;
constexpr int32_t kDV_CursorArrow = 1;
constexpr int32_t kDV_CursorCrosshair = 2;
constexpr int32_t kDV_CursorOpenHand = 3;
constexpr int32_t kDV_CursorIBeam = 4;
constexpr int32_t kDV_CursorResizeUpDown = 6;
constexpr int32_t kDV_CursorResizeLeftRight = 7;

// The window system's cursor functions (installed by the window layer; tests may install their
// own). Without them no cursor is made or shown.
class CDV_CursorServices
{
public:
  virtual ~CDV_CursorServices() = default;
  // Shows the standard cursor of the kind now; false (nothing shown) for 0, 5 and unlisted kinds.
  virtual bool SetStandardCursor(int32_t kind) = 0;
  // A cursor from the image file with the hot spot; null when the file does not decode.
  virtual CDV_NativeCursor CreateCursorFromImageFile(const char* path, int64_t hotX, int64_t hotY) = 0;
  virtual void ReleaseCursor(CDV_NativeCursor cursor) = 0;
  // Shows the cursor now.
  virtual void SetCursor(CDV_NativeCursor cursor) = 0;
  // Shows the cursor in every window of the program (not in panels) until RemoveGlobalCursor;
  // the windows keep taking clicks.
  virtual void SetGlobalCursor(CDV_NativeCursor cursor) = 0;
  virtual void RemoveGlobalCursor() = 0;
};

// The services in force, or null; null removes them. The installer keeps them alive.
void SetCursorServices(CDV_CursorServices* services);
CDV_CursorServices* GetCursorServices();

class CDV_Cursor
{
public:
  // No custom cursor, kind 0, hot spot (0, 0).
  CDV_Cursor();
  // As Release.
  ~CDV_Cursor();
  CDV_Cursor(const CDV_Cursor&) = delete;
  CDV_Cursor& operator=(const CDV_Cursor&) = delete;

  // Kind 0; the custom cursor is released. True.
  bool Release();
  // Stores the kind; true.
  bool SetKind(int32_t kind);
  // Stores the hot spot, then makes the custom cursor from the resource image `name` (a plain
  // file name in the resources folder). False when the resource is missing or does not decode;
  // a custom cursor made before then stays.
  bool LoadFile(const char* name, int64_t hotX, int64_t hotY);
  // Stores the hot spot and makes no cursor (custom cursors come only from files); false.
  bool LoadResource(const void* resource, int64_t hotX, int64_t hotY);
  // Shows the cursor now: the custom cursor when there is one, else the kind's (nothing for 0,
  // 5 or an unlisted kind).
  void Apply() const;
  // With a peer: hands this record to the peer, which applies it to its view; without: Apply.
  void ApplyToView(CDVNS_Control_Impl* peer) const;
  // With a custom cursor: shows it in every window of the program until RemoveGlobalCursor;
  // without one: nothing.
  void ApplyGlobally() const;
  // Ends what ApplyGlobally began; nothing when no global cursor is shown.
  static void RemoveGlobalCursor();

  int32_t GetKind() const { return m_nKind; }
  CDV_NativeCursor GetNativeCursor() const { return m_pCursor; }
  bool HasCustomCursor() const { return m_pCursor != nullptr; }
  int64_t GetHotX() const { return m_nHotX; }
  int64_t GetHotY() const { return m_nHotY; }

private:
  int64_t m_nHotX;
  int64_t m_nHotY;
  CDV_NativeCursor m_pCursor;  // owned
  int32_t m_nKind;
};
