/*
 * Runs a help window that browses local pages. Open creates the window once, hands the page to
 * ShowFile and shows the window; OnCommand then moves through the browser's history or back to
 * that page.
 */
#include "online/internal/CDV_VrimPublishHelpDialog.h"

bool CDV_VrimPublishHelpDialog::OnInitDialog()
{
    AttachControl(kVrimPublishHelpHomeTag, &m_buttonHome);
    AttachControl(kVrimPublishHelpBackTag, &m_buttonBack);
    AttachControl(kVrimPublishHelpForwardTag, &m_buttonForward);
    AttachControl(kVrimPublishHelpViewTag, &m_browser);
    return true;
}

int64_t CDV_VrimPublishHelpDialog::OnCommand(int64_t id, int64_t*)
{
    switch (id)
    {
    case kVrimPublishHelpBackTag: m_browser.GoBack(); return 1;
    case kVrimPublishHelpForwardTag: m_browser.GoForward(); return 1;
    case kVrimPublishHelpHomeTag:
        // The command counts as handled (1) even when the page no longer exists.
        if (m_home.FileExists())
            m_browser.LoadFile(m_home);
        return 1;
    default: return 0;
    }
}

bool CDV_VrimPublishHelpDialog::Open(const CDV_Path& file)
{
    // A failed creation leaves the flag false, so the next call tries again.
    if (!m_bCreated)
        m_bCreated = CreateFromNib(GetAppInstance(), kVrimPublishHelpWindowClass, nullptr, kVrimPublishHelpDialogId);
    if (!m_bCreated)
        return false;
    ShowFile(file);
    ShowWindow(true);
    return true;
}

void CDV_VrimPublishHelpDialog::ShowFile(const CDV_Path& file)
{
    m_home = file;
    m_browser.LoadFile(file);
}
