/*
 * Turns the recorded cut commands into shapes in an output group, which the export hook then
 * writes as the FCM bytes. SendCopy runs through the records for one copy, tracking the action,
 * speeds and pressure, and AddPathShape adds a shape for each path that is not skipped. The
 * tracked state lives in members and carries over from copy to copy, so it is reset only at the
 * first copy of the first row.
 */
#include "brands/brother/internal/CDV_VrimDeviceBrother.h"

#include "cutcommands/CDV_VrimGenericCommands.h"
#include "devices/core/CDV_VrimProgress.h"
#include "devices/protocols/CDV_VrimJobExportHook.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "geometry/CDV_VrimSubpath.h"

CDV_VrimDeviceBrother::CDV_VrimDeviceBrother() : CDV_VrimExportJobDevice("VRIM_Galdor.txt", ".fcm") {}

bool CDV_VrimDeviceBrother::ExportBytes(std::string& bytes)
{
  // Fails when no export hook is installed or there is no output group.
  CDV_VrimJobExportHook* hook = GetJobExportHook();
  return hook && m_pGroup && hook->ExportFcm(*m_pGroup, bytes);
}

void CDV_VrimDeviceBrother::AddPathShape(const CDV_VrimGenericCommandCutPath& path)
{
  if (!m_pGroup || !path.m_pSubpath || path.m_pSubpath->GetPointCount() == 0)
    return;
  double dx = 0.0, dy = 0.0;
  ApplyOffsetsReal(dx, dy);
  // The offsets are applied to a clone, so the record's own path stays unmoved and the next copy
  // can use it with its own offsets.
  CDV_VrimSubpath* subpath = path.m_pSubpath->Clone(0);
  if (!subpath)
    return;
  subpath->Translate(dx, dy);
  if (path.m_bClosed)
    subpath->ClosePath();
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  shape->SetCutDrawType(m_nShapeAction);
  shape->GetOwnPathList().AddSubpath(subpath);
  m_pGroup->AddChild(shape);
}

void CDV_VrimDeviceBrother::SendCopy(CDV_VrimProgress* progress, int64_t row, int64_t copy)
{
  if (row == 0 && copy == 0)
  {
    m_Captured = m_LastSent = Triple{};
    m_nShapeAction = 0;
    m_bSkip = false;
  }
  auto* builder = dynamic_cast<CDV_VrimGenericCommandBuilder*>(m_pBuilder);
  if (!builder)
    return;
  auto capture = [&](int64_t pressure) { m_Captured = {m_nUpSpeed, m_nCutSpeed, pressure}; };
  for (CDV_VrimCommandBase* record : builder->m_List.GetRecords())
  {
    // This break stands outside the switch, so it leaves the loop. The final Flush still runs, and
    // shapes already added stay in the group.
    if (progress && progress->IsCancelled())
      break;
    switch (record->Kind())
    {
      case CDV_VrimCommandKind::CutPath:
        if (m_bSkip)
          break;
        // Settings go out only when a path needs them and they differ from the last ones sent, so
        // several action changes in a row cost one frame at most. Both triples start at zero, so a
        // path before any capture sends nothing.
        if (!(m_Captured == m_LastSent))
        {
          SetSpeedPressure(m_Captured.cut, m_Captured.cut, m_Captured.pressure, ~uint64_t{0});
          Flush();
          m_LastSent = m_Captured;
        }
        AddPathShape(*static_cast<CDV_VrimGenericCommandCutPath*>(record));
        break;
      case CDV_VrimCommandKind::CutActionDraw:
        capture(m_nPressure);
        SetActionDraw();
        m_nShapeAction = 1;
        break;
      case CDV_VrimCommandKind::CutActionCut:
        capture(m_nPressure);
        SetActionCut();
        m_nShapeAction = 0;
        break;
      case CDV_VrimCommandKind::CutActionScore:
        capture(m_nScorePressure);
        SetActionScore();
        m_nShapeAction = 0;
        break;
      case CDV_VrimCommandKind::CutBeginBlackout:
        // Only paths are skipped during a blackout; action and preset records still take effect,
        // ready for the first path after it.
        m_bSkip = m_bHonourBlackout;
        break;
      case CDV_VrimCommandKind::CutEndBlackout:
        m_bSkip = false;
        break;
      case CDV_VrimCommandKind::CutBeginPierce:
        m_bPierce = true;
        break;
      case CDV_VrimCommandKind::CutEndPierce:
        m_bPierce = false;
        break;
      case CDV_VrimCommandKind::CutActionFlexCut: SetActionFlexCut(); break;
      case CDV_VrimCommandKind::MaterialPreset:
      {
        const CDV_VrimCutMaterialPreset* preset = static_cast<CDV_VrimGenericCommandMaterialPreset*>(record)->m_pPreset;
        // A preset that is already current is not applied again. A null one applies nothing but
        // clears the current preset, so the same preset coming later is applied afresh. The
        // capture follows so that it picks up the values now in force.
        if (preset && preset != m_pCurrentPreset)
          ApplyMaterialPreset(preset);
        m_pCurrentPreset = preset;
        capture(m_nPressure);
        break;
      }
      default:
        break;
    }
    // Skipped and unhandled records count too, so progress advances by one for each record.
    if (progress)
      progress->IncrementProgress(1);
  }
  Flush();
}
