// The per-document record of template data sources as the document model sees it: an opaque
// base that the online services derive their source list from (created and released through
// the document hooks).
#pragma once

class CDV_VrimTemplateDataSourceRegistry
{
public:
    virtual ~CDV_VrimTemplateDataSourceRegistry() = default;
};
