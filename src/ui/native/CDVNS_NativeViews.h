// Small native view classes of the toolkit's layouts: the stepper and the edit box's little
// arrows, the transparent window, the icon image holder, the toolkit's text field and the
// flipped views. Layouts name them as promoted widgets; the layout loader creates them.
#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <cstdint>

#include "ui/CDV_UiTypes.h"
#include "ui/native/CDVNS_Native.h"

class QToolButton;
class CDV_ControlLittleArrows;

// A stepper: two small arrow buttons over an integer value. A click on an arrow changes the value
// by the increment within the range (no wrapping) and then sends the action (actionTriggered),
// also when the value could not change.
class CDVNS_NSStepper : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_NSStepper(QWidget* parent = nullptr);
  ~CDVNS_NSStepper() override;

  int intValue() const { return m_nValue; }
  // Sets the value (clamped to the range) without sending the action.
  void setIntValue(int value);
  void setRange(int minimum, int maximum);
  int minValue() const { return m_nMinimum; }
  int maxValue() const { return m_nMaximum; }
  void setIncrement(int increment) { m_nIncrement = increment; }
  int increment() const { return m_nIncrement; }

  // What a click on the up or the down arrow does.
  void StepUp();
  void StepDown();

  QSize sizeHint() const override;

signals:
  void actionTriggered();

private:
  QToolButton* m_pUp;
  QToolButton* m_pDown;
  int m_nValue;
  int m_nMinimum;
  int m_nMaximum;
  int m_nIncrement;
};

// The stepper beside an edit box (the edit box's little arrows): each change of its value steps
// the edit box once, up when the value grew and down when it shrank. Its own value only tells up
// from down and is never reset.
class CDVNS_EditNSStepper : public CDVNS_NSStepper
{
  Q_OBJECT

public:
  explicit CDVNS_EditNSStepper(QWidget* parent = nullptr);
  ~CDVNS_EditNSStepper() override;

  // Binds the little-arrows control; the value starts at 0 in the range -9,999,999 to 9,999,999
  // and the stepper becomes its own action target.
  void Init(CDV_ControlLittleArrows* arrows);
  // The action: compares the sender's value with the last one seen and steps the edit box.
  void OnClickStepper(CDVNS_NSStepper* sender);

  int GetOldValue() const { return m_OldValue; }
  CDV_ControlLittleArrows* GetControlLittleArrows() const { return m_pControlLittleArrows; }

private:
  int m_OldValue;
  CDV_ControlLittleArrows* m_pControlLittleArrows;
  bool m_bConnected;
};

// A borderless, see-through window: the content draws what is visible.
class CDVNS_NSWindowTransparent : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_NSWindowTransparent(QWidget* parent = nullptr);
  ~CDVNS_NSWindowTransparent() override;

  // A window with the content rectangle; whatever the style mask asks, it is borderless.
  static CDVNS_NSWindowTransparent* Create(const DV_FRAME& contentRect, uint64_t styleMask);
};

// A named image of the program's resources, for the toolkit's icons.
class CDVNS_Icon
{
public:
  CDVNS_Icon();
  ~CDVNS_Icon();

  // Loads the resource image of that name (without an extension ".png" is tried too); true
  // when found.
  bool Load(const char* name);
  // The image, or null.
  const QImage* GetImage() const;
  // The image's pixels (premultiplied ARGB) for its whole rectangle; owned by the icon; null
  // without an image.
  const QImage* CreateCGImage();

private:
  QImage m_Image;
  QImage m_Bitmap;
};

// Gives a button view the named resource image as its icon, at the image's size; false (nothing
// changed) when the view is no button or no image has that name.
bool SetButtonIconNamed(CDV_NativeView view, const char* name);

// The toolkit's text field: a line edit that knows its toolkit control.
class CDVNS_NSTextField : public QLineEdit, public CDVNS_CPPControlHolder
{
  Q_OBJECT

public:
  explicit CDVNS_NSTextField(QWidget* parent = nullptr);
  ~CDVNS_NSTextField() override;

  void SetCPPControl(CDV_Control* control) override { m_pCPPControl = control; }
  // The edit control it belongs to, while its binding stands.
  CDV_Control* GetCPPControl() const;

private:
  CDV_Control* m_pCPPControl;
};

// The content view of windows that dialogs create in code: top-down coordinates (as every Qt
// widget has); it ignores the resizing of its parent.
class CDVNS_ViewFlipped : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_ViewFlipped(QWidget* parent = nullptr);
  ~CDVNS_ViewFlipped() override;

  bool isFlipped() const { return true; }
};

// The clip view of scroll views (flipped).
class CDVNS_NSClipView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_NSClipView(QWidget* parent = nullptr);
  ~CDVNS_NSClipView() override;

  bool isFlipped() const { return true; }
};
