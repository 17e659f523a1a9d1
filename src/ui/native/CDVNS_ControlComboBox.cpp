// The combo box's peer over an editable QComboBox.
//
// The box's text field (the combo box's line edit) is bound to the control as well, so that the
// end of editing reaches the dialog as it does for an edit box. Typing never adds values to the
// list.
#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include "foundation/CDV_String.h"
#include "ui/CDV_Control.h"
#include "ui/CDV_ControlComboBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/internal/CDVNS_ViewBinding.h"

struct CDVNS_ControlComboBox_Impl::FieldBinding
{
  QPointer<CDVNS_ViewBindingObject> object;
};

namespace {

QComboBox* ComboOfPeer(const CDVNS_Control_Impl* peer)
{
  return qobject_cast<QComboBox*>(AsWidget(peer->GetView()));
}

}  // namespace

CDVNS_ControlComboBox_Impl::CDVNS_ControlComboBox_Impl(CDV_Control* control)
    : CDVNS_Control_Impl(control), m_pField(new FieldBinding)
{
}

CDVNS_ControlComboBox_Impl::~CDVNS_ControlComboBox_Impl()
{
  delete m_pField->object.data();
  delete m_pField;
  m_pField = nullptr;
}

bool CDVNS_ControlComboBox_Impl::AttachView(CDV_NativeView view)
{
  auto* combo = qobject_cast<QComboBox*>(AsWidget(view));
  if (combo == nullptr || !BindView(view))
    return false;
  combo->setInsertPolicy(QComboBox::NoInsert);
  if (!combo->isEditable()) {
    combo->setEditable(true);
    // The window's controller wired the fields it found when it loaded; this one is new.
    CDV_Dialog* dialog = m_pControl != nullptr ? m_pControl->GetDialog() : nullptr;
    CDVNS_ControllerBase* controller = dialog != nullptr ? dialog->GetNativeControllerOf() : nullptr;
    QLineEdit* field = combo->lineEdit();
    if (controller != nullptr && field != nullptr)
      QObject::connect(field, &QLineEdit::editingFinished, controller,
                       [controller, field] { controller->controlTextDidEndEditing(field); });
  }
  delete m_pField->object.data();
  if (QLineEdit* field = combo->lineEdit())
    m_pField->object = new CDVNS_ViewBindingObject(field, m_pControl);
  return true;
}

bool CDVNS_ControlComboBox_Impl::Unhook()
{
  if (m_pField->object != nullptr)
    m_pField->object->SetControl(nullptr);
  return CDVNS_Control_Impl::Unhook();
}

void CDVNS_ControlComboBox_Impl::DetachView()
{
  delete m_pField->object.data();
  m_pField->object = nullptr;
  CDVNS_Control_Impl::DetachView();
}

bool CDVNS_ControlComboBox_Impl::GetText(CDV_String& text)
{
  QComboBox* combo = ComboOfPeer(this);
  if (combo == nullptr)
    return false;
  const QByteArray utf8 = combo->currentText().toUtf8();
  text.Assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  return true;
}

void CDVNS_ControlComboBox_Impl::SelectItem(int64_t index)
{
  if (QComboBox* combo = ComboOfPeer(this))
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? static_cast<int>(index) : -1);
}

int64_t CDVNS_ControlComboBox_Impl::GetSelectedIndex()
{
  QComboBox* combo = ComboOfPeer(this);
  return combo != nullptr ? combo->currentIndex() : -1;
}

void CDVNS_ControlComboBox_Impl::AddSeparator()
{
  if (QComboBox* combo = ComboOfPeer(this))
    combo->insertSeparator(combo->count());
}

void CDVNS_ControlComboBox_Impl::AddItem(const char* text)
{
  if (QComboBox* combo = ComboOfPeer(this)) {
    // Adding the first value must not replace what the box shows.
    const QString shown = combo->currentText();
    const bool wasEmpty = combo->count() == 0;
    combo->addItem(QString::fromUtf8(text != nullptr ? text : ""));
    if (wasEmpty) {
      combo->setCurrentIndex(-1);
      combo->setEditText(shown);
    }
  }
}

int64_t CDVNS_ControlComboBox_Impl::GetItemCount()
{
  QComboBox* combo = ComboOfPeer(this);
  return combo != nullptr ? combo->count() : 0;
}

void CDVNS_ControlComboBox_Impl::SetText(const char* text)
{
  if (QComboBox* combo = ComboOfPeer(this))
    combo->setEditText(QString::fromUtf8(text != nullptr ? text : ""));
}
