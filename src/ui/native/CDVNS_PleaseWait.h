// The please-wait window's native controller over Qt, and the registration of the window layer's
// progress classes: the progress bar's peer, the please-wait window's peer and its controller.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <cstdint>

#include "ui/native/CDVNS_Controllers.h"

// The controller of the layout "CDVNS_PleaseWaitWindowController". Its outlets are the layout's
// widgets named m_staticMessage (a label), m_progressBar (a progress bar) and m_buttonCancel (a
// button); a layout without those names gives them by their tags 'sSta', 'pbCt' and "not!". They
// are looked up in the window when used (null once the window has gone).
class CDVNS_PleaseWaitWindowController : public CDVNS_LayoutWindowController
{
  Q_OBJECT

public:
  using CDVNS_LayoutWindowController::CDVNS_LayoutWindowController;

  // Titles the Cancel button with the localised cancelling text, then runs the base (which calls
  // the dialog's OnInitDialog).
  void windowDidLoad() override;
  // 'pbCt' answers the progress bar outlet; other ids are looked up by tag.
  QWidget* GetNativeControl(int64_t id) override;

  // The message field shows the text.
  void SetStatus(const QString& text);
  // The Cancel button is turned on or off.
  void SetCanCancel(bool canCancel);

  // The outlets.
  QLabel* GetStaticMessage() const;
  QProgressBar* GetProgressBar() const;
  QAbstractButton* GetButtonCancel() const;
};

// Registers the progress bar's peer, the please-wait window's peer and its controller class.
// InstallQtPlatformServices calls it.
void RegisterProgressPeers();
