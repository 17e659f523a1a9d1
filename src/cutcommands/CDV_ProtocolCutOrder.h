// The cut-order walk of the binary-frame devices: a run's objects, sorted by the document's
// cut-order settings, emitted into a command builder.
#pragma once

#include <cstdint>
#include <vector>

class CDV_VrimCommandBuilderBase;
class CDV_VrimCutJob;
class CDV_VrimCutter;
class CDV_VrimDocument;
class CDV_VrimObject;

// The objects of the job and of the jobs that continue it.
std::vector<CDV_VrimObject*> CollectRunObjects(CDV_VrimCutJob* job);
// Sorts the objects and emits them into the builder; nothing for an empty list. Answers the
// number of paths emitted with a cut segment.
int64_t EmitInCutOrder(CDV_VrimDocument* document, CDV_VrimCutter* cutter, const std::vector<CDV_VrimObject*>& objects,
                       CDV_VrimCommandBuilderBase* builder);
