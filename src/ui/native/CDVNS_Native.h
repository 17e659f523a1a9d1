// Helpers of the window layer over Qt: native handles, control tags, back pointers from views to
// their toolkit controls, and modifier flags.
#pragma once

#include <QtCore/QObject>
#include <QtCore/Qt>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/CDV_UiTypes.h"

class QPainter;
class QWidget;
class CDV_Control;

// Native views pass through plain code as opaque handles.
// A frame coordinate as whole pixels: rounded, limited to +-1e9, 0 for NaN and infinities.
inline int RoundToInt(double value)
{
  if (!std::isfinite(value))
    return 0;
  return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// A value as a whole int of a Qt control: truncated toward zero, kept within int, 0 for NaN.
inline int TruncToInt(double value)
{
  if (std::isnan(value))
    return 0;
  if (value >= 2147483647.0)
    return 2147483647;
  if (value <= -2147483648.0)
    return -2147483647 - 1;
  return static_cast<int>(std::trunc(value));
}

inline QWidget* AsWidget(CDV_NativeView view)
{
  return reinterpret_cast<QWidget*>(view);
}
inline CDV_NativeView AsNativeView(QWidget* widget)
{
  return reinterpret_cast<CDV_NativeView>(widget);
}
inline QPainter* AsPainter(CDV_NativeGraphicsContext context)
{
  return reinterpret_cast<QPainter*>(context);
}
inline CDV_NativeGraphicsContext AsGraphicsContext(QPainter* painter)
{
  return reinterpret_cast<CDV_NativeGraphicsContext>(painter);
}

// The dynamic property that carries a control's id in a layout: the four-character code packed
// big-endian as a 32-bit integer ("ok  " is 1869291552).
inline constexpr const char* kDVNS_TagProperty = "tag";

// The tag of a widget (or action); false when it has none.
bool GetObjectTag(const QObject* object, int64_t& tag);
// The tag, or 0 when there is none.
int64_t ObjectTag(const QObject* object);
void SetObjectTag(QObject* object, int64_t tag);
// The first widget carrying the tag in a depth-first walk of `root` and its descendants (the
// root itself first); null when none.
QWidget* FindWidgetByTag(QWidget* root, int64_t tag);

// The toolkit control a view is bound to (the back pointer its control's peer set); null when
// none or after the control unhooked it.
CDV_Control* ControlOfView(const QWidget* view);

// Native views that keep a pointer to their toolkit control answer this; the dialog hands them
// the control when it attaches it.
class CDVNS_CPPControlHolder
{
public:
  virtual ~CDVNS_CPPControlHolder() = default;
  virtual void SetCPPControl(CDV_Control* control) = 0;
};

// Qt's keyboard modifiers as the toolkit's modifier flags (Shift 0x20000, Alt 0x80000,
// Meta 0x40000, Ctrl 0x100000).
uint64_t ModifierFlagsFromQt(Qt::KeyboardModifiers modifiers);

// The content view of a window: the central widget of a main window, else the window itself.
QWidget* ContentViewOf(QWidget* window);
