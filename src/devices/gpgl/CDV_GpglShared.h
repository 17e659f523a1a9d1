// Pieces shared by the GPGL devices: command texts with integer values and the walk that sorts
// a run's jobs into a command builder.
#pragma once

#include <cstdint>
#include <string>

class CDV_VrimCommandBuilderBase;
class CDV_VrimCutJob;
class CDV_VrimCutter;
class CDV_VrimDocument;

// The form filled with two (or one) integer values.
std::string GpglPair(const char* form, int64_t first, int64_t second);
std::string GpglOne(const char* form, int64_t value);
// Sorts the objects of the job and the jobs that continue it into the builder.
void GpglEmitJobs(CDV_VrimCutJob* job, CDV_VrimDocument* document, CDV_VrimCutter* cutter,
                  CDV_VrimCommandBuilderBase* builder);
