/*
 * Describes the Silhouette machines as cutter families and registers them. Each family object is
 * constructed from one static row that holds its code, device maker, ranges and settings records.
 * SD, CAMEO (1/2) and Portrait share code 107 and one class, which tells them apart by a sub-model
 * index into a common name list; the other families have a code of their own.
 * RegisterSilhouetteCatalogue first registers a factory for each of the ten families, then one
 * traits record for each of the eight codes.
 */
#include "brands/silhouette/internal/CDV_VrimCutter_Silhouette.h"

#include "cutters/CDV_VrimFamilyCodes.h"
#include <cstring>

#include "cutters/CDV_VrimCutterList.h"
#include "cutters/CDV_VrimCutterSettings.h"
#include "cutters/CDV_VrimFamilyTraits.h"
#include "brands/silhouette/internal/CDV_VrimCutterSettings_Silhouette.h"
#include "cutters/regmarks/CDV_VrimCutCorrection.h"
#include "ui/CDV_ControlDropList.h"

namespace {

// Each value is the position of its row in FamilyRow's array. A row put in the wrong place would
// give a family another machine's code, device and records without any compile error.
enum RowIndex
{
  kRowSd,
  kRowCameo,
  kRowPortrait,
  kRowCameo3,
  kRowCameo4,
  kRowCameo5,
  kRowCurio,
  kRowPortrait2,
  kRowPortrait3,
  kRowPortrait4,
  kRowCount
};

// The names the SD, CAMEO (1/2) and Portrait families answer for the indexes 0, 1 and 2.
constexpr const char* kSharedModelNames[] = {"SD", "CAMEO", "Portrait"};

// One family row: code, display name, key, device class, mat logo, highest speed, the records
// in the order they are built and the order of the model list.
TDV_VrimFamilyRow Row(int32_t code, const char* name, const char* key, FDV_VrimDeviceMaker device, int logo,
                      int64_t speedMax, std::vector<TDV_VrimSubModelRow> records, std::vector<size_t> registration)
{
  TDV_VrimFamilyRow row;
  row.m_nCode = code;
  row.m_pszDisplayName = name;
  row.m_pszKey = key;
  row.m_MakeDevice = device;
  row.m_nOriginCorner = 0;
  row.m_nMatLogo = logo;
  // The lower limit is 1 for every family; the upper one is 30 for CAMEO 4 and CAMEO 5 and 10 for
  // the rest. The force range is the same for all.
  row.m_SpeedRange = TDV_VrimValueRange{1, speedMax};
  row.m_ForceRange = TDV_VrimValueRange{1, 33};
  row.m_vecRecords = std::move(records);
  row.m_vecRegistration = std::move(registration);
  return row;
}

// Pairs a model name with the function that makes settings of class T. The function is stored, not
// called, so building the rows creates no settings object.
template <class T>
TDV_VrimSubModelRow Record(const char* name)
{
  return {name, VrimMakeSettings<T>};
}

// The rows are built together on the first call and live until the program ends, so the returned
// reference stays valid for the families constructed from it.
const TDV_VrimFamilyRow& FamilyRow(RowIndex index)
{
  using Sd = CDV_VrimCutterSettings_Silhouette;
  using Cameo4 = CDV_VrimCutterSettings_SilhouetteCameo4;
  using Cameo5 = CDV_VrimCutterSettings_SilhouetteCameo5;
  // The last argument of a row lists positions in its records. For CAMEO 5 the order {0, 3, 1, 2}
  // shows CAMEO 5, Alpha, Plus, Pro, although the Alpha's record is built last.
  static const TDV_VrimFamilyRow rows[kRowCount] = {
      Row(107, "Silhouette SD", "silhouette", VrimDeviceOf<EDV_VrimDeviceClass::Silhouette>, 88, 10,
          {Record<Sd>("Silhouette")}, {0}),
      Row(107, "Silhouette CAMEO (1/2)", "silhouette_cameo", VrimDeviceOf<EDV_VrimDeviceClass::SilhouetteCameo>, 88, 10,
          {Record<Sd>("Silhouette")}, {0}),
      Row(107, "Silhouette Portrait", "silhouette_portrait", VrimDeviceOf<EDV_VrimDeviceClass::SilhouettePortrait>, 88,
          10, {Record<Sd>("Silhouette")}, {0}),
      Row(108, "Silhouette CAMEO 3", "silhouette_cameo3", VrimDeviceOf<EDV_VrimDeviceClass::SilhouetteCameo3>, 90, 10,
          {Record<CDV_VrimCutterSettings_SilhouetteCameo3>("Silhouette CAMEO 3")}, {0}),
      Row(109, "Silhouette CAMEO 4", "silhouette_cameo4", VrimDeviceOf<EDV_VrimDeviceClass::SilhouetteCameo4>, 91, 30,
          {Record<Cameo4>("CAMEO 4"), Record<Cameo4>("CAMEO 4 Plus"), Record<Cameo4>("CAMEO 4 Pro")}, {0, 1, 2}),
      Row(110, "Silhouette CAMEO 5", "silhouette_cameo5", VrimDeviceOf<EDV_VrimDeviceClass::SilhouetteCameo5>, 92, 30,
          {Record<Cameo5>("CAMEO 5"), Record<Cameo5>("CAMEO 5 Plus"), Record<Cameo5>("CAMEO 5 Pro"),
           Record<Cameo5>("CAMEO 5 Alpha")},
          {0, 3, 1, 2}),
      Row(111, "Silhouette Curio", "silhouette_curio", VrimDeviceOf<EDV_VrimDeviceClass::SilhouetteCurio>, 89, 10,
          {Record<CDV_VrimCutterSettings_SilhouetteCurio>("Silhouette Curio")}, {0}),
      Row(113, "Silhouette Portrait 2", "silhouette_portrait2", VrimDeviceOf<EDV_VrimDeviceClass::SilhouettePortrait2>,
          88, 10, {Record<CDV_VrimCutterSettings_SilhouettePortrait2>("Silhouette Portrait 2")}, {0}),
      Row(114, "Silhouette Portrait 3", "silhouette_portrait3", VrimDeviceOf<EDV_VrimDeviceClass::SilhouettePortrait3>,
          88, 10, {Record<CDV_VrimCutterSettings_SilhouettePortrait3>("Silhouette Portrait 3")}, {0}),
      Row(115, "Silhouette Portrait 4", "silhouette_portrait4", VrimDeviceOf<EDV_VrimDeviceClass::SilhouettePortrait4>,
          88, 10, {Record<CDV_VrimCutterSettings_SilhouettePortrait4>("Silhouette Portrait 4")}, {0}),
  };
  // The index is not checked; kRowCount is the array's size and no valid argument.
  return rows[index];
}

void FillOne(CDV_ControlDropList* list, const char* name)
{
  if (!list)
    return;
  // Clearing first leaves exactly one entry, however often the list is filled.
  list->ResetContent();
  list->AddString(name);
}

}  // namespace

// ---------------------------------------------------------------- SD, CAMEO (1/2), Portrait

CDV_VrimCutter_Silhouette::CDV_VrimCutter_Silhouette() : CDV_VrimCutter_Silhouette(FamilyRow(kRowSd), 0) {}

// The start index is the family's own place in kSharedModelNames and must be 0, 1 or 2, because
// FillModelDropList uses it without a check.
CDV_VrimCutter_Silhouette::CDV_VrimCutter_Silhouette(const TDV_VrimFamilyRow& row, int64_t startIndex)
    : CDV_VrimExchangedAxesFamily(row), m_nStartIndex(startIndex)
{
  m_nSubModelIndex = startIndex;
}

void CDV_VrimCutter_Silhouette::GetModelName(CDV_String& out)
{
  // With an index outside the three names, the caller's string is left as it was.
  if (m_nSubModelIndex >= 0 && m_nSubModelIndex < 3)
    out.Assign(kSharedModelNames[m_nSubModelIndex]);
}

void CDV_VrimCutter_Silhouette::FillModelDropList(CDV_ControlDropList* list)
{
  // Uses the start index, not the current one. A CAMEO object switched to "Portrait" by name still
  // lists "CAMEO", while GetModelName answers "Portrait".
  FillOne(list, kSharedModelNames[m_nStartIndex]);
}

void CDV_VrimCutter_Silhouette::SetSubModelIndex(int64_t index)
{
  // The model list has a single entry, so index 0 has to mean the family's own name. For the
  // Portrait family 0 becomes 2, while 1 and 2 are stored as given. Other values are stored
  // unchecked, and GetModelName then gives no name.
  m_nSubModelIndex = index == 0 ? m_nStartIndex : index;
}

bool CDV_VrimCutter_Silhouette::SelectSubModelByName(const char* name)
{
  // strcmp must not be given a null pointer.
  if (!name)
    return false;
  // Any of the three names is accepted, whichever of the three families this object is, and the
  // comparison is case-sensitive. Without a match the current index stays.
  for (int64_t i = 0; i < 3; ++i)
  {
    if (std::strcmp(name, kSharedModelNames[i]) == 0)
    {
      // Written directly, because SetSubModelIndex would turn the 0 of "SD" into the start index
      // of a CAMEO or Portrait object.
      m_nSubModelIndex = i;
      return true;
    }
  }
  return false;
}

// The row and the start index must name the same machine: 1 is "CAMEO" in kSharedModelNames, and 2
// below is "Portrait".
CDV_VrimCutter_SilhouetteCameo::CDV_VrimCutter_SilhouetteCameo() : CDV_VrimCutter_Silhouette(FamilyRow(kRowCameo), 1) {}

CDV_VrimCutter_SilhouettePortrait::CDV_VrimCutter_SilhouettePortrait()
    : CDV_VrimCutter_Silhouette(FamilyRow(kRowPortrait), 2)
{
}

// ---------------------------------------------------------------- one fixed machine

void CDV_VrimSilhouetteSingleFamily::GetModelName(CDV_String& out)
{
  // The name is the one fixed by the constructor; the sub-model index plays no part.
  out.Assign(m_pszModelName);
}

void CDV_VrimSilhouetteSingleFamily::FillModelDropList(CDV_ControlDropList* list)
{
  FillOne(list, m_pszModelName);
}

// This short name is what the user's list and GetModelName give. The row's display name and its
// settings record use the longer "Silhouette CAMEO 3".
CDV_VrimCutter_SilhouetteCameo3::CDV_VrimCutter_SilhouetteCameo3()
    : CDV_VrimSilhouetteSingleFamily(FamilyRow(kRowCameo3), "CAMEO 3")
{
}

CDV_VrimCutter_SilhouetteCurio::CDV_VrimCutter_SilhouetteCurio()
    : CDV_VrimSilhouetteSingleFamily(FamilyRow(kRowCurio), "Curio")
{
}

CDV_VrimCutter_SilhouettePortrait2::CDV_VrimCutter_SilhouettePortrait2()
    : CDV_VrimSilhouetteSingleFamily(FamilyRow(kRowPortrait2), "Portrait 2")
{
}

CDV_VrimCutter_SilhouettePortrait3::CDV_VrimCutter_SilhouettePortrait3()
    : CDV_VrimSilhouetteSingleFamily(FamilyRow(kRowPortrait3), "Portrait 3")
{
}

CDV_VrimCutter_SilhouettePortrait4::CDV_VrimCutter_SilhouettePortrait4()
    : CDV_VrimSilhouetteSingleFamily(FamilyRow(kRowPortrait4), "Portrait 4")
{
}

// ---------------------------------------------------------------- CAMEO 4 and CAMEO 5

CDV_VrimCutter_SilhouetteCameo4::CDV_VrimCutter_SilhouetteCameo4() : CDV_VrimExchangedAxesFamily(FamilyRow(kRowCameo4))
{
}

// Like CAMEO 4, this family passes on no fixed model name, since its row holds several records
// with an order of their own.
CDV_VrimCutter_SilhouetteCameo5::CDV_VrimCutter_SilhouetteCameo5() : CDV_VrimExchangedAxesFamily(FamilyRow(kRowCameo5))
{
}

bool RegisterSilhouetteCatalogue()
{
  // The explicit return type gives all ten lambdas the same signature, although each creates a
  // different class.
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_Silhouette(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo3(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo4(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCameo5(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouetteCurio(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait2(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait3(); });
  RegisterCutterFamily([]() -> CDV_VrimCutter* { return new CDV_VrimCutter_SilhouettePortrait4(); });
  // Collects the results of the traits calls below. Each call stands to the left of &&, so it runs
  // even when an earlier one returned false; with the operands swapped, one failure would skip all
  // later registrations.
  bool traits = true;
  // One record serves the three families of code 107, so the frame and the mat label depend on the
  // sub-model. The labels must keep the order of kSharedModelNames, as the same index selects
  // them. Of the records here, only this one names the Silhouette not-found window. Fields that
  // are not named keep their defaults, and the named ones must follow the order of their
  // declaration.
  traits =
      RegisterCutterFamily(kVrimFamilySilhouette,
                           {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                            .m_RunSteps = kVrimSensorRunSteps,
                            .m_Frame = EDV_VrimPreviewFrame::SilhouetteBySubModel,
                            .m_bOriginInCorner0 = true,
                            .m_Calibration = EDV_VrimPrintCutCalibration::None,
                            .m_Wizard = EDV_VrimPrintCutWizard::None,
                            .m_bCalibrateEditEndsPrintCut = true,
                            .m_NotFoundWindow = EDV_VrimCutterNotFoundWindow::Silhouette,
                            .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                            .m_MatLabel = "Silhouette",
                            .m_MatSubModelLabels = {"Silhouette SD", "Silhouette CAMEO", "Silhouette Portrait"}}) &&
      traits;  // Silhouette SD, Silhouette CAMEO (1/2), Silhouette Portrait
  // Unlike the record of code 107, this one and those below use the run steps with settings and
  // set m_bMarkLayoutA.
  traits =
      RegisterCutterFamily(kVrimFamilySilhouetteCameo3, {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                                         .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                                         .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                                         .m_bOriginInCorner0 = true,
                                                         .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                         .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                         .m_bMarkLayoutA = true,
                                                         .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                                         .m_MatLabel = "Silhouette CAMEO 3"}) &&
      traits;  // Silhouette CAMEO 3
  // The only record that sets m_bCutWindowPicksSubModel, in line with the general pane, which
  // switches the sub-model for code 109 alone.
  traits =
      RegisterCutterFamily(kVrimFamilySilhouetteCameo4, {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                                         .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                                         .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                                         .m_bOriginInCorner0 = true,
                                                         .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                         .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                         .m_bMarkLayoutA = true,
                                                         .m_bCutWindowPicksSubModel = true,
                                                         .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                                         .m_MatLabel = "Silhouette CAMEO 4"}) &&
      traits;  // Silhouette CAMEO 4
  // This family has four models, yet m_bCutWindowPicksSubModel keeps its default here. Apart from
  // code and mat label, the record equals that of CAMEO 3.
  traits =
      RegisterCutterFamily(kVrimFamilySilhouetteCameo5, {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                                         .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                                         .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                                         .m_bOriginInCorner0 = true,
                                                         .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                         .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                         .m_bMarkLayoutA = true,
                                                         .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                                         .m_MatLabel = "Silhouette CAMEO 5"}) &&
      traits;  // Silhouette CAMEO 5
  // The Curio has its own mat logo, 89, but shares the CAMEO preview frame.
  traits =
      RegisterCutterFamily(kVrimFamilySilhouetteCurio, {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                                        .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                                        .m_Frame = EDV_VrimPreviewFrame::Cameo,
                                                        .m_bOriginInCorner0 = true,
                                                        .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                                        .m_Wizard = EDV_VrimPrintCutWizard::None,
                                                        .m_bMarkLayoutA = true,
                                                        .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                                        .m_MatLabel = "Silhouette Curio"}) &&
      traits;  // Silhouette Curio
  // Portrait 2 to 4 use one fixed Portrait frame, where code 107 chooses its frame by sub-model.
  traits = RegisterCutterFamily(kVrimFamilySilhouettePortrait2,
                                {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                 .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                 .m_Frame = EDV_VrimPreviewFrame::Portrait,
                                 .m_bOriginInCorner0 = true,
                                 .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                 .m_Wizard = EDV_VrimPrintCutWizard::None,
                                 .m_bMarkLayoutA = true,
                                 .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                 .m_MatLabel = "Silhouette Portrait 2"}) &&
           traits;  // Silhouette Portrait 2
  traits = RegisterCutterFamily(kVrimFamilySilhouettePortrait3,
                                {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                 .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                 .m_Frame = EDV_VrimPreviewFrame::Portrait,
                                 .m_bOriginInCorner0 = true,
                                 .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                 .m_Wizard = EDV_VrimPrintCutWizard::None,
                                 .m_bMarkLayoutA = true,
                                 .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                 .m_MatLabel = "Silhouette Portrait 3"}) &&
           traits;  // Silhouette Portrait 3
  // The three Portrait records differ only in code and mat label, so a change to one usually
  // concerns the other two as well.
  traits = RegisterCutterFamily(kVrimFamilySilhouettePortrait4,
                                {.m_CutWindow = EDV_VrimCutWindow::Silhouette,
                                 .m_RunSteps = kVrimSensorRunStepsWithSettings,
                                 .m_Frame = EDV_VrimPreviewFrame::Portrait,
                                 .m_bOriginInCorner0 = true,
                                 .m_Calibration = EDV_VrimPrintCutCalibration::None,
                                 .m_Wizard = EDV_VrimPrintCutWizard::None,
                                 .m_bMarkLayoutA = true,
                                 .m_AutoPrintCutWindow = EDV_VrimAutoPrintCutWindow::Silhouette,
                                 .m_MatLabel = "Silhouette Portrait 4"}) &&
           traits;  // Silhouette Portrait 4
  // True only if all eight traits calls succeeded; the factory registrations above do not affect
  // the result.
  return traits;
}
