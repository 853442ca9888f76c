#pragma once

#include "files/ModuleFileIO.h"
#include "files/SaveRules.h"

#include <QString>

// The bilingual messages of the module file windows (shown with showMessage
// of platform/MessageBox.h).
namespace FileMessages {

QString notAllLoaded(int lang);  // "Niet alles ingeladen!" / "Chargement incomplet!"
QString cannotRead(int lang, const QString& path, const ModuleFileIO::ReadOutcome& outcome);
QString cannotSave(int lang, const QString& path, const QString& systemReason);
QString cellNotWritable(int lang, const QString& table, int index);
QString badName(int lang, SaveRules::NameRefusal refusal);
QString noFileChosen(int lang);

}  // namespace FileMessages
