#pragma once
#include <QString>
#include <QStringList>

// The data module: creates a missing database file and brings the tables and columns of both database files up
// to the current schema (core/schema). Operations without a suffix work on the quality-control database
// (GetFileDBName), those with "Haigou" on the mix-design database (GetFileDBNameHaigou).
//
// The table-name list and the column-name list are shared by all instances and describe the last database and
// table read. Every database error passes to the caller as platform::DatabaseError; columns appended before the
// error stay appended.
//
// The usual check of one table, as a table-owning object runs it before use:
//   dekiDm().CheckTables({"PLANT"});
// which is CheckFileDB, GetTableList, CheckTableAndOneMake("PLANT") and CheckFieldAndOneMake("PLANT"). Every check
// runs on the attachment the program keeps to each file (see platform::Database), so a run of them attaches once.
class TdekiDm {
public:
    // Creates the database file when it is missing: looked for in the network folder HaigoDataPath09F when that is
    // set, else at the file's own path; created (dialect 3, page size 16384, default character set SJIS_0208) at
    // the file's own path, whole: it takes its name only with every table and column CheckWhole looks for made in it
    // (see platform::Database::createIfMissing). A file on a server ("host:path") is looked for on the server itself, by attaching, and
    // created there only when the server says it is not there. Raises platform::DatabaseError when the server
    // cannot be asked or the creation fails; an existing file is never replaced.
    // A file this run has had open is made again only while a MakingMissingFiles lives: missing otherwise (removed
    // or moved while the program ran), the check raises platform::DatabaseError (Kind::Missing) naming it, and
    // nothing is made. The objects that own tables run the check as they are made, in the middle of any command.
    void CheckFileDB();
    void CheckFileDBHaigou();

    // While one lives, CheckFileDB and CheckFileDBHaigou make a missing file also when this run has had it open:
    // for the start, which asks before it makes a file used before, and for a location the user has just chosen,
    // where the window says that it makes the files.
    class MakingMissingFiles {
    public:
        MakingMissingFiles();
        ~MakingMissingFiles();
        MakingMissingFiles(const MakingMissingFiles &) = delete;
        MakingMissingFiles &operator=(const MakingMissingFiles &) = delete;
    };

    // Makes what the database file lacks of a whole one - the tables of its slots, the columns of their upgrade
    // lists, the row keys - and checks that it then holds them all; a file that holds no table at all (a making cut
    // short before its first table) is made again instead, unless it is in use. One look at the catalogue when
    // nothing is missing, so the start runs it every time. Returns the line that tells the user what was made ("" when
    // nothing was missing). Refuses the other database's file, as GetTableList does. Raises platform::DatabaseError.
    QString CheckWhole();
    QString CheckWholeHaigou();
    // Whether CheckWhole (CheckWholeHaigou) found or made every table and column in the file that its path names now,
    // in this run: the same file, not one put in its place since. A table's own check may then be left out.
    bool WholeChecked();
    bool WholeCheckedHaigou();

    // The check of one table before its owner uses it: CheckFileDB, then - unless the start's CheckWhole checked
    // this same file whole in this run (WholeChecked) - GetTableList, CheckTableAndOneMake(S) and
    // CheckFieldAndOneMake(S).
    void CheckTable(const QString &S);
    void CheckTableHaigou(const QString &S);
    // The selects of the catalogue that the start's check of a file runs first, in their order (GetTableList, then
    // CheckWhole's look at every column), as Query::sql gives them: read ahead as the file is attached.
    static QStringList StartReads();

    // Fills the table-name list with the user tables of the database (names without trailing blanks).
    void GetTableList();
    void GetTableListHaigou();

    // Fills the column-name list with the columns of table S.
    void GetFiledList(const QString &S);
    void GetFiledListHaigou(const QString &S);

    // The table of slot i of the table list (0 to 150); "" for an empty slot or any other i.
    static QString TableMei(int i);
    static QString TableMeiHaigou(int i);

    // Runs the CREATE text of table S (exact name); nothing for a name without one.
    void MakeTable(const QString &S);
    void MakeTableHaigou(const QString &S);

    // Appends each column of S's upgrade list that the column-name list lacks (the caller has just read it).
    void FieldAnyMake(const QString &S);
    void FieldAnyMakeHaigou(const QString &S);

    // MakeTable(S) when S is not in the table-name list (exact comparison); the caller reads the list just before.
    void CheckTableAndOneMake(const QString &S);
    void CheckTableAndMakeOneHaigou(const QString &S);

    // The one-table check for every table of the table list, on one connection.
    void CheckTableAndMake();
    void CheckTableAndMakeHaigou();

    // GetFiledList(S), then FieldAnyMake(S).
    void CheckFieldAndOneMake(const QString &S);
    void CheckFieldAndMakeOneHaigou(const QString &S);

    // The column check of every table of the table list (slots 0 to 9 only for the mix-design database), reading
    // the catalogue once and appending on one connection.
    void CheckFieldAndMake();
    void CheckFieldAndMakeHaigou();

    // The check a table-owning object runs before use: CheckFileDB, GetTableList, then for each table the one-table
    // check and the column check (those left out as CheckTable leaves them out), then the tables' row keys.
    void CheckTables(const QStringList &tables);
    void CheckTablesHaigou(const QStringList &tables);

    // The check of a whole database: CheckFileDB, GetTableList, CheckTableAndMake, CheckFieldAndMake.
    void CheckAll();
    void CheckAllHaigou();

    // The shared lists.
    static const QStringList &TableList();
    static const QStringList &FieldList();
};

// The data module of the program.
TdekiDm &dekiDm();
