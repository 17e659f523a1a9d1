// The binding between a control's peer and its native view: a small object parented to the view
// that carries the back pointer to the toolkit control. It goes away with the view, and the peer
// removes it when the peer goes first.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "ui/CDVNS_Control_Impl.h"

class CDV_Control;

class CDVNS_ViewBindingObject : public QObject
{
public:
  CDVNS_ViewBindingObject(QWidget* view, CDV_Control* control) : QObject(view), m_pControl(control) {}
  CDV_Control* GetControl() const { return m_pControl; }
  void SetControl(CDV_Control* control) { m_pControl = control; }

private:
  CDV_Control* m_pControl;
};

struct CDVNS_Control_Impl::ViewBinding
{
  QPointer<QWidget> view;
  QPointer<CDVNS_ViewBindingObject> object;
};
