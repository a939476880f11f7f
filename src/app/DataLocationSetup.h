#pragma once
#include <QString>
#include <QStringList>

#include "core/DatabaseSetup.h"

// The data locations and database files that the main window makes sure of at its creation: the quality-control
// database, the mix-design database, the backup folder, and a quality-control database missing at the stored
// location. A location that is not set becomes the Documents folder (databases) or DefaultBackupFolder (backup),
// announced to the user; a missing database file is created with its tables. Every message is an information box;
// none stops the start-up.
void SetUpDataLocations();

// The start-up's own handler of the databases, run by the main window's creation: SetUpDataLocations, then both
// files opened as the objects that own their tables are about to open them (OpenDatabases), what either lacks of a
// whole file (tables, columns) made and said in an information box of one line. A location that cannot
// be set up or a database that cannot be opened - damaged, cut short, not a file, the other database's file, not
// readable, a server that does not answer - is said in one message that names the file and what is wrong, says
// what to do (for a damaged file only, replace it with the backup that "バックアップを作成" made; else look into
// what the message says; or choose other data folders in 各種設定) and offers 各種設定; after it closes with OK
// all this runs again. A folder that cannot hold a database file is refused so before its making is announced. Returns false when the user declines (or the
// program is ending): the program then ends before any other window reaches the files.
bool SetUpDatabasesAtStartup();

// The places of this account's home that the program writes, as the start looks at them before anything fails on
// them: the folders the program keeps for itself (the engine's), with their own entries, and, by name, the places of
// the user's data and the files the program keeps there (the settings file and its lock, the Documents folder, the
// data folders with their database files, the company file and the index of the mix files' plants, the backup
// folder). A data folder is never listed: a laboratory's years hold tens of thousands of files, and what the program
// writes there under names of the user's (a mix file) says so when it is saved.
struct TWrittenPlaces {
    QStringList ownFolders;
    QStringList named;
};
TWrittenPlaces PlacesTheProgramWrites();

// What a run of the program as the super-user with this account's home (sudo keeping HOME) left there: the places
// (the own folders with their entries, not deeper, and the named ones) that lie in home, belong to another account
// and that this account cannot write, named in one Japanese message with their owner and what to do ("" when none).
// Nothing is changed: giving the files to the home's owner would be the super-user's guess at whose they are, so the
// start says so instead (SetUpDatabasesAtStartup, before anything fails on them).
QString FilesOfAnotherAccountNotice(const QString &home, const TWrittenPlaces &places);

// The first-run backup folder: "kobrant-backup" in the user's Documents folder, which the user can write (the
// program's own folder is read-only where it is installed). Made when missing.
QString DefaultBackupFolder();

// Creates both database files when missing and brings every table and column of both up to date, the quality-control
// tables of the later versions that start-up makes included.
void CreateDatabasesAndTables();
