#include "ui/native/CDVNS_VrimCutSettingsPanes.h"

#include <QtWidgets/QScrollArea>

#include "ui/CDV_UiTypes.h"

namespace {

constexpr const char* kLayersPane = "CDVNS_VrimCutSettingsPane_LayersViewController";
constexpr const char* kColorsPane = "CDVNS_VrimCutSettingsPane_CutByColorViewController";
constexpr const char* kTilesPane = "CDVNS_VrimCutSettingsPane_TilesViewController";

std::vector<std::pair<int64_t, QString>> OutletsOf(const QString& className)
{
  if (className == QLatin1String(kLayersPane))
    return {{DV_FourCC("uLls"), QStringLiteral("m_controlCutLayersScrollView")},
            {DV_FourCC("uLlv"), QStringLiteral("m_controlCutLayersView")}};
  if (className == QLatin1String(kColorsPane))
    return {{DV_FourCC("uCls"), QStringLiteral("m_controlCutColorsScrollView")},
            {DV_FourCC("uClv"), QStringLiteral("m_controlCutColorsView")}};
  return {{DV_FourCC("uTlp"), QStringLiteral("m_controlCutTilesPreview")},
          {DV_FourCC("uTls"), QStringLiteral("m_controlCutTilesScrollView")},
          {DV_FourCC("uTlv"), QStringLiteral("m_controlCutTilesView")}};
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
  QWidget* root = PeekRootView();
  if (root != nullptr)
    for (const auto& [tag, name] : m_vOutlets)
      if (tag == id)
        if (auto* outlet = root->findChild<QWidget*>(name))
          return outlet;
  return CDVNS_LayoutViewController::GetNativeControl(id);
}

void RegisterCutSettingsPaneControllers()
{
  for (const char* name : {kLayersPane, kColorsPane, kTilesPane})
    RegisterNativeControllerClass(name, CDV_ControllerKind::Pane,
                                  [](const QString& className, QWidget* layout) -> CDVNS_ControllerBase* {
                                    return new CDVNS_VrimCutSettingsPaneViewController(className, layout,
                                                                                       OutletsOf(className));
                                  });
}
