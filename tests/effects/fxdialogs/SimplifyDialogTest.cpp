// The simplify window over its layout: node counts, the refused threshold, the stored settings and
// the one undo step on OK.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeFxWorkspace.h"
#include "UiTestSupport.h"
#include "UtilityDialogTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimSimplifyDialog.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_Platform.h"
#include "geometry/CDV_VrimSubpath.h"
#include "support/TestSupport.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace simplify_dialog_test {

namespace {

using utiltest::Click;
using utiltest::Find;

class SimplifySettings : public CDV_VrimFxSettingsStore
{
public:
  bool GetBool(const char* key, bool defaultValue) const override
  {
    auto found = m_bools.find(key);
    return found == m_bools.end() ? defaultValue : found->second;
  }
  int64_t GetInteger(const char* key, int64_t defaultValue) const override
  {
    auto found = m_ints.find(key);
    return found == m_ints.end() ? defaultValue : found->second;
  }
  void SetBool(const char* key, bool value) override { m_bools[key] = value; }
  void SetInteger(const char* key, int64_t value) override { m_ints[key] = value; }
  std::map<std::string, bool> m_bools;
  std::map<std::string, int64_t> m_ints;
};

class SimplifyWorkspace : public fxtest::KeepingFxWorkspace
{
public:
  SimplifyWorkspace() { m_pSettings = &m_settings; }

  SimplifySettings m_settings;
};

// A closed 60-corner polygon on a circle of radius 96 (one inch): dense enough to lose nodes.
CDV_VrimObjectShape* NewDenseCircle()
{
  CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
  auto* s = new CDV_VrimSubpath(0);
  for (int i = 0; i < 60; ++i)
  {
    const double a = i * 2.0 * M_PI / 60.0;
    if (i == 0)
      s->MoveTo(200.0 + 96.0 * std::cos(a), 200.0 + 96.0 * std::sin(a));
    else
      s->LineTo(200.0 + 96.0 * std::cos(a), 200.0 + 96.0 * std::sin(a));
  }
  s->ClosePath();
  s->RecomputeBounds();
  shape->GetOwnPathList().AddSubpath(s);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

std::string LabelText(const char* tag)
{
  auto* label = Find<QLabel>(tag);
  return label ? label->text().toStdString() : "<none>";
}

class SimplifyDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);
    m_services.SetAlertAnswer(0);
    DeclareSimplifyWindow();
    m_inputs.push_back(NewDenseCircle());
    m_nodesBefore = m_inputs[0]->CountNodes(true);
  }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimSimplifyControllerName);
    uitest::Flush();
    SetDesktopServices(m_pPrevious);
    for (CDV_VrimObject* o : m_inputs)
      delete o;
  }

  int64_t Run(CDV_VrimSimplifyDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kVrimSimplifyControllerName, action);
  }

  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  SimplifyWorkspace m_workspace;
  std::vector<CDV_VrimObject*> m_inputs;
  int64_t m_nodesBefore = 0;
};

TEST(SimplifyTolerance, ThresholdHundredthsWithAFloorForZero)
{
  EXPECT_DOUBLE_EQ(GetSimplifyTolerance(0), 0.01);
  EXPECT_DOUBLE_EQ(GetSimplifyTolerance(1), 0.01);
  EXPECT_DOUBLE_EQ(GetSimplifyTolerance(10), 0.1);
  EXPECT_DOUBLE_EQ(GetSimplifyTolerance(100), 1.0);
}

TEST_F(SimplifyDialogTest, ShowsStoredThresholdAndBothNodeCounts)
{
  m_workspace.m_settings.m_ints["simplify_thresh"] = 100;
  m_workspace.m_settings.m_bools["simplify_show_nodes"] = true;
  CDV_VrimSimplifyDialog dialog(&m_workspace, &m_inputs);
  EXPECT_EQ(dialog.GetThreshold(), 100);
  std::string field, before, after;
  const int64_t code = Run(dialog, [&] {
    field = Find<QLineEdit>("eSth")->text().toStdString();
    before = LabelText("sSin");
    after = LabelText("sSon");
    EXPECT_TRUE(dialog.GetInputPreview()->GetShowNodes());
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(field, "100");
  EXPECT_EQ(m_nodesBefore, 60);
  EXPECT_EQ(before, "60");
  const int64_t outputNodes = std::stoll(after);
  EXPECT_GE(outputNodes, 1);
  EXPECT_LT(outputNodes, 60);
  // Cancel: the input keeps its nodes and no step is recorded.
  EXPECT_EQ(m_inputs[0]->CountNodes(true), 60);
  EXPECT_TRUE(m_workspace.m_undoNames.empty());
  EXPECT_TRUE(m_workspace.m_keptActions.empty());
}

TEST_F(SimplifyDialogTest, ThresholdAboveHundredIsRefusedAndTheWindowStays)
{
  CDV_VrimSimplifyDialog dialog(&m_workspace, &m_inputs);
  EXPECT_EQ(dialog.GetThreshold(), 10);
  size_t alertsAfterOk = 0;
  const int64_t code = Run(dialog, [&] {
    Find<QLineEdit>("eSth")->setText("101");
    ASSERT_TRUE(Click("ok  "));
    alertsAfterOk = m_services.GetAlerts().size();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_EQ(alertsAfterOk, 1u);
  const CDV_AlertRequest alert = m_services.GetAlerts()[0];
  EXPECT_EQ(alert.title, "Invalid value");
  EXPECT_EQ(alert.message, "Please enter a threshold from 0 to 100.");
  EXPECT_EQ(m_workspace.m_settings.m_ints.count("simplify_thresh"), 0u);
  EXPECT_EQ(m_inputs[0]->CountNodes(true), 60);
  EXPECT_TRUE(m_workspace.m_keptActions.empty());
}

TEST_F(SimplifyDialogTest, OkAppliesAFreshSimplificationAsOneStep)
{
  CDV_VrimSimplifyDialog dialog(&m_workspace, &m_inputs);
  std::string previewCount;
  const CDV_VrimObject* copyBeforeToggle = nullptr;
  const CDV_VrimObject* copyAfterToggle = nullptr;
  const int64_t code = Run(dialog, [&] {
    Find<QLineEdit>("eSth")->setText("100");
    ASSERT_TRUE(Click("bSpr"));
    previewCount = LabelText("sSon");
    copyBeforeToggle = dialog.GetOutputCopies().at(0);
    ASSERT_TRUE(Click("cSnd"));
    copyAfterToggle = dialog.GetOutputCopies().at(0);
    EXPECT_TRUE(dialog.GetOutputPreview()->GetShowNodes());
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  // Toggling the nodes redraws without a new simplification.
  EXPECT_EQ(copyBeforeToggle, copyAfterToggle);
  ASSERT_EQ(m_workspace.m_undoNames, (std::vector<std::string>{"Simplify"}));
  ASSERT_EQ(m_workspace.m_keptActions.size(), 1u);
  const int64_t after = m_inputs[0]->CountNodes(true);
  EXPECT_LT(after, 60);
  EXPECT_EQ(std::to_string(after), previewCount);
  EXPECT_EQ(m_workspace.m_settings.m_ints["simplify_thresh"], 100);
  EXPECT_TRUE(m_workspace.m_settings.m_bools["simplify_show_nodes"]);
}

TEST_F(SimplifyDialogTest, OkWithoutSelectionEndsWithoutAStep)
{
  std::vector<CDV_VrimObject*> none;
  CDV_VrimSimplifyDialog dialog(&m_workspace, &none);
  const int64_t code = Run(dialog, [&] { ASSERT_TRUE(Click("ok  ")); });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(m_workspace.m_keptActions.empty());
}

}  // namespace

}  // namespace simplify_dialog_test
