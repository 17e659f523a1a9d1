/*
 * Finds the preview widget by object name in the layout and serves it under one four-character
 * tag, leaving other tags to the base class. The lookup runs at construction and, if it found
 * nothing, again once the window has loaded, just before the dialog initialises.
 */
#include "ui/native/CDVNS_VrimVzkIScanWindowController.h"

#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

namespace {

constexpr int64_t kTagScanPreview = DV_FourCC("uPrv");

QWidget* FindOutlet(QWidget* root)
{
  if (root == nullptr)
    return nullptr;
  // findChild searches descendants only, so a root that is itself the outlet has to be tested
  // here.
  if (root->objectName() == QLatin1String(kVrimVzkIScanPreviewOutlet))
    return root;
  return root->findChild<QWidget*>(QLatin1String(kVrimVzkIScanPreviewOutlet));
}

}  // namespace

CDVNS_VrimVzkIScanWindowController::CDVNS_VrimVzkIScanWindowController(const QString& className, QWidget* layout)
    : CDVNS_WindowController(className, layout), m_controlPreview(FindOutlet(layout))
{
}

CDVNS_VrimVzkIScanWindowController::~CDVNS_VrimVzkIScanWindowController() = default;

QWidget* CDVNS_VrimVzkIScanWindowController::GetNativeControl(int64_t id)
{
  if (id == kTagScanPreview)
    return m_controlPreview.data();
  return CDVNS_ControllerBase::GetNativeControl(id);
}

void CDVNS_VrimVzkIScanWindowController::windowDidLoad()
{
  CDVNS_WindowController::windowDidLoad();
  // Comes before OnInitDialog, so a dialog asking for the preview tag during initialisation gets
  // the outlet found here.
  if (m_controlPreview.isNull())
    m_controlPreview = FindOutlet(PeekRootView());
  if (m_pCPPDlg != nullptr)
    m_pCPPDlg->OnInitDialog();
}

void RegisterVzkIScanWindowController(const char* controllerClass)
{
  RegisterNativeControllerClass(controllerClass, CDV_ControllerKind::Window,
                                [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
                                  return new CDVNS_VrimVzkIScanWindowController(className, layout);
                                });
}
