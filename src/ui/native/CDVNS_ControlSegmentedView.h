// The segmented control of the toolkit's layouts: a row of segments (checkable tool buttons) of
// which at most one is selected. A click by the user selects its segment and sends the action
// (actionTriggered); selecting from code sends nothing. Layouts set the number of segments with
// the "segmentCount" property (2 unless set).
#pragma once

#include <QtCore/QList>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

class CDVNS_NSSegmentedControl : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(int segmentCount READ segmentCount WRITE setSegmentCount)
  Q_PROPERTY(int selectedSegment READ selectedSegment WRITE setSelectedSegment)

public:
  // The most segments a control holds.
  static constexpr int kMaxSegments = 64;

  explicit CDVNS_NSSegmentedControl(QWidget* parent = nullptr);
  ~CDVNS_NSSegmentedControl() override;

  int segmentCount() const { return static_cast<int>(m_Segments.size()); }
  // Sets the number of segments (0 to kMaxSegments); segments that go lose their selection.
  void setSegmentCount(int count);
  // The selected segment, or -1.
  int selectedSegment() const;
  // Selects the segment; any other index selects none. Sends no action.
  void setSelectedSegment(int index);
  // A segment's label and image; false for an index outside the segments.
  bool setLabel(int index, const QString& text);
  bool setImage(int index, const QImage& image);
  // The button of a segment, or null.
  QToolButton* segmentButton(int index) const;

signals:
  void actionTriggered();

private:
  QButtonGroup* m_pGroup;
  QHBoxLayout* m_pLayout;
  QList<QToolButton*> m_Segments;
};
