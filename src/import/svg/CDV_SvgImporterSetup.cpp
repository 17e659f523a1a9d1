#include "CDV_SvgImporterSetup.h"

#include "CDV_VrimObjectImporterSvg.h"

bool InstallSvgImporter()
{
    RegisterObjectImporter("svg", [] { return std::make_unique<CDV_VrimObjectImporterSvg>(); });
    return true;
}
