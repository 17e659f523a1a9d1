/*
 * Lets the cut settings panes find certain views by object name instead of by tag. Registration
 * stores an outlet function under each pane's layout name; when a controller is made, its class
 * name selects that function and the resulting pairs are copied into the controller.
 * GetNativeControl searches those pairs first and leaves everything else to the base class.
 */
#include "ui/native/CDVNS_VrimCutSettingsPanes.h"

#include <QtWidgets/QScrollArea>

#include <map>
#include <string>

#include "ui/CDV_UiTypes.h"

namespace {

// The outlets of the layers, cut-by-colour and tiles panes.
std::vector<std::pair<int64_t, QString>> LayersOutlets()
{
  // The names must equal the object names in the layout, because findChild compares them exactly.
  return {{DV_FourCC("uLls"), QStringLiteral("m_controlCutLayersScrollView")},
          {DV_FourCC("uLlv"), QStringLiteral("m_controlCutLayersView")}};
}

std::vector<std::pair<int64_t, QString>> ColorsOutlets()
{
  return {{DV_FourCC("uCls"), QStringLiteral("m_controlCutColorsScrollView")},
          {DV_FourCC("uClv"), QStringLiteral("m_controlCutColorsView")}};
}

std::vector<std::pair<int64_t, QString>> TilesOutlets()
{
  return {{DV_FourCC("uTlp"), QStringLiteral("m_controlCutTilesPreview")},
          {DV_FourCC("uTls"), QStringLiteral("m_controlCutTilesScrollView")},
          {DV_FourCC("uTlv"), QStringLiteral("m_controlCutTilesView")}};
}

using Outlets = std::vector<std::pair<int64_t, QString>> (*)();

// The panes' outlets by the layout names the cut settings give them.
std::map<std::string, Outlets>& PaneOutlets()
{
  // A function-local static is built on first use, so registration does not depend on the order in
  // which globals are initialised.
  static std::map<std::string, Outlets> outlets;
  return outlets;
}

}  // namespace

CDVNS_VrimCutSettingsPaneViewController::CDVNS_VrimCutSettingsPaneViewController(
    const QString& className, QWidget* layout, std::vector<std::pair<int64_t, QString>> outlets)
    : CDVNS_LayoutViewController(className, layout), m_vOutlets(std::move(outlets))
{
}

CDVNS_VrimCutSettingsPaneViewController::~CDVNS_VrimCutSettingsPaneViewController() = default;

QWidget* CDVNS_VrimCutSettingsPaneViewController::GetNativeControl(int64_t id)
{
  // Without a root view, or when the layout has no child of the paired name, the lookup falls
  // through to the base class.
  QWidget* root = PeekRootView();
  if (root != nullptr)
    for (const auto& [tag, name] : m_vOutlets)
      if (tag == id)
        if (auto* outlet = root->findChild<QWidget*>(name))
          return outlet;
  return CDVNS_LayoutViewController::GetNativeControl(id);
}

void RegisterCutSettingsPaneControllers(const char* layersPane, const char* colorsPane, const char* tilesPane)
{
  for (const auto& [name, outlets] : {std::pair<const char*, Outlets>{layersPane, LayersOutlets},
                                      {colorsPane, ColorsOutlets},
                                      {tilesPane, TilesOutlets}})
  {
    // Registering a name again replaces its outlets. The name must not be null, as a std::string
    // key is built from it.
    PaneOutlets()[name] = outlets;
    RegisterNativeControllerClass(
        name, CDV_ControllerKind::Pane, [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
          // The factory captures nothing and finds its outlets by class name; an unknown name
          // gives an empty list, which leaves only the base lookup.
          const auto found = PaneOutlets().find(className.toStdString());
          return new CDVNS_VrimCutSettingsPaneViewController(
              className, layout,
              found != PaneOutlets().end() ? found->second() : std::vector<std::pair<int64_t, QString>>());
        });
  }
}
