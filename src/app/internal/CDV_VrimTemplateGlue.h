// The template windows at start-up: their controllers, and the workspace behind the properties
// panel's and the page bar's refresh after the data sources or the pages changed.
#pragma once

void InstallTemplateWindows();
