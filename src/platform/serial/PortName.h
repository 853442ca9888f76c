#pragma once

#include <QString>

// COM port n is the device named in the one-line file "com<n>.qcf" of the
// install folder, else /dev/ttyS<n-1>.
QString serialDeviceForPort(int comPort);

// The same rule with the install folder given.
QString serialDeviceForPort(int comPort, const QString& installFolder);
