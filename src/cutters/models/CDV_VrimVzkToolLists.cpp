#include "cutters/models/CDV_VrimVzkToolLists.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "ui/CDV_ControlDropList.h"

namespace {

// The blade-offset choices: label and millimetres.
constexpr double kOffsetMm[] = {0.0, 0.175, 0.25, 0.275, 0.3, 0.5, 0.75, 1.0};
const char* const kOffsetLabels[] = {"0.175", "0.25", "0.275", "0.3", "0.5", "0.75", "1.0"};
const char* const kOvercutLabels[] = {"0.25", "0.50", "0.75", "1.0",  "1.25", "1.50",
                                      "1.75", "2.0",  "2.25", "2.50", "2.75", "3.0"};
constexpr int64_t kOvercutCount = 12;

struct QualityLevel
{
    const char* name;
    const char* command;
};
const QualityLevel kTwoLevels[] = {{"Fine", "AS0.2;"}, {"Draft", "AS0.7;"}};
const QualityLevel kFourLevels[] = {{"Fine", "AS0.2;"}, {"Normal", "AS0.7;"}, {"Fair", "AS1.4;"}, {"Draft", "AS2.8;"}};
const QualityLevel kFiveLevels[] = {
    {"Small Letter", "AS0.2;"}, {"Fine", "AS0.7;"}, {"Normal", "AS1.4;"}, {"Fair", "AS2.8;"}, {"Draft", "AS4.2;"}};

const QualityLevel* QualityAt(int levels, int64_t index)
{
    if (index < 0)
        return nullptr;
    switch (levels) {
    case 2: return index < 2 ? &kTwoLevels[index] : nullptr;
    case 4: return index < 4 ? &kFourLevels[index] : nullptr;
    case 5: return index < 5 ? &kFiveLevels[index] : nullptr;
    default: return nullptr;
    }
}

}  // namespace

double CDV_VrimVzkLists::BladeOffsetMm(int64_t index)
{
    return index >= 0 && index < static_cast<int64_t>(std::size(kOffsetMm)) ? kOffsetMm[index] : 0.0;
}

double CDV_VrimVzkLists::OvercutMm(int64_t index)
{
    return index >= 1 && index <= kOvercutCount ? 0.25 * static_cast<double>(index) : 0.0;
}

void CDV_VrimVzkLists::OffsetCommand(int64_t index, CDV_String& out)
{
    char text[32];
    std::snprintf(text, sizeof text, "TO%d.%03d;", static_cast<int>(BladeOffsetMm(index)),
                  static_cast<int>(BladeOffsetMm(index) * 1000.0 + 0.5) % 1000);
    out.Assign(text);
}

void CDV_VrimVzkLists::QualityName(int levels, int64_t index, CDV_String& out)
{
    const QualityLevel* level = QualityAt(levels, index);
    out.Assign(level ? level->name : "");
}

void CDV_VrimVzkLists::QualityCommand(int levels, int64_t index, CDV_String& out)
{
    const QualityLevel* level = QualityAt(levels, index);
    out.Assign(level ? level->command : "AS0.2;");
}

void CDV_VrimVzkLists::FillOffsetLabels(CDV_ControlDropList* list, bool mm)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("0.0 (None)");
    for (const char* label : kOffsetLabels)
        list->AddString(mm ? (std::string(label) + " mm").c_str() : label);
}

void CDV_VrimVzkLists::FillOvercutLabels(CDV_ControlDropList* list, bool mm)
{
    if (!list)
        return;
    list->ResetContent();
    list->AddString("0.0 (None)");
    for (const char* label : kOvercutLabels)
        list->AddString(mm ? (std::string(label) + " mm").c_str() : label);
}

void CDV_VrimVzkLists::FillQualityLabels(CDV_ControlDropList* list, int levels)
{
    if (!list)
        return;
    list->ResetContent();
    for (int64_t i = 0; const QualityLevel* level = QualityAt(levels, i); ++i)
        list->AddString(level->name);
}

void CDV_VrimVzkLists::ResetCutTool(CDV_VrimCutterSettingsToolData* tool)
{
    if (!tool)
        return;
    tool->m_dBladeOffset = 12.0;
    tool->m_dOvercut = 40.0;
    tool->m_nBladeOffsetIndex = 2;
    tool->m_nQualityIndex = 0;
    tool->m_nOvercutIndex = 0;
    tool->m_nPasses = 1;
}
