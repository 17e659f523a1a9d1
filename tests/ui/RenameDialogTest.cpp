// The rename window over its shipped layout: title and label from the request's string ids, the
// starting name, the validator's arguments, a refused name keeping the window open, OK storing
// the accepted name and Cancel leaving the request alone.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CDV_VrimRenameDialog.h"
#include "ui/native/CDVNS_Native.h"

namespace rename_dialog_test {

namespace {

using uitest::Click;
using uitest::Find;

// Works the rename window as a user would: while DoModal runs, text is put into the name field and
// buttons are clicked by tag. The request carries the string ids, the starting name and an
// optional validator with its context. On OK the typed name goes to the validator, and only an
// accepted name is written back to the request and closes the window. The dialog is given the
// request's address, so the request is declared first and outlives it.
void Type(const char* text)
{
  if (auto* field = Find<QLineEdit>("eNam"))
    field->setText(QString::fromUtf8(text));
}

// What the validator saw, and which names it refuses.
struct Calls
{
  // The three lists grow together: entries with the same index belong to the same validator call.
  std::vector<std::string> names;
  std::vector<int64_t> arguments;
  std::vector<void*> owners;
};

// The context is the Calls object whose address the test put in the request. Each call is recorded
// before it is judged, so refused names are listed too. Names under three bytes are refused: "ab"
// has 2, "Sunset 1.5" has 10.
bool RefuseShortNames(const CDV_String& name, int64_t argument, void* owner, void* context)
{
  auto* calls = static_cast<Calls*>(context);
  calls->names.emplace_back(name.GetBuffer());
  calls->arguments.push_back(argument);
  calls->owners.push_back(owner);
  return std::string(name.GetBuffer()).size() >= 3;
}

class RenameDialogTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclareRenameWindowController(); }
  void TearDown() override { uitest::Flush(); }
};

TEST_F(RenameDialogTest, ShowsTheRequestAndKeepsTheWindowOpenWhileTheValidatorRefuses)
{
  Calls calls;
  CDV_VrimRenameRequest request;
  request.m_pValidator = &RefuseShortNames;
  request.m_pContext = &calls;
  // The string table gives "New Gradient Preset" for 1118 and "Name of the preset:" for 1119, as
  // checked below.
  request.m_nTitleId = 1118;
  request.m_nLabelId = 1119;
  request.m_strName = CDV_String("Old name");
  request.m_nArgument = 1;
  CDV_VrimRenameDialog dialog(&request);
  std::string title, label, shown;
  bool openAfterRefusal = false;
  // Only its address is used: it goes into DoModal as the owner and must reach the validator
  // unchanged.
  int owner = 0;
  const int64_t code = uitest::RunModal(
      [&] { return dialog.DoModal(GetAppInstance(), kVrimRenameWindowController, &owner, kVrimRenameDialogId, nullptr); },
      [&] {
        QWidget* window = uitest::ModalWindow();
        title = window->windowTitle().toStdString();
        label = Find<QLabel>("sNam") ? Find<QLabel>("sNam")->text().toStdString() : "<none>";
        shown = Find<QLineEdit>("eNam") ? Find<QLineEdit>("eNam")->text().toStdString() : "<none>";
        Type("ab");
        Click("ok  ");
        // Compares with the window seen at the start, so a refusal that closed it and opened
        // another would fail as well.
        openAfterRefusal = uitest::ModalWindow() == window;
        Type("Sunset 1.5");
        Click("ok  ");
      });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.GetDialogId(), kVrimRenameDialogId);
  EXPECT_EQ(title, "New Gradient Preset");
  EXPECT_EQ(label, "Name of the preset:");
  EXPECT_EQ(shown, "Old name");
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(calls.names, (std::vector<std::string>{"ab", "Sunset 1.5"}));
  EXPECT_EQ(calls.arguments, (std::vector<int64_t>{1, 1}));
  EXPECT_EQ(calls.owners, (std::vector<void*>{&owner, &owner}));
  EXPECT_EQ(std::string(request.m_strName.GetBuffer()), "Sunset 1.5");
}

TEST_F(RenameDialogTest, WithoutAValidatorEveryNameIsTakenAndCancelKeepsTheRequest)
{
  CDV_VrimRenameRequest request;
  request.m_strName = CDV_String("Pens");
  {
    CDV_VrimRenameDialog dialog(&request);
    const int64_t code = uitest::RunDoModal(dialog, kVrimRenameWindowController, [] {
      // With no validator in the request nothing checks the name, so even an empty one is stored.
      Type("");
      Click("ok  ");
    });
    EXPECT_EQ(code, kDV_EndOK);
    EXPECT_EQ(std::string(request.m_strName.GetBuffer()), "");
  }
  // The first run left the name empty. It is set again so that finding "Pens" after Cancel shows
  // that "Other" was not written.
  request.m_strName = CDV_String("Pens");
  CDV_VrimRenameDialog dialog(&request);
  const int64_t code = uitest::RunDoModal(dialog, kVrimRenameWindowController, [] {
    Type("Other");
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(std::string(request.m_strName.GetBuffer()), "Pens");
}

}  // namespace

}  // namespace rename_dialog_test
