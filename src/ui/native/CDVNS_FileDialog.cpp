#include "ui/native/CDVNS_FileDialog.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <memory>

#include "ui/CDV_FileDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The object names QFileDialog gives its name field and type box.
constexpr const char* kNameFieldName = "fileNameEdit";
constexpr const char* kTypeBoxName = "fileTypeCombo";

QString FromUtf8(const std::string& text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDVNS_FileDialog_Impl
// ---------------------------------------------------------------------------------------------

CDVNS_FileDialog_Impl::CDVNS_FileDialog_Impl(CDV_Dialog* dialog) : CDVNS_Window_Impl(dialog) {}

CDVNS_FileDialog_Impl::~CDVNS_FileDialog_Impl() = default;

// ---------------------------------------------------------------------------------------------
// CDVNS_QtFilePanel
// ---------------------------------------------------------------------------------------------

CDVNS_QtFilePanel::CDVNS_QtFilePanel() = default;

CDVNS_QtFilePanel::~CDVNS_QtFilePanel() = default;

QStringList CDVNS_QtFilePanel::NameFilters(const CDV_FilePanelRequest& request)
{
  QStringList filters;
  for (const CDV_FilePanelFormat& format : request.m_vFormats)
    filters << FromUtf8(MakeFileNameFilter(format));
  return filters;
}

QString CDVNS_QtFilePanel::NameFieldText(const QFileDialog& dialog)
{
  if (auto* field = dialog.findChild<QLineEdit*>(QLatin1String(kNameFieldName)))
    return field->text();
  const QStringList selected = dialog.selectedFiles();
  return selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
}

int CDVNS_QtFilePanel::SelectedFormatIndex(const QFileDialog& dialog)
{
  // The type box tells apart formats whose filters read the same.
  if (auto* box = dialog.findChild<QComboBox*>(QLatin1String(kTypeBoxName))) {
    if (box->count() == dialog.nameFilters().size())
      return std::max(0, box->currentIndex());
  }
  return std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
}

void CDVNS_QtFilePanel::ApplyFormat(QFileDialog& dialog, const CDV_FilePanelRequest& request, int index)
{
  if (request.m_Kind != CDV_FilePanelKind::Save || index < 0 ||
      index >= static_cast<int>(request.m_vFormats.size()))
    return;
  const CDV_FilePanelFormat& format = request.m_vFormats[static_cast<size_t>(index)];
  if (format.m_bAnyType || format.m_vExtensions.empty()) {
    dialog.setDefaultSuffix(QString());
    return;
  }
  const std::string& extension = format.m_vExtensions.front();
  dialog.setDefaultSuffix(FromUtf8(extension));
  const QString name = NameFieldText(dialog);
  if (name.isEmpty())
    return;
  const QString renamed = FromUtf8(ReplaceFileNameExtension(name.toStdString(), extension));
  if (renamed != name)
    dialog.selectFile(renamed);
}

void CDVNS_QtFilePanel::Configure(QFileDialog& dialog, const CDV_FilePanelRequest& request)
{
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // The type box lists the formats' descriptions, as the format pop-up does.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (request.m_bHasTitle)
    dialog.setWindowTitle(FromUtf8(request.m_strTitle));
  QDir::Filters filters = dialog.filter();
  if (request.m_bShowsHiddenFiles)
    filters |= QDir::Hidden;
  else
    filters &= ~QDir::Filters(QDir::Hidden);
  dialog.setFilter(filters);

  switch (request.m_Kind) {
    case CDV_FilePanelKind::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      break;
    case CDV_FilePanelKind::Open:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(request.m_bMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
      break;
    case CDV_FilePanelKind::Folder:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly, true);
      if (!request.m_strPrompt.empty())
        dialog.setLabelText(QFileDialog::Accept, FromUtf8(request.m_strPrompt));
      break;
  }
  // Only Qt's read-only mode stops the dialog from making folders.
  dialog.setOption(QFileDialog::ReadOnly, !request.m_bCanCreateFolders);

  if (!request.m_vFormats.empty()) {
    const QStringList filters = NameFilters(request);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
  }
  // The folder first: the name is then proposed inside it.
  if (!request.m_strFolder.empty())
    dialog.setDirectory(FromUtf8(request.m_strFolder));
  if (!request.m_strName.empty())
    dialog.selectFile(FromUtf8(request.m_strName));
  // The first format's extension is added to names typed without one; the given name itself is
  // left as it is until the user picks a format.
  if (request.m_Kind == CDV_FilePanelKind::Save && !request.m_vFormats.empty()) {
    const CDV_FilePanelFormat& format = request.m_vFormats.front();
    if (!format.m_bAnyType && !format.m_vExtensions.empty())
      dialog.setDefaultSuffix(FromUtf8(format.m_vExtensions.front()));
  }
}

bool CDVNS_QtFilePanel::Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer)
{
  answer = CDV_FilePanelAnswer();
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    return false;
  auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow());
  Configure(*dialog, request);
  QFileDialog* raw = dialog.get();
  QObject::connect(raw, &QFileDialog::filterSelected, raw, [raw, &request](const QString&) {
    ApplyFormat(*raw, request, SelectedFormatIndex(*raw));
  });
  const int code = dialog->exec();
  if (!request.m_vFormats.empty())
    answer.m_nFormatIndex = SelectedFormatIndex(*dialog);
  answer.m_bConfirmed = code == QDialog::Accepted;
  if (answer.m_bConfirmed) {
    for (const QString& path : dialog->selectedFiles())
      answer.m_vPaths.push_back(path.toStdString());
  }
  return answer.m_bConfirmed;
}

void RegisterFileDialogPeers()
{
  RegisterDialogPeerClass(kDV_PeerClassFileDialog, [](CDV_Dialog* dialog) -> CDVNS_Dialog_Impl* {
    return new CDVNS_FileDialog_Impl(dialog);
  });
  SetFilePanelFactory([]() -> std::unique_ptr<CDV_FilePanel> { return std::make_unique<CDVNS_QtFilePanel>(); });
}
