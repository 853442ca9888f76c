#pragma once

#include "files/MainWindowLink.h"
#include "files/ModuleFileActions.h"
#include "files/ModuleFileCodec.h"
#include "files/ModuleFileStore.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

// A main window stand-in that records what the file operations do to it.
struct RecordedMainWindow {
    QString title = QStringLiteral("QUILMO TQ-TOOL");
    bool saveEnabled = false;
    bool saveAsEnabled = false;
    bool sendEnabled = false;
    int panelShown = 0;

    MainWindowLink link()
    {
        MainWindowLink l;
        l.setTitle = [this](const QString& t) { title = t; };
        l.title = [this] { return title; };
        l.setSaveEnabled = [this](bool on) { saveEnabled = on; };
        l.setSaveAsEnabled = [this](bool on) { saveAsEnabled = on; };
        l.enableSendButton = [this] { sendEnabled = true; };
        l.showOpenedModulePanel = [this] { ++panelShown; };
        return l;
    }
};

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// The bytes of a module file of `typeCode` whose cells hold a small pattern.
inline QByteArray moduleFileBytes(int typeCode, int salt = 0)
{
    ModuleStore s;
    s.ModuleTypeCode = typeCode;
    for (const auto& segment : ModuleFileLayout::segmentsFor(typeCode)) {
        Table& t = ModuleFileStore::table(s, segment.table);
        for (int i = 0; i < segment.count; ++i) t.set(i, Cell((i + salt) % 100));
    }
    s.ModuleImage.set(121, 65);
    const std::string bytes = ModuleFileCodec::write(ModuleFileStore::capture(s));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Everything a file operation may change in the store, to compare before
// and after a refused one.
inline std::string storeSnapshot(const ModuleStore& s)
{
    std::string out = std::to_string(s.ModuleTypeCode) + "|" + s.CurrentModuleFile.toStdString() + "|"
                      + (s.ModuleFileHoldsImage ? "1" : "0") + "|";
    const auto& l = s.loaded;
    const auto& c = s.changed;
    for (int f : {l.MoodsLoaded, l.TimeProgramsLoaded, l.LightProgramsLoaded, l.IdsAndValvesLoaded, l.WeekProgramLoaded,
                  l.DisplayNr1Loaded, l.DisplayNr2Loaded, l.WeekdayNamesLoaded, c.ModuleImageChanged, c.MoodsChanged,
                  c.TimeProgramsChanged, c.LightProgramsChanged, c.TempHeaderChanged, c.IdsAndValvesChanged,
                  c.WeekProgramChanged, c.DisplayHeaderChanged, c.DisplayNr1Changed, c.DisplayNr2Changed,
                  c.WeekdayNamesChanged})
        out += std::to_string(f);
    out += "|";
    for (int id = 0; id <= static_cast<int>(ModuleFileLayout::TableId::WeekdayNameImage); ++id) {
        const Table& t = ModuleFileStore::table(s, static_cast<ModuleFileLayout::TableId>(id));
        for (int i = 0; i < t.size(); ++i) out += ModuleFileCodec::cellLine(t.at(i)) + ",";
    }
    return out;
}

// Runs `inside` on the next modal window that opens (after `open` has
// started it), then closes that window. Returns its object name.
inline QString onNextModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside = {})
{
    QString name;
    QTimer timer;  // dies with this call, so it never fires into a later one
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        name = w->objectName();
        if (inside) inside(w);
        if (w->isVisible()) w->close();
    });
    timer.start(0);
    open();
    return name;
}

// Takes away the root's right to ignore file permissions for this thread,
// so that a read-only folder is read-only in tests run as root too.
class WithoutFileOverride {
public:
    WithoutFileOverride()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved_, sizeof saved_);
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        reduced[0].effective &= ~mask;
        active_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutFileOverride()
    {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
