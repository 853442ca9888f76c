#include "platform/serial/PortName.h"

#include "platform/InstallFolder.h"
#include "platform/serial/SerialPortLister.h"

#include <QFile>

// Tries three sources in turn. First comes the first line of the com<n> file, read up to 4096
// bytes and trimmed; an unreadable file or an empty line falls through. Then comes the listed port
// at that 1-based position. Last comes the fixed device name.
QString serialDeviceForPort(int comPort, const QString& installFolder, const SerialPortLister* lister)
{
    const InstallFolder folder(installFolder);
    const QString name = QStringLiteral("com%1.qcf").arg(comPort);
    if (folder.contains(name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            const QString device = QString::fromLocal8Bit(file.readLine(4096)).trimmed();
            if (!device.isEmpty()) return device;
        }
    }
    // For example, COM 2 with the ordered ports [ttyUSB0, ttyS0] gives ttyS0's device. A number
    // beyond the list falls through.
    if (lister && comPort >= 1) {
        const std::vector<ListedPort> ordered = inComPortOrder(lister->ports());
        if (static_cast<std::size_t>(comPort) <= ordered.size())
            return ordered[static_cast<std::size_t>(comPort - 1)].device;
    }
    // Port 1 gives /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
}

QString serialDeviceForPort(int comPort)
{
    // A fresh system lister is made on each call, so the ports are listed as they are now.
    const SystemSerialPortLister system;
    return serialDeviceForPort(comPort, InstallFolder::fromEnvironment().path(), &system);
}
