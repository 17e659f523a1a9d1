// A table family whose model drop list shows names of its own rather than its records' model
// names. The list's entry for the current index is the model name the family reports (and so the
// one its preferences file keeps); an index outside the list leaves the caller's text as it was.
// Selecting by name takes exactly the list's names (letter case counts) and, where the family
// asks for it, also the registered records' model names, so that files written with those
// select the model again.
#pragma once

#include <vector>

#include "cutters/families/CDV_VrimTableCutter.h"

class CDV_VrimNamedModelsCutter : public CDV_VrimTableCutter
{
public:
    CDV_VrimNamedModelsCutter(const TDV_VrimFamilyRow& row, std::vector<const char*> names,
                              bool acceptRecordNames = false);

    void GetModelName(CDV_String& out) override;
    void FillModelDropList(CDV_ControlDropList* list) override;
    void SetSubModelIndex(int64_t index) override;
    // The list entry's index for one of the list's names (or a record's, when accepted); false,
    // with the index unchanged, for any other name.
    bool SelectSubModelByName(const char* name) override;

    const std::vector<const char*>& GetListNames() const { return m_vecNames; }

private:
    std::vector<const char*> m_vecNames;
    bool m_bAcceptRecordNames;
};
