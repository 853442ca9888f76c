#pragma once

#include "link/image/Cell.h"

#include <QString>

// The version label of every panel: "Versie: 8.0" / "Version: 8.0". The
// module keeps its version as two digits, the major and the minor; the label
// shows the first and the last character of the cell's text with a point
// between, so a one-digit version 8 reads "8.8".
QString versionCaption(int languageCode, const Cell& versionCell);
