// The records kept with the panels: a cut job lets go of its attachments (the auxiliary objects
// it owns and its objects' stand-in links), and a pointer's position in a list of pointers (a
// document's pages).
#include <gtest/gtest.h>

#include <vector>

#include "cutcommands/CDV_VrimCutJob.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_PointerIndex.h"

namespace cut_job_records_test {

namespace {

TEST(CutJobRecords, PointerIndexOfPages)
{
  CDV_VrimDocument document(nullptr);
  CDV_VrimDocument other(nullptr);
  auto* first = new CDV_VrimPage(&document);
  auto* second = new CDV_VrimPage(&document);
  auto* foreign = new CDV_VrimPage(&other);
  document.AddPage(first);
  document.AddPage(second);
  other.AddPage(foreign);
  EXPECT_EQ(FindPointerIndex(document.m_vecPages, foreign), -1);
  EXPECT_EQ(FindPointerIndex(document.m_vecPages, first), 0);
  EXPECT_EQ(FindPointerIndex(document.m_vecPages, second), 1);
  EXPECT_EQ(FindPointerIndex(document.m_vecPages, static_cast<CDV_VrimPage*>(nullptr)), -1);
  const std::vector<CDV_VrimPage*> empty;
  EXPECT_EQ(FindPointerIndex(empty, first), -1);
  // The first match wins.
  const std::vector<CDV_VrimPage*> twice = {second, first, first};
  EXPECT_EQ(FindPointerIndex(twice, first), 1);
}

// Releasing clears both stand-in links of every object even when the job owns nothing; the
// objects stay in the job. Owned auxiliary objects go with the job.
TEST(CutJobRecords, ReleaseAttachmentsClearsTheLinks)
{
  CDV_VrimObject a, b, standIn;
  a.SetWeldResult(&standIn, false);
  b.SetWeldResult(&standIn, true);
  {
    CDV_VrimCutJob job(2, 5);
    EXPECT_EQ(job.m_nJobType, 2);
    EXPECT_EQ(job.m_nReserved, 5);
    EXPECT_TRUE(job.m_vObjects.empty());
    EXPECT_TRUE(job.m_vAuxObjects.empty());
    EXPECT_EQ(job.m_pMaterialPreset, nullptr);
    job.m_vObjects = {&a, &b};
    job.ReleaseAttachments();
    EXPECT_EQ(a.GetWeldStandIn(), nullptr);
    EXPECT_EQ(b.GetWeldStandIn(), nullptr);
    EXPECT_EQ(job.m_vObjects.size(), 2u);
    job.AddAuxiliaryObject(new CDV_VrimObject());
    job.AddAuxiliaryObject(nullptr);
    EXPECT_EQ(job.m_vAuxObjects.size(), 1u);
    a.SetWeldResult(&standIn, false);
  }
  // The job's end released them too.
  EXPECT_EQ(a.GetWeldStandIn(), nullptr);
  // A job without objects touches nothing.
  b.SetWeldResult(&standIn, true);
  {
    CDV_VrimCutJob empty;
    empty.ReleaseAttachments();
  }
  EXPECT_EQ(b.GetWeldStandIn(), &standIn);
}

}  // namespace

}  // namespace cut_job_records_test
