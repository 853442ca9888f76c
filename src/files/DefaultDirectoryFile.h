#pragma once

#include <QString>
#include <optional>

class InstallFolder;

// "directory.qcf" in the install folder: one line, the default data
// directory's path, CR LF. It is read back as the whole first line with the
// blanks at both ends dropped, so a path holding a comma comes back whole.
namespace DefaultDirectoryFile {

inline constexpr const char* FileName = "directory.qcf";

// The stored path; nothing when the file is missing or cannot be read.
std::optional<QString> read(const InstallFolder& folder);

// Replaces the file with the one line; on failure the old file stays and
// `error` holds the system's reason.
bool write(const InstallFolder& folder, const QString& path, QString* error = nullptr);

}  // namespace DefaultDirectoryFile
