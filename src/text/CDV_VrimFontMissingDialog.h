// The missing-font question: when an opened project uses a font that is not installed, the
// workspace asks, font by font, which installed font takes its place. The dialog shows the
// missing name and the installed fonts with their samples, and ends with replace (0x6F6B2020),
// ignore ("not!") or ignore all (0x4E6F2121).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/CDV_String.h"
#include "text/CDV_VrimFontPreview.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"

class CDV_VrimFont;
class CDV_VrimFontList;

inline constexpr const char* kVrimFontMissingWindow = "CDVNS_VrimFontMissingWindowController";
inline constexpr int64_t kVrimFontMissingDialogId = 2220;
inline constexpr int64_t kVrimFontMissingReplace = 0x6F6B2020;  // "ok  "
inline constexpr int64_t kVrimFontMissingIgnore = DV_FourCC("not!");
inline constexpr int64_t kVrimFontMissingIgnoreAll = 0x4E6F2121;  // "No!!"

class CDV_VrimFontMissingDialog : public CDV_Dialog
{
public:
    // The font lists come from the text services.
    CDV_VrimFontMissingDialog(void* workspace, const CDV_String& missingName);
    ~CDV_VrimFontMissingDialog() override;

    bool AttachControls() override;
    bool InitControls() override;
    void DataToControls() override;
    bool ControlsToData() override;
    bool OnInitDialog() override;
    int64_t OnCommand(int64_t id, int64_t* result) override;
    // Empties the drop list, rebuilds the previews and lists the fonts of that kind by name,
    // the first selected.
    virtual void FillFontList(int kind);

    // The font chosen by "bRep".
    const CDV_String& GetChosenName() const { return m_strChosen; }
    const CDV_String& GetMissingName() const { return m_strMissing; }
    // Takes the name of the font at that index of the all-fonts vector as the chosen name; false
    // when there is none.
    bool ChooseFont(int64_t index);
    // The index of the first font whose name compares greater, byte by byte, than the name; 0 when
    // none does.
    static int64_t FindPreselection(const std::vector<CDV_VrimFont*>& fonts, const CDV_String& name);
    CDV_VrimFontPreviewList& GetPreviewList() { return m_Previews; }

private:
    CDV_ControlStaticText m_sFnt;
    CDV_ControlDropList m_mFnt;
    CDV_ControlButton m_bRep;
    void* m_pWorkspace;
    CDV_String m_strMissing;
    CDV_String m_strChosen;
    CDV_VrimFontPreviewList m_Previews;
};

// The workspace's question loop: for every name that is not empty and not in the all-fonts
// vector, a dialog is made and handed to `run` (which shows it modally and answers its end code);
// a replacement maps the name to the chosen font, "not!" goes on with the next and 0x4E6F2121
// stops asking. Answers the number of dialogs shown.
int64_t AskForMissingFonts(const std::vector<CDV_String>& names, const CDV_VrimFontList& fonts, void* workspace,
                           const std::function<int64_t(CDV_VrimFontMissingDialog&)>& run,
                           std::map<std::string, std::string>& mapping);

// Shows the dialog modally (layout "CDVNS_VrimFontMissingWindowController", id 2220); answers its
// end code (the `run` of AskForMissingFonts in the program).
int64_t RunFontMissingDialog(CDV_VrimFontMissingDialog& dialog);
