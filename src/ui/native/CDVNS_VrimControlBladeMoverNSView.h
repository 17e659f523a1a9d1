// The native view of the jog pads: flipped, takes the keyboard focus, and passes presses (a
// second click of a double click as such), releases, key presses and releases to its control's
// CDV_JogPadViewEvents. Keys arrive as key-table characters (arrows 0xF700 to 0xF703, Return 13,
// keypad Enter 3) with the modifier flags above the low 16 bits; a repeated key press is passed
// on as another press, a repeated release is not. Losing the focus, being hidden and the
// window's deactivation tell the control that a press in progress has ended. A disabled view
// passes nothing.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>

class CDV_JogPadViewEvents;

class CDVNS_VrimControlBladeMoverNSView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_VrimControlBladeMoverNSView(QWidget* parent = nullptr);
  ~CDVNS_VrimControlBladeMoverNSView() override;

  // The key-table character of a Qt key (the mat view's table; 0 when the key has none and its
  // text is not one unit).
  static uint32_t KeyCharacter(int key, const QString& text);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Once shown (or switched on), the pad takes the keyboard focus unless a field of its window
  // that the user types into holds it, so that the arrow keys reach it as soon as it can act.
  void showEvent(QShowEvent* event) override;

private:
  enum class MouseKind
  {
    Press,
    DoubleClick,
    Release
  };
  // Hands a left-button event to the pad; false when there is no pad or another button.
  bool PassMouse(QMouseEvent* event, MouseKind kind);
  CDV_JogPadViewEvents* Events() const;
  void TakeFreeFocus();
};

// Registers the pad's peer class ("CDVNS_VrimControlBladeMoverNSViewControl_Impl") and its view
// class ("CDVNS_VrimControlBladeMoverNSView") with the layout loader.
void RegisterBladeMoverViewPeers();
