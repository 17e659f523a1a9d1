#include "devices/bluetooth/internal/CDV_BluetoothBus.h"

CDV_BluetoothClassicEvents::~CDV_BluetoothClassicEvents() = default;
CDV_BluetoothClassicBus::~CDV_BluetoothClassicBus() = default;
CDV_BluetoothLEEvents::~CDV_BluetoothLEEvents() = default;
CDV_BluetoothLEBus::~CDV_BluetoothLEBus() = default;
