// Filling the connection panes' record lists: USB devices, printer queues and serial ports.
#pragma once

#include <string>
#include <vector>

#include "transport/CDV_VrimDevicePort.h"

// Fills the list (without clearing it) by the port type: 11, and 0 when the list has an id
// filter, list USB devices; 4 lists printer queues; any other type lists serial ports: the ttys
// of ListSerialServices, then the links of /dev/serial/by-id named "product, tty". True.
bool ListPorts(CDV_VrimDevicePortList& list, uint32_t portType);

// The queue names in the output of "lpstat -p -d": on each line the word after the first word
// "printer". Names that are not fit to hand to the spooler are left out.
std::vector<std::string> ParsePrinterQueues(const std::string& lpstatOutput);

// Whether a printer queue name may be handed to the spooler: not empty, no control characters
// and not starting with "-" (it would read as an option).
bool IsValidPrinterQueueName(const std::string& name);
