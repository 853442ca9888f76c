/*
 * Builds the Dutch and French texts of the module file windows' messages, each picked by say from
 * the language code, with the file path, the system's reason or the faulty line filled in.
 * problemText turns a failed read's outcome into the reason clause that cannotRead places in its
 * sentence.
 */
#include "files/FileMessages.h"

#include "texts/Texts.h"
#include "files/ModuleFileLayout.h"


namespace FileMessages {

namespace {

QString problemText(int lang, const ModuleFileIO::ReadOutcome& o)
{
    using P = ModuleFileCodec::Problem;
    // This is checked first because a file refused for its size was never parsed, so its parsed
    // problem still reads None.
    if (o.tooLarge) return say(lang, "het bestand is te groot", "le fichier est trop grand");
    const auto& r = o.parsed;
    switch (r.problem) {
    case P::None: return {};
    case P::Empty: return say(lang, "het bestand is leeg", "le fichier est vide");
    case P::UnknownKind: return say(lang, "regel 1 noemt geen moduletype", "la ligne 1 ne donne aucun type de module");
    case P::TooFewLines:
        return say(lang, "het bestand houdt op na regel %1", "le fichier s'arrête après la ligne %1").arg(r.line);
    case P::TooManyLines:
        return say(lang, "te veel regels vanaf regel %1", "trop de lignes à partir de la ligne %1").arg(r.line);
    case P::BadLine: return say(lang, "ongeldige waarde op regel %1", "valeur invalide à la ligne %1").arg(r.line);
    }
    // Reached only for a value outside the listed problems.
    return {};
}

}  // namespace

QString notAllLoaded(int lang) { return say(lang, "Niet alles ingeladen!", "Chargement incomplet!"); }

QString cannotRead(int lang, const QString& path, const ModuleFileIO::ReadOutcome& o)
{
    // The two-argument arg fills %1 and %2 in one pass, so a % sign inside the path or the reason
    // is not taken for a placeholder.
    if (o.ioFailed)
        return say(lang, "Het bestand \"%1\" kan niet gelezen worden: %2", "Le fichier \"%1\" ne peut pas être lu : %2")
            .arg(path, o.systemReason);
    return say(lang, "Het bestand \"%1\" is geen geldig modulebestand: %2. Er is niets gewijzigd.",
               "Le fichier \"%1\" n'est pas un fichier module valide : %2. Rien n'a été modifié.")
        .arg(path, problemText(lang, o));
}

QString cannotSave(int lang, const QString& path, const QString& systemReason)
{
    return say(lang, "Het bestand \"%1\" kon niet bewaard worden: %2", "Le fichier \"%1\" n'a pas pu être sauvé : %2")
        .arg(path, systemReason);
}

QString cellNotWritable(int lang, const QString& table, int index)
{
    // The table's name fills %1 and the cell index fills %2, even though the text names the cell
    // first.
    return say(lang, "Niet bewaard: cel %2 van %1 bevat een waarde die een modulebestand niet kan bevatten.",
               "Pas sauvé : la cellule %2 de %1 contient une valeur qu'un fichier module ne peut pas contenir.")
        .arg(table)
        .arg(index);
}

QString badName(int lang, SaveRules::NameRefusal refusal)
{
    if (refusal == SaveRules::NameRefusal::Empty)
        return say(lang, "Geef een bestandsnaam op.", "Indiquez un nom de fichier.");
    return say(lang, "Een bestandsnaam mag geen / of \\ bevatten.", "Un nom de fichier ne peut pas contenir / ou \\.");
}

QString noFileChosen(int lang) { return say(lang, "Kies eerst een bestand.", "Choisissez d'abord un fichier."); }

}  // namespace FileMessages
