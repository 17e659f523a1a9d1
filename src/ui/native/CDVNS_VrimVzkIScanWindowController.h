// The window controller of the Vzk sheet-scan window, in which the user loads a photo of a
// printed sheet beside a preview of the page's design. It only binds the window's views to the
// dialog: the object preview through its outlet, the other controls by their tags.
#pragma once

#include <QtCore/QPointer>

#include <cstdint>

#include "ui/native/CDVNS_Controllers.h"

// The object name of the preview view in the layout.
inline constexpr const char* kVrimVzkIScanPreviewOutlet = "m_controlPreview";

class CDVNS_VrimVzkIScanWindowController : public CDVNS_WindowController
{
  Q_OBJECT

public:
  CDVNS_VrimVzkIScanWindowController(const QString& className, QWidget* layout);
  ~CDVNS_VrimVzkIScanWindowController() override;

  // "uPrv" gives the preview outlet (whatever view carries that tag); any other id the view with
  // that tag below the content view, or null.
  QWidget* GetNativeControl(int64_t id) override;
  // The base's, then the dialog's initialisation (attach, initialise, show the data).
  void windowDidLoad() override;

  QPointer<QWidget> m_controlPreview;
};

// Registers the controller class under the layout name the scan window gives it.
void RegisterVzkIScanWindowController(const char* controllerClass);
