#pragma once
#include <QList>
#include <QString>

// The projects (工事) of the quality-control database, table KOJI: a code (CODE, at most 16 bytes, the key) and a
// name (KOJIMEI). The aggregate tests file every test under a project code; the project windows of the test
// windows list and register projects here.
//
// Every operation opens its own connection on the quality-control database and frees it; database errors pass to
// the caller as platform::DatabaseError.

struct TKoujiRow {
    QString Code;
    QString Name;
};

// The project name of code Code; "" when there is none.
QString KoujiNameOfCode(const QString &Code);
// The project code of the name Name (the first row that has it); "" when there is none.
QString KoujiCodeOfName(const QString &Name);
// Every project, by code.
QList<TKoujiRow> KoujiList();
// The projects under which a sieve analysis, a density test or combined density data is stored, by code, each
// once: the registered name of the code, else the name its newest test of the three kinds was stored with. Tests
// stored without a code are left out (nothing can be filed under them).
QList<TKoujiRow> KoujiWithTests();
// The distinct project names in the order of their codes.
QStringList KoujiNames();
// Registers the project: the row of Code gets the name Name, or a new row is made. Refuses (false, with the
// message shown) an empty code or name; a code or name the code page cannot hold, a code longer than 16 bytes or a
// name longer than 128 raise StoredNameError (see RequireStoredName), nothing stored.
bool PutKouji(const QString &Code, const QString &Name);
// Deletes the row of Code.
void DeleteKouji(const QString &Code);
