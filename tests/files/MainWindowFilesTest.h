#pragma once

#include "app/MainWindow.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "support/TestInstallFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

// The real main window over a temporary install folder whose default
// directory is its "data" folder; messages are captured, nothing restarts.
class MainWindowFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(home.path()).mkdir("data");
        data = QDir::cleanPath(home.filePath("data"));
        home.writeFile("directory.qcf", (data + "\r\n").toUtf8());
    }

    void startWindow(int lang)
    {
        home.writeFile("country.qcf", " " + QByteArray::number(lang) + " \r\n");
        process.startSucceeds = false;
        form = std::make_unique<MainWindow>(store, process);
    }

    TestInstallFolder home;
    QString data;
    ModuleStore store;
    RecordingProcessStarter process;
    MessageCapture messages;
    std::unique_ptr<MainWindow> form;
};
