// The local stores' files on disk: owner-only folders and files, and a damaged file set aside under a dated name.
#pragma once

#include "platform/platform.h"

#include <QDateTime>
#include <QString>

// Makes the folder, readable by its owner only, when it is missing; an existing folder is left as it is.
bool makePrivateFolder(const QString& dir);
// Takes the rights of everyone but the owner from an existing file or folder. One that is owner-only already is not
// touched, so one on a read-only folder still opens; false only when rights had to go and could not.
bool narrowToOwner(const QString& path);
// Creates the file empty and owner-only (0600) when it is missing, else narrows it to its owner. `fault` plays a
// folder that refuses writes, where neither can be done.
bool makePrivateFile(const QString& path, DataFolderFault fault = DataFolderFault::None);
// How a store's file can be opened once its folder and itself are made private (makePrivateFolder, makePrivateFile):
// not at all (it cannot be made), for reading only (the folder refuses writes, the file cannot be written, or its
// rights for others could not go, so nothing may be written into it yet), or for reading and writing.
enum class PrivateFileAccess { None, ReadOnly, ReadWrite };
PrivateFileAccess privateFileAccess(const QString& path, DataFolderFault fault);
// Moves the file, with the journal files SQLite keeps beside it, to "<name>.<date>.damaged" in the same folder,
// never over an existing file. Gives the new path, or an empty text when there was nothing to move or it failed.
QString setAsideFile(const QString& path, const QDateTime& now);
