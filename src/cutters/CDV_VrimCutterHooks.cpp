#include "cutters/CDV_VrimCutterHooks.h"

#include "cutters/CDV_VrimCutter.h"
#include "cutters/CDV_VrimCutterList.h"
#include "cutters/regmarks/CDV_VrimRegMarksBase.h"
#include "document/CDV_VrimDocumentHooks.h"

void InstallCutterDocumentHooks()
{
    CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
    hooks.getCurrentCutter = []() -> CDV_VrimCutter* {
        CDV_VrimCutterList* list = GetCutterSelection(kVrimUserCutterList);
        return list ? list->m_pCurrent : nullptr;
    };
    hooks.getCutterMargins = [](CDV_VrimCutter* cutter, double margins[4]) {
        margins[0] = cutter ? cutter->m_dMarginLeft : 0.0;
        margins[1] = cutter ? cutter->m_dMarginRight : 0.0;
        margins[2] = cutter ? cutter->m_dMarginTop : 0.0;
        margins[3] = cutter ? cutter->m_dMarginBottom : 0.0;
    };
    hooks.getCutterOriginCorner = [](CDV_VrimCutter* cutter) { return cutter ? cutter->GetOriginCorner() : 3; };
    hooks.getRegMarkSettings = [](CDV_VrimCutter* cutter) { return cutter ? cutter->GetRegMarks() : nullptr; };
    hooks.setRegMarksChanged = [](CDV_VrimRegMarksBase* marks, uint8_t changed) {
        if (marks)
            marks->SetChanged(changed);
    };
    hooks.getMakerAndModelNames = [](CDV_VrimCutter* cutter, CDV_String& maker, CDV_String& model) {
        maker.Empty();
        model.Empty();
        if (cutter)
            cutter->GetMakerAndModelNames(maker, model);
    };
}
