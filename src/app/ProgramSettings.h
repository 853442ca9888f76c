#pragma once

#include "link/image/ModuleStore.h"

#include <QString>

class InstallFolder;

// The settings files of the install folder, each read on its own: a file
// that is missing, empty or holds a value out of place gives that setting
// its default (language 1, port 1, pacing 0, empty directory) and leaves the
// others as read. The default directory is "directory.qcf"
// (DefaultDirectoryFile), read as its whole first line.
namespace SettingsFiles {
inline constexpr const char* Language = "country.qcf";
inline constexpr const char* Port = "port.qcf";
inline constexpr const char* Pacing = "pc.qcf";
inline constexpr const char* Upgrade = "upgrade.qcf";
inline constexpr const char* Web = "web.qcf";
inline constexpr const char* UpgradeProgram = "upgrade.exe";
}  // namespace SettingsFiles

// The maker's web site when "web.qcf" names none.
inline constexpr const char* DefaultWebAddress = "https://www.quilmo.be";

Settings readProgramSettings(const InstallFolder& folder);

// The web site's address from "web.qcf" (an http or https address), or
// DefaultWebAddress.
QString readWebAddress(const InstallFolder& folder);
