// The link's native view: a label that shows its text in blue with a single underline and sends
// every press of the main mouse button to its link control (CDV_ControlStaticLink::OnClick).
#pragma once

#include <QtWidgets/QLabel>

class QMouseEvent;

class CDVNS_NSTextFieldLink : public QLabel
{
  Q_OBJECT

public:
  explicit CDVNS_NSTextFieldLink(QWidget* parent = nullptr);
  ~CDVNS_NSTextFieldLink() override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Gives a label the link's look: pure blue text (red 0, green 0, blue 1, alpha 1) underlined
// over its whole length, as plain text.
void ApplyLinkLook(QLabel* label);
// Passes a press of the main mouse button on `view` to the link control bound to it; true when
// there was one.
bool ForwardLinkPress(QWidget* view);
