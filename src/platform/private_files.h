// The local stores' files on disk: owner-only folders and files, and a damaged file set aside under a dated name.
#pragma once

#include <QDateTime>
#include <QString>

// Makes the folder, readable by its owner only, when it is missing; an existing folder is left as it is.
bool makePrivateFolder(const QString& dir);
// Creates the file empty and owner-only (0600) when it is missing, else narrows its mode to 0600.
bool makePrivateFile(const QString& path);
// Moves the file, with the journal files SQLite keeps beside it, to "<name>.<date>.damaged" in the same folder,
// never over an existing file. Gives the new path, or an empty text when there was nothing to move or it failed.
QString setAsideFile(const QString& path, const QDateTime& now);
