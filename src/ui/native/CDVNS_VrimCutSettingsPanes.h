// The view controllers of the cut settings window's layers, cut-by-colour and tiles panes: after
// loading they call the pane's OnInitDialog, and their control lookup answers the special tags
// of the lists, their scroll views and the tile preview with those views (found by their outlet
// names) before the tag lookup. The extras pane needs nothing beyond the base controller.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/native/CDVNS_Controllers.h"

class CDVNS_VrimCutSettingsPaneViewController : public CDVNS_LayoutViewController
{
public:
  // `outlets` pairs each special tag with the object name of its view in the layout.
  CDVNS_VrimCutSettingsPaneViewController(const QString& className, QWidget* layout,
                                          std::vector<std::pair<int64_t, QString>> outlets);
  ~CDVNS_VrimCutSettingsPaneViewController() override;

  QWidget* GetNativeControl(int64_t id) override;

private:
  std::vector<std::pair<int64_t, QString>> m_vOutlets;
};

// Registers the controllers of the layers, cut-by-colour and tiles panes under the layout names
// the cut settings give them.
void RegisterCutSettingsPaneControllers(const char* layersPane, const char* colorsPane, const char* tilesPane);
