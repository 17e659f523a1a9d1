// The Katana family: one record "Katana" that is kept among the records but has no name in the
// model list, so the model name is empty; lists and choosers show and take "BYF" instead. The
// family owns a plain registration-mark set, which it answers whatever the record has.
#pragma once

#include <memory>

#include "cutters/families/CDV_VrimOneNameCutter.h"

class CDV_VrimCutter_Katana : public CDV_VrimOneNameCutter
{
public:
    CDV_VrimCutter_Katana();
    ~CDV_VrimCutter_Katana() override;

    CDV_VrimRegMarksBase* GetRegMarks() override { return m_pMarks.get(); }

private:
    std::unique_ptr<CDV_VrimRegMarksBase> m_pMarks;
};

// Registers the Katana family's constructor and its code's traits record (code 62). True once the
// traits record is registered.
bool RegisterKatanaCatalogue();
