// The settings of a page's canvas (the garment or mat template shown under the design): view and
// size names, position, size, angle, flips and fill. Held by every canvas object as the settings
// last applied to it, by the canvas library window as its working copy and by the project file
// readers while a canvas element is read. Every setter counts a change only when the value
// differs, so callers apply the record only when something really changed.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"
#include "foundation/CDV_String.h"

// Where a canvas template came from ("st" of the project file).
enum EDV_CanvasSource : int32_t
{
  kDV_CanvasSourceLibrary = 0,  // written "l"
  kDV_CanvasSourceFile = 1,     // written "f"
};

class CDV_VrimCanvasSettings
{
public:
  // The smallest width or height a typed size may have, in inches.
  static constexpr double kMinTypedSize = 0.1;
  // Angles of a larger magnitude (degrees) are refused.
  static constexpr double kMaxAngleMagnitude = 360.0e6;

  CDV_VrimCanvasSettings();
  CDV_VrimCanvasSettings(const CDV_VrimCanvasSettings&) = delete;
  CDV_VrimCanvasSettings& operator=(const CDV_VrimCanvasSettings&) = delete;

  // Position in inches; a value that is not finite is refused (false, nothing changes).
  bool SetX(double x);
  bool SetY(double y);
  // False for a width below 0.1 or not finite. With keep-ratio the height follows the new width
  // (one change in all).
  bool SetWidth(double width);
  bool SetHeight(double height);
  // Both sides without the 0.1 limit or keep-ratio, one change for each side that differs; then
  // both flips are cleared without counting. Sides that are not finite or not above 0 are refused
  // (false, nothing changes).
  bool SetSize(double width, double height);
  void SetKeepRatio(bool on);
  void SetFlipHorizontal(bool on);
  void SetFlipVertical(bool on);
  void SetUseFillColor(bool on);
  void SetSource(int32_t source);
  // Brought into [0, 360) first (-30 gives 330, 720 gives 0); an angle that is not finite or
  // beyond a million turns is refused (false, nothing changes).
  bool SetAngle(double degrees);
  void SetFillColor(const CDV_Color& color);

  void ClearChanges() { m_nChanges = 0; }
  // The changes counted since the last clear; `reset` clears them.
  uint64_t GetChanges(bool reset);

  // Copies everything but the keep-ratio flag and the counter, and counts one change.
  void CopyFrom(const CDV_VrimCanvasSettings& other);
  // Equal in everything but the keep-ratio flag and the counter.
  bool operator==(const CDV_VrimCanvasSettings& other) const;
  bool operator!=(const CDV_VrimCanvasSettings& other) const { return !(*this == other); }

  // `degrees` brought into [0, 360); false (nothing written) when it is not finite or beyond a
  // million turns.
  static bool NormalizeAngle(double degrees, double& out);

  CDV_String m_strViewName;
  CDV_String m_strSizeName;
  double m_dX = 0.0;
  double m_dY = 0.0;
  double m_dWidth = 1.0;
  double m_dHeight = 1.0;
  double m_dAngle = 0.0;
  int64_t m_nId = 0;
  int32_t m_nSource = kDV_CanvasSourceLibrary;
  bool m_bKeepRatio = false;
  bool m_bFlipHorizontal = false;
  bool m_bFlipVertical = false;
  bool m_bUseFillColor = true;
  CDV_Color m_FillColor;
  uint64_t m_nChanges = 0;

private:
  // Stores a double and counts a change when it differs.
  void StoreDouble(double& field, double value);
  void StoreBool(bool& field, bool value);
};
