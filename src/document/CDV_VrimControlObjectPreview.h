// The object preview control: shows one object, scaled to fit and centred on white, in an
// object preview view of a window layout. The control does not own the object; the owner clears
// the control before the object goes.
#pragma once

#include "ui/CDV_Control.h"

class CDV_VrimObject;

class CDV_VrimControlObjectPreview : public CDV_Control
{
public:
  CDV_VrimControlObjectPreview();
  ~CDV_VrimControlObjectPreview() override;

  void WrapNative(CDV_NativeView view) override;
  void OnDraw(CDV_NativeGraphicsContext context) override;

  // Shows nothing.
  void Clear();
  // Shows the object alone (not owned); null shows nothing.
  void ShowObject(CDV_VrimObject* object);
  CDV_VrimObject* GetObject() const { return m_pObject; }

private:
  CDV_VrimObject* m_pObject = nullptr;
};
