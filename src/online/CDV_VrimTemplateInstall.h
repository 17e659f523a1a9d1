// Start-up of the template data sources: fills the document, project-file and selection hooks
// that create, find, read, write and check the sources of a document.
#pragma once

void InstallTemplateDataSources();
