// The segmented control and the segmented view's peer over it.
#include "ui/native/CDVNS_ControlSegmentedView.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>

#include "ui/CDV_ControlSegmentedView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"
#include "ui/native/CDVNS_VrimBarViews.h"

// ---------------------------------------------------------------------------------------------
// CDVNS_NSSegmentedControl
// ---------------------------------------------------------------------------------------------

CDVNS_NSSegmentedControl::CDVNS_NSSegmentedControl(QWidget* parent)
    : QWidget(parent), m_pGroup(new QButtonGroup(this)), m_pLayout(new QHBoxLayout(this))
{
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setSpacing(0);
  m_pGroup->setExclusive(true);
  // idClicked comes from clicks and not from setChecked, which keeps selecting from code silent. A
  // click on the segment already selected sends the action again.
  connect(m_pGroup, &QButtonGroup::idClicked, this, [this] { emit actionTriggered(); });
  setSegmentCount(2);
}

CDVNS_NSSegmentedControl::~CDVNS_NSSegmentedControl() = default;

void CDVNS_NSSegmentedControl::setSegmentCount(int count)
{
  count = std::clamp(count, 0, kMaxSegments);
  // Segments go from the end, so the ids of those that stay still match their indexes.
  while (segmentCount() > count) {
    QToolButton* button = m_Segments.takeLast();
    m_pGroup->removeButton(button);
    delete button;
  }
  while (segmentCount() < count) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The id is the count before the append, so the first button gets 0 and each id equals the
    // button's index in m_Segments. selectedSegment depends on this, since it returns the checked
    // id as the index.
    m_pGroup->addButton(button, segmentCount());
    m_pLayout->addWidget(button);
    m_Segments.append(button);
  }
}

int CDVNS_NSSegmentedControl::selectedSegment() const
{
  // QButtonGroup gives -1 when no button is checked.
  return m_pGroup->checkedId();
}

void CDVNS_NSSegmentedControl::setSelectedSegment(int index)
{
  if (index >= 0 && index < segmentCount()) {
    // The exclusive group unchecks the segment selected before.
    m_Segments[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked: let go of it for the moment.
  m_pGroup->setExclusive(false);
  for (QToolButton* button : m_Segments)
    button->setChecked(false);
  m_pGroup->setExclusive(true);
}

bool CDVNS_NSSegmentedControl::setLabel(int index, const QString& text)
{
  QToolButton* button = segmentButton(index);
  if (button == nullptr)
    return false;
  button->setText(text);
  // A segment with a label shows it beside its image; one without shows the image centred.
  button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  return true;
}

bool CDVNS_NSSegmentedControl::setImage(int index, const QImage& image)
{
  QToolButton* button = segmentButton(index);
  // A null image is refused, so the segment keeps the picture it had.
  if (button == nullptr || image.isNull())
    return false;
  const QPixmap pixmap = QPixmap::fromImage(image);
  button->setIcon(QIcon(pixmap));
  // Without this the icon would be scaled down to the style's default icon size when the picture
  // is larger.
  button->setIconSize(pixmap.size());
  return true;
}

QToolButton* CDVNS_NSSegmentedControl::segmentButton(int index) const
{
  return index >= 0 && index < segmentCount() ? m_Segments[index] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// CDVNS_ControlSegmentedView_Impl
// ---------------------------------------------------------------------------------------------

namespace {

CDVNS_NSSegmentedControl* SegmentsOfPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<CDVNS_NSSegmentedControl*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlSegmentedView_Impl::CDVNS_ControlSegmentedView_Impl(CDV_Control* control) : CDVNS_Control_Impl(control) {}

CDVNS_ControlSegmentedView_Impl::~CDVNS_ControlSegmentedView_Impl() = default;

bool CDVNS_ControlSegmentedView_Impl::AttachView(CDV_NativeView view)
{
  if (qobject_cast<CDVNS_NSSegmentedControl*>(AsWidget(view)) == nullptr)
    return false;
  return BindView(view);
}

bool CDVNS_ControlSegmentedView_Impl::SetSegmentImage(int64_t index, const char* name)
{
  CDVNS_NSSegmentedControl* segments = SegmentsOfPeer(this);
  // Unlike SetSegmentLabel, this does not add segments: a picture for a segment that does not
  // exist yet is refused, so labels or the segment count come first.
  if (segments == nullptr || index < 0 || index >= segments->segmentCount())
    return false;
  // As the bars' pictures: a name ending ".icns" takes the PNG picture of the same base name.
  const QImage image = LoadBarImage(name);
  if (image.isNull())
    return false;
  return segments->setImage(static_cast<int>(index), image);
}

int64_t CDVNS_ControlSegmentedView_Impl::GetSelectedSegment()
{
  CDVNS_NSSegmentedControl* segments = SegmentsOfPeer(this);
  // The result is -1 when the control has no selection, but 0 when no segmented control is bound.
  return segments != nullptr ? segments->selectedSegment() : 0;
}

bool CDVNS_ControlSegmentedView_Impl::SetSegmentLabel(int64_t index, const char* text)
{
  CDVNS_NSSegmentedControl* segments = SegmentsOfPeer(this);
  if (segments == nullptr || index < 0 || index >= 1000)
    return false;
  // A label past the end lengthens the row: index 4 on a control with 2 segments makes 5, and
  // segments 2 and 3 stay without a label. setSegmentCount stops at kMaxSegments, so an index from
  // 64 to 999 still finds no button and setLabel returns false.
  if (index >= segments->segmentCount())
    segments->setSegmentCount(static_cast<int>(index) + 1);
  return segments->setLabel(static_cast<int>(index), QString::fromUtf8(text != nullptr ? text : ""));
}

void CDVNS_ControlSegmentedView_Impl::SetSelectedSegment(int64_t index)
{
  // The range is checked on the 64-bit value before it is narrowed; cast first, 4294967296 would
  // become 0 and select the first segment. Any index outside the row becomes -1, which clears the
  // selection.
  if (CDVNS_NSSegmentedControl* segments = SegmentsOfPeer(this))
    segments->setSelectedSegment(index >= 0 && index < segments->segmentCount() ? static_cast<int>(index) : -1);
}
