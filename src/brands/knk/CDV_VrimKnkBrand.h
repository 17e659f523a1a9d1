// The KNK brand's parts, registered with the libraries below by family code.
#pragma once

// Registers the KNK cutters' own windows with the cut runner: the KNK's (64) manual print-and-cut
// wizard; the KNK Force's (65) cut settings window, colour-job layout and manual and automatic
// print-and-cut wizards; the KNK Zing Orbit's (66) cut settings window, automatic print-and-cut
// wizard, laser offset calibration and its editor; and declares their controller classes. False
// when a controller class could not be declared.
bool RegisterKnkBrand();
