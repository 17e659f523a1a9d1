// The window layer's side of the file dialogs: the file dialog's peer and the panel that shows a
// request as a QFileDialog (Qt's own dialog, not the desktop's, so that it behaves the same
// everywhere and can be driven in tests).
//
// The QFileDialog's type box plays the format pop-up: each format becomes a name filter, the
// format picked last is the answer's format index, and in a save panel picking a format puts
// that format's extension on the typed name (and makes it the suffix added to a name typed
// without one).
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_FileDialogPanels.h"

class QFileDialog;

// The file dialog's peer: a window peer with no behaviour of its own.
class CDVNS_FileDialog_Impl : public CDVNS_Window_Impl
{
public:
  explicit CDVNS_FileDialog_Impl(CDV_Dialog* dialog);
  ~CDVNS_FileDialog_Impl() override;
};

// Runs a request in a modal QFileDialog.
class CDVNS_QtFilePanel : public CDV_FilePanel
{
public:
  CDVNS_QtFilePanel();
  ~CDVNS_QtFilePanel() override;

  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override;

  // Sets the dialog up for the request without showing it (Run uses it).
  static void Configure(QFileDialog& dialog, const CDV_FilePanelRequest& request);
  // The name filters of the request's formats, in order.
  static QStringList NameFilters(const CDV_FilePanelRequest& request);
  // The index of the dialog's selected name filter (0 when there is none).
  static int SelectedFormatIndex(const QFileDialog& dialog);
  // What picking format `index` does to the dialog: in a save panel the typed name takes the
  // format's extension, which also becomes the suffix of names typed without one.
  static void ApplyFormat(QFileDialog& dialog, const CDV_FilePanelRequest& request, int index);
  // The text of the dialog's name field.
  static QString NameFieldText(const QFileDialog& dialog);
};

// Registers the file dialog's peer and installs the QFileDialog panel as the panel factory.
void RegisterFileDialogPeers();
