#include <gtest/gtest.h>

#include "library/internal/CDV_VrimLibraryRecords.h"
#include "library/internal/CocoaPeerHolder.h"

namespace {

class CountingPeer : public CDV_HeldPeer
{
public:
  explicit CountingPeer(int* stops) : m_pStops(stops) {}
  void Stop() override { ++*m_pStops; }
  int* m_pStops;
};

}  // namespace

TEST(LibraryRecords, PreviewEntryStartsAsAPictureAndStoneSizesCopyTheirTexts)
{
  CDV_VrimDigiFile_PreviewEntry entry;
  EXPECT_EQ(entry.m_nKind, 0);
  EXPECT_EQ(entry.m_nFlags, 0u);
  const RhinestoneSizeRecord size = MakeRhinestoneSizeRecord(2.9, "SS 10", nullptr, "2.80 - 2.90", "0.11");
  EXPECT_DOUBLE_EQ(size.m_dNominal, 2.9);
  EXPECT_STREQ(size.m_strSS.GetBuffer(), "SS 10");
  EXPECT_STREQ(size.m_strPP.GetBuffer(), "");
  EXPECT_STREQ(size.m_strMm.GetBuffer(), "2.80 - 2.90");
  int value = 3;
  int* slot = &value;
  SetNull(slot);
  EXPECT_EQ(slot, nullptr);
}

TEST(LibraryRecords, PeerHolderStopsItsPeerOnceAndReleasesNothingWithoutOne)
{
  int stops = 0;
  int owner = 0;
  {
    CocoaPeerHolder empty(&owner);
    empty.Release();
    EXPECT_EQ(empty.GetPeer(), nullptr);
    EXPECT_EQ(empty.GetOwner(), &owner);
  }
  {
    CocoaPeerHolder holder(&owner);
    holder.SetPeer(new CountingPeer(&stops));
    holder.Release();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(holder.GetPeer(), nullptr);
    holder.SetPeer(new CountingPeer(&stops));
  }
  EXPECT_EQ(stops, 2);
}
