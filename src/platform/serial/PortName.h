#pragma once

#include <QString>

class SerialPortLister;

// The device of COM port n: the one named in the one-line file "com<n>.qcf"
// of the install folder; else the n-th of the ports `lister` finds, in COM
// order (USB and ACM adapters first, see inComPortOrder()); else
// /dev/ttyS<n-1>. The ports are listed only when no file names the device.
QString serialDeviceForPort(int comPort, const QString& installFolder, const SerialPortLister* lister = nullptr);

// The same rule over the install folder of the environment and the ports
// the system lists.
QString serialDeviceForPort(int comPort);
