// The help window: a small browser over a local HTML file (a content file's instructions or the
// help of a publish item) with Home, Back and Forward.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/CDV_Path.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_ControlWebBrowser.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

inline constexpr const char* kVrimPublishHelpWindowClass = "CDVNS_VrimPublishHelpWindowController";
inline constexpr int64_t kVrimPublishHelpDialogId = 2171;
inline constexpr int64_t kVrimPublishHelpHomeTag = DV_FourCC("bHom");
inline constexpr int64_t kVrimPublishHelpBackTag = DV_FourCC("bBak");
inline constexpr int64_t kVrimPublishHelpForwardTag = DV_FourCC("bFor");
inline constexpr int64_t kVrimPublishHelpViewTag = DV_FourCC("uHlp");

class CDV_VrimPublishHelpDialog : public CDV_Dialog
{
public:
    // The owning workspace is kept for the caller; the window does not use it.
    explicit CDV_VrimPublishHelpDialog(void* workspace) : m_pWorkspace(workspace) {}

    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // Creates the window the first time (later calls reuse it), makes the file the home file,
    // shows it and brings the window up.
    bool Open(const CDV_Path& file);
    // The file becomes the home file and the view loads it.
    void ShowFile(const CDV_Path& file);
    // The file the view shows now.
    std::string GetShownFile() { return m_browser.GetCurrentFile(); }
    void* GetWorkspace() const { return m_pWorkspace; }

private:
    CDV_ControlButton m_buttonHome;
    CDV_ControlButton m_buttonBack;
    CDV_ControlButton m_buttonForward;
    CDV_ControlWebBrowser m_browser;
    CDV_Path m_home;
    void* m_pWorkspace = nullptr;
    bool m_bCreated = false;
};
