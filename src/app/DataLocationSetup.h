#pragma once
#include <QString>

#include "core/DatabaseSetup.h"

// The data locations and database files that the main window makes sure of at its creation: the quality-control
// database, the mix-design database, the backup folder, and a quality-control database missing at the stored
// location. A location that is not set becomes the Documents folder (databases) or DefaultBackupFolder (backup),
// announced to the user; a missing database file is created with its tables. Every message is an information box;
// none stops the start-up.
void SetUpDataLocations();

// The first-run backup folder: "kobrant-backup" in the user's Documents folder, which the user can write (the
// program's own folder is read-only where it is installed). Made when missing.
QString DefaultBackupFolder();

// Creates both database files when missing and brings every table and column of both up to date, the quality-control
// tables of the later versions that start-up makes included.
void CreateDatabasesAndTables();
