#pragma once

#include "app/MainWindow.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/PdfView.h"
#include "platform/ProcessStarter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A main window over a fresh install folder of its own: settings files as
// the test writes them, the recording process double, message boxes
// captured. Nothing of the real environment is touched.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("TQTOOL_HOME", home.path().toUtf8());
    }
    void TearDown() override
    {
        form.reset();
        qunsetenv("TQTOOL_HOME");
    }

    QString path(const QString& name) const { return QDir(home.path()).filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The settings files of a normal installation.
    void writeSettings(int language, int port = 1)
    {
        writeFile("country.qcf", " " + QByteArray::number(language) + " \r\n");
        writeFile("port.qcf", QByteArray::number(port) + "\r\n");
        writeFile("pc.qcf", " 150 \r\n");
        writeFile("directory.qcf", "/home/installer/modules\r\n");
    }

    void copyPictures() const
    {
        const QDir source(QStringLiteral(TQ_SOURCE_DIR "/resources/pictures"));
        for (const QString& name : source.entryList({"*.bmp"}, QDir::Files)) {
            QFile::copy(source.filePath(name), path(name));
        }
    }

    // A one-page PDF the test generates itself.
    void writePdf(const QString& name, const QString& text = "Handleiding") const
    {
        QPdfWriter writer(path(name));
        QPainter painter(&writer);
        painter.drawText(QPointF(200, 400), text);
    }

    MainWindow& start()
    {
        form = std::make_unique<MainWindow>(store, process);
        return *form;
    }

    // The panel control `name`; stands one in when the module panels do not
    // carry it, so that the main window's handling of it can be checked.
    template <class T>
    T* panelControl(const char* name)
    {
        if (auto* existing = form->findChild<T*>(QLatin1String(name))) return existing;
        auto* stand = new T(form->panels);
        stand->setObjectName(QLatin1String(name));
        return stand;
    }

    QTemporaryDir home;
    ModuleStore store;
    RecordingProcessStarter process;
    MessageCapture messages;
    std::unique_ptr<MainWindow> form;
};
