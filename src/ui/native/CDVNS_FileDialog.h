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
#include <string>
#include <vector>

#include "ui/CDVNS_Dialog_Impl.h"
#include "ui/CDV_FileDialogPanels.h"

class QFileDialog;

// File names as the file system holds them (bytes) and as the panel shows them. Qt shows a name's
// bytes read as UTF-8, each sequence that is no UTF-8 as a replacement character, and leaves such
// names out of its own listings (a Latin-1 "caf\xe9.svg" from an older disk). The panel lists them
// itself and hands on the bytes of what the user picked: these are the one way between the two.
class CDVNS_FileSystemNames
{
public:
  // The name or path as the panel shows it.
  static QString Shown(const std::string& bytes);
  // The bytes of the file a shown path names: a part the file system does not hold as shown is
  // the entry of its folder that shows as it (the first by bytes when several do); a part no
  // entry shows as (a name typed for a new file) stays as shown, in UTF-8.
  static std::string Bytes(const QString& shown);
  // Whether Qt reaches the path by its shown name (false for one that only its bytes name).
  static bool QtReaches(const QString& shown);
  // The names of the folder's entries (the folder given by its bytes) that Qt's listing leaves
  // out, ordered by their bytes: those that are no UTF-8 text, or all of them when the folder's
  // own path is not.
  static std::vector<std::string> LeftOut(const std::string& folder);
};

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
