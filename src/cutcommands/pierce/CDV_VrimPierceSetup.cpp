/*
 * Fills the pierce entries of three shared hook tables, so that the object model, the selection
 * and the project files can work with pierce settings without including the pierce object. The
 * entries are lambdas without captures, so they depend on no state of this function.
 */
#include "cutcommands/pierce/CDV_VrimPierceSetup.h"

#include "cutcommands/pierce/internal/CDV_VrimObjectPierce.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"

void InstallPierceHooks()
{
    CDV_VrimObjectHooks& hooks = GetObjectHooks();
    hooks.copyPierceSettings = [](const CDV_VrimPierceSettings& settings) {
        return new CDV_VrimPierceSettings(settings);
    };
    // The argument order is the reverse of CreatePierceObject's. The result is null when the owner
    // is null or the build fails.
    hooks.newPierceObject = [](CDV_VrimObject* owner, const CDV_VrimPierceSettings& settings) -> CDV_VrimObject* {
        return CreatePierceObject(&settings, owner);
    };

    CDV_VrimSelectionServices& services = GetSelectionServices();
    services.piercesDiffer = [](const CDV_VrimPierceSettings& a, const CDV_VrimPierceSettings& b) { return a != b; };
    services.copyPierce = [](CDV_VrimPierceSettings& target, const CDV_VrimPierceSettings& source) { target = source; };

    CDV_VrimJurnObjectHooks& file = GetJurnObjectHooks();
    file.newPierce = [] { return new CDV_VrimPierceSettings(); };
    file.getPierce = [](const CDV_VrimPierceSettings& record, CDV_VrimJurnPierceValues& values) {
        values.step = record.m_dSpacing;
    };
    // A value from a file passes through UsableSpacingOr, while getPierce hands the stored spacing
    // out unchanged.
    file.setPierce = [](const CDV_VrimJurnPierceValues& values, CDV_VrimPierceSettings& record) {
        record.m_dSpacing = CDV_VrimPierceSettings::UsableSpacingOr(values.step);
    };
}
