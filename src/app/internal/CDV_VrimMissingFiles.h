// The questions that opening a project asks about files it refers to but the computer lacks:
// a missing image or data-source file is located with the open panel; fonts are asked about
// once the text library tells which fonts are installed.
#pragma once

// Installs the questions as the workspace's missing-resource hooks.
void InstallMissingFileQuestions();
