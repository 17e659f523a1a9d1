// The split bar's native view over Qt.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class CDV_ControlSplitBar;

// The view of a split bar: draws the bar image ("HSplitter.png") over its bounds and the grip
// image ("HRidges.png") at its own size, centred. While its user interaction is on (it is at
// creation), a left-button press that is not a double click, the drags that follow and the
// release reach the bar's BeginDrag, Drag and EndDrag with the pointer in window coordinates and
// the modifier flags; with it off the events go to the usual handling (the parent's).
class CDVNS_NSSplitBarView : public QWidget
{
  Q_OBJECT

public:
  explicit CDVNS_NSSplitBarView(QWidget* parent = nullptr);
  ~CDVNS_NSSplitBarView() override;

  // The bar told about drags (null: none).
  void SetSplitBar(CDV_ControlSplitBar* bar) { m_pSplitBar = bar; }
  // The bar, while the control's binding to this view stands.
  CDV_ControlSplitBar* GetSplitBar() const;
  // Switches the user interaction.
  void SetEnable(bool enable) { m_bUserInteraction = enable; }
  bool IsUserInteractionEnabled() const { return m_bUserInteraction; }
  const QRect& GetGripRect() const { return m_GripRect; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // The pointer in window coordinates.
  QPoint WindowPoint(const QMouseEvent* event) const;
  void UpdateGripRect();

  CDV_ControlSplitBar* m_pSplitBar;
  QImage m_Background;
  QImage m_Grip;
  QRect m_GripRect;
  bool m_bUserInteraction;
};

// Registers the split bar's peer and its view class for layouts.
void RegisterSplitBarPeers();
