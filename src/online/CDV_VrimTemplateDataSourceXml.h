// The data-sources file: its size bound and the writer of its root element.
#pragma once

#include <cstddef>

class CDV_VrimTemplateDataSourceList;
class CDV_XmlWriter;

// Data-sources files are outside input: larger files are refused, which also keeps every value
// far below the XML reader's limit for one value.
constexpr size_t kVrimTemplateSourcesMaxFileBytes = 8u * 1024u * 1024u;

// The root element with every source of the list.
void VrimWriteTemplateDataSources(CDV_VrimTemplateDataSourceList& list, CDV_XmlWriter& writer);
