// "Reveal": a file is handed to the file manager as one percent-encoded "file://" URL through the
// service; paths that are relative, missing or empty reach no service.
#include "LibraryViewsTestSupport.h"
#include "library/internal/CDV_VrimDBusRevealService.h"
#include "library/internal/CDV_VrimRevealService.h"

namespace libviews {
namespace {

class RecordingService : public CDV_VrimRevealService
{
public:
  bool ShowItems(const std::vector<std::string>& urls, const std::string& startupId) override
  {
    calls.push_back(urls);
    startupIds.push_back(startupId);
    return answer;
  }
  std::vector<std::vector<std::string>> calls;
  std::vector<std::string> startupIds;
  bool answer = true;
};

class RevealTest : public LibraryViewsTest
{
protected:
  void TearDown() override
  {
    SetRevealService(nullptr);
    LibraryViewsTest::TearDown();
  }
  RecordingService m_Service;
};

TEST_F(RevealTest, AFileGoesToTheFileManagerAsOneUrl)
{
  const std::string file = MakeFile("My Projects/card #1;rm -rf.jurn5");
  EXPECT_FALSE(RevealInFileManager(CDV_Path(file)));  // no service yet
  SetRevealService(&m_Service);
  ASSERT_TRUE(RevealInFileManager(CDV_Path(file)));
  ASSERT_EQ(m_Service.calls.size(), 1u);
  EXPECT_EQ(m_Service.calls[0],
            (std::vector<std::string>{"file://" + m_Root.Str() + "/My%20Projects/card%20%231%3Brm%20-rf.jurn5"}));
  EXPECT_EQ(m_Service.startupIds, (std::vector<std::string>{""}));
  m_Service.answer = false;
  EXPECT_FALSE(RevealInFileManager(CDV_Path(file)));
}

TEST_F(RevealTest, RelativeMissingAndEmptyPathsAskNothing)
{
  SetRevealService(&m_Service);
  for (const std::string& path : {std::string("relative/card.jurn5"), m_Root.Str() + "/gone.jurn5", std::string()})
    EXPECT_FALSE(RevealInFileManager(CDV_Path(path))) << path;
  EXPECT_TRUE(m_Service.calls.empty());
}

TEST(RevealOverTheBus, NoUrlsAskNothing)
{
  CDV_VrimDBusRevealService service;
  EXPECT_FALSE(service.ShowItems({}, ""));
}

}  // namespace
}  // namespace libviews
