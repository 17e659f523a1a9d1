// The SkyCut brand's parts, registered with the libraries below by the registries' constants.
#pragma once

// Registers the catalogue (the SkyCut family of code 123 and the Zephmark family of code 125 with
// their traits records), then the device of the SkyCut dialect for its device class constant
// `SkyCut`, which the rows of the SkyCut, Zephmark, ArcSign, MoMo, YOW!, UKCutter and VexelCut
// cutters ask for, the driver window's SkyCut model, the sensor's mark sets: the L marks and the
// circles with their job code, and their A3 forms at the page edges (`SkyCut`, `SkyCutCircle`,
// `SkyCutA3`, `SkyCutA3Circle`), which the records of the cutters of the SkyCut protocol name, the
// cut preview's SkyCut frame (key `SkyCut`) and the SkyCut mat (mat logo 96). True once all are
// registered; false when a catalogue code already holds another record.
bool RegisterSkyCutBrand();
