// Static text formats, links and the URL holder.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Resources.h"
#include "foundation/CDV_String.h"
#include "ui/CDVNS_Control_Impl.h"
#include "ui/CDV_ControlStaticLink.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/internal/CDV_ControlUrl.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_ControlStaticLink.h"
#include "ui/native/CDVNS_Native.h"

namespace link_test {

namespace {

using namespace uitest;

constexpr const char* kLinkWindow = "CDVNS_TestLinkWindowController";

class LinkDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    AttachControl(TagOf("sTxt"), &m_Text);
    AttachControl(TagOf("lnkA"), &m_Link);
    AttachControl(TagOf("lnkB"), &m_PlainLabelLink);
    return true;
  }

  CDV_ControlStaticText m_Text;
  CDV_ControlStaticLink m_Link;            // over the link view class
  CDV_ControlStaticLink m_PlainLabelLink;  // over a plain label
};

// Counts the link's click events.
class ClickCounter : public TDV_EventHandler<CDV_ControlStaticLink*>
{
public:
  explicit ClickCounter(std::vector<CDV_ControlStaticLink*>& clicks) : m_clicks(clicks) {}
  void Invoke(CDV_ControlStaticLink* link) override { m_clicks.push_back(link); }

private:
  std::vector<CDV_ControlStaticLink*>& m_clicks;
};

// Presses the main mouse button on a view.
void PressOn(QWidget* view)
{
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

class LinkTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_services);  // nothing is opened; every address is recorded
    DeclareNativeControllerClass(kLinkWindow, CDV_ControllerKind::Window);
    m_folder.Write(kLinkWindow, MakeLayout("QWidget", "Links", 320, 120,
                                           {{"QLabel", "text", "sTxt", 10, 10, 300, 20, "text"},
                                            {"CDVNS_NSTextFieldLink", "link", "lnkA", 10, 40, 300, 20, "Visit"},
                                            {"QLabel", "plain", "lnkB", 10, 70, 300, 20, "Plain"}}));
    ASSERT_TRUE(m_dialog.CreateFromNib(GetAppInstance(), kLinkWindow, nullptr, 1));
    m_dialog.m_Link.GetClickEvent().AddHandler(new ClickCounter(m_clicks));
    m_dialog.m_PlainLabelLink.GetClickEvent().AddHandler(new ClickCounter(m_clicks));
  }
  void TearDown() override
  {
    SetDesktopServices(m_pPrevious);
    Flush();
  }

  std::string LabelText(CDV_Control& control)
  {
    std::string text;
    control.GetNativePeer()->GetText(text);
    return text;
  }

  CDV_HeadlessDesktopServices m_services;
  CDV_DesktopServices* m_pPrevious = nullptr;
  LayoutFolder m_folder;
  LinkDialog m_dialog;
  std::vector<CDV_ControlStaticLink*> m_clicks;
};

TEST_F(LinkTest, StaticTextFormats)
{
  vrimtest::ScopedCommaLocale comma;
  CDV_ControlStaticText& text = m_dialog.m_Text;
  struct Case
  {
    int width;
    int precision;
    double value;
    const char* shown;
  };
  for (const Case& c : {Case{6, 0, 1.5, "     2"}, Case{0, 0, 1.5, "1.500000"}, Case{8, 2, 3.14159, "    3.14"},
                        Case{0, 3, 1.5, "1.500"}}) {
    text.SetDouble(c.width, c.precision, c.value);
    EXPECT_EQ(LabelText(text), c.shown) << c.width << " " << c.precision;
  }
  const std::string long300(300, 'x');
  EXPECT_TRUE(text.SetFormat("%s", long300.c_str()));
  EXPECT_EQ(LabelText(text), long300);
  EXPECT_TRUE(text.SetFormat("%d of %s at %.1f", 3, "7", 2.5));
  EXPECT_EQ(LabelText(text), "3 of 7 at 2.5");

  CDV_ControlStaticText unbound;
  EXPECT_TRUE(unbound.SetNumber(5));
  EXPECT_TRUE(unbound.ClearText());
  EXPECT_FALSE(unbound.SetFormat("%d", 5));
  EXPECT_FALSE(unbound.SetNativeText("x", true));
}

TEST_F(LinkTest, LinksLookLikeLinks)
{
  for (CDV_ControlStaticLink* link : {&m_dialog.m_Link, &m_dialog.m_PlainLabelLink}) {
    auto* label = qobject_cast<QLabel*>(AsWidget(link->GetNativeView()));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_NE(qobject_cast<CDVNS_NSTextFieldLink*>(AsWidget(m_dialog.m_Link.GetNativeView())), nullptr);
  EXPECT_TRUE(m_dialog.m_Link.SetTextString(CDV_String("Our site")));
  EXPECT_EQ(LabelText(m_dialog.m_Link), "Our site");
}

// Only http and https addresses are handed to the browser; a link without an address fires its
// click event instead.
TEST_F(LinkTest, AClickOpensOnlyWebAddresses)
{
  struct Case
  {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/page?a=1", true}, {"HTTP://example.org", true},  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},         {"mailto:someone@example.com", false},
      {"ftp://example.com/x", false},         {"/home/user/file.txt", false}, {"https://", false},
  };
  for (CDV_ControlStaticLink* link : {&m_dialog.m_Link, &m_dialog.m_PlainLabelLink}) {
    for (const Case& c : cases) {
      const size_t before = m_services.GetOpenedUrls().size();
      ASSERT_TRUE(link->SetUrl(c.url));
      PressOn(AsWidget(link->GetNativeView()));
      const std::vector<std::string> opened = m_services.GetOpenedUrls();
      ASSERT_EQ(opened.size(), before + (c.opened ? 1u : 0u)) << c.url;
      if (c.opened) {
        EXPECT_EQ(opened.back(), c.url);
      }
    }
  }
  EXPECT_TRUE(m_clicks.empty());  // a link with an address never fires the event

  m_dialog.m_Link.SetUrl("");
  PressOn(AsWidget(m_dialog.m_Link.GetNativeView()));
  EXPECT_EQ(m_clicks, (std::vector<CDV_ControlStaticLink*>{&m_dialog.m_Link}));
  EXPECT_EQ(m_services.GetOpenedUrls().size(), 4u);

  // After the link let go of its view, presses reach nothing.
  m_dialog.m_Link.Unhook();
  PressOn(AsWidget(m_dialog.m_Link.GetNativeView()));
  EXPECT_EQ(m_clicks.size(), 1u);
}

TEST_F(LinkTest, SetUrlKeepsTheOldAddressForNull)
{
  CDV_ControlStaticLink& link = m_dialog.m_Link;
  EXPECT_TRUE(link.SetUrl("https://a.example"));
  EXPECT_FALSE(link.SetUrl(nullptr));
  EXPECT_EQ(link.GetUrl(), "https://a.example");
  EXPECT_FALSE(link.SetUrlId(987654));  // no text for that id
  EXPECT_EQ(link.GetUrl(), "https://a.example");

  vrimtest::TempDir resources;
  ASSERT_TRUE(vrimtest::WriteBytes(resources.File("Base.lproj/Localizable.strings"),
                                   "\"4711\" = \"https://b.example/help\";\n"));
  SetResourceFolderPath(resources.Str());
  EXPECT_TRUE(link.SetUrlId(4711));
  SetResourceFolderPath("");
  ReloadLocalizedStrings();
  EXPECT_EQ(link.GetUrl(), "https://b.example/help");

  CDV_ControlUrl holder;
  EXPECT_EQ(holder.GetUrl(), "");
  EXPECT_FALSE(holder.SetUrl(nullptr));
  EXPECT_TRUE(holder.SetUrl("https://c.example"));
  EXPECT_EQ(holder.GetUrl(), "https://c.example");
  EXPECT_FALSE(holder.Create(&m_dialog, TagOf("uUrl"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_TRUE(holder.OnInit());
}

TEST_F(LinkTest, LinkCreatedInCode)
{
  CDV_ControlStaticLink link;
  std::vector<CDV_ControlStaticLink*> clicks;
  link.GetClickEvent().AddHandler(new ClickCounter(clicks));
  ASSERT_TRUE(link.Create(&m_dialog, TagOf("lnkC"), DV_RECT{10, 95, 210, 115}, "Made in code"));
  EXPECT_FALSE(link.Create(&m_dialog, TagOf("lnkC"), DV_RECT{10, 95, 210, 115}, "again"));
  auto* label = qobject_cast<CDVNS_NSTextFieldLink*>(AsWidget(link.GetNativeView()));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString("Made in code"));
  EXPECT_EQ(label->geometry(), QRect(10, 95, 200, 20));
  EXPECT_EQ(ObjectTag(label), TagOf("lnkC"));
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->parentWidget(), AsWidget(m_dialog.m_Text.GetNativeView())->parentWidget());
  PressOn(label);
  EXPECT_EQ(clicks, (std::vector<CDV_ControlStaticLink*>{&link}));

  CDV_ControlStaticLink orphan;  // no parent dialog: nothing is made
  EXPECT_FALSE(orphan.Create(nullptr, TagOf("lnkD"), DV_RECT{0, 0, 10, 10}, "x"));
  EXPECT_EQ(orphan.GetNativePeer(), nullptr);
}

}  // namespace

}  // namespace link_test
