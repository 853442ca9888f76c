#include "platform/serial/PortName.h"

#include "platform/InstallFolder.h"

#include <QFile>

QString serialDeviceForPort(int comPort, const QString& installFolder)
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
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
}

QString serialDeviceForPort(int comPort)
{
    return serialDeviceForPort(comPort, InstallFolder::fromEnvironment().path());
}
