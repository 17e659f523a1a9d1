// Glue between the text library and the libraries above it that it cannot see: the workspace's
// text entry (glyphs in the current text style, characters, caret, deleting, fonts) and the SVG
// importer's text runs.
#pragma once

// Fills the workspace's text hooks and the SVG importer's text-run builder with the text
// library's objects. Call after RegisterTextClasses.
void InstallTextGlue();
