#pragma once
#include <QString>
#include <QStringList>

#include "record/MarshallRecords.h"

// The numeric Marshall simulation settings (TISimData) and their stores. The settings of a named simulation live in
// one XML file "<name>.MSm1" of the mix data folder; older programs kept them as rows of the table MRSSIM of the
// mix-design database (DATANAME, DATA = the 1952-byte record), which are moved into files once
// (MoveMrsSimTableToFiles). The one instance MRsSimData() holds the settings the window edits between showings.
class TMRsSimData {
public:
    TISimData MrsSim{};

    // Makes sure the mix-design database and its table MRSSIM with all columns exist; raises
    // platform::DatabaseError when it cannot.
    TMRsSimData();

    // True when S is not empty and MRSSIM holds a row named S.
    bool CheckData(const QString &S);
    // Empties the 13 IETCData_R texts; then, for a non-empty S, the row of S into MrsSim (ISimName2 := its name),
    // or, without a row, only ISimName2 := S.
    void GetData(const QString &S);
    // Stores MrsSim as the row of S (inserted or replaced). An empty S: the notice
    // "シミュレーション名を入力してください。" and false.
    bool PutData(const QString &S);
    // The names of the rows of MRSSIM, as the database returns them.
    void MakeList(QStringList &TS);
    // Deletes the row named ISimName2.
    void DelData();
    // The row of oldName stored once more under newName (a mix saved under a new name keeps its simulation);
    // nothing when oldName has no row or either name is empty; an existing row of newName is replaced.
    void CopyData(const QString &oldName, const QString &newName);
};

// The program's one instance.
TMRsSimData &MRsSimData();

// The ".MSm1" file of a numeric simulation: UTF-16 XML, root "マーシャル数値のみSIM", "データ名", then "SIMデータ"
// with the sections "チェック項目", "最大アス量", "厚さ", "空中重量", "吸水率", "空隙率", "安定度", "フロー値" of 13
// children N01 .. N09, N010 .. N013 each, and "個数". ISimName, IETCData_R and ISimName2 are not written.
class MrsSimFile {
public:
    enum class ReadResult { Read, Missing, Failed };

    // The data folder + name + ".MSm1".
    static QString FileName(const QString &name);
    // A simulation is keyed by its name without the blanks at its ends (StoredNameOf), as every register keys its
    // records: " S1" and "S1　" are the simulation S1, and a file an older program wrote under the name with blanks
    // around it (" S1.MSm1") is S1's file. The names of the ".MSm1" files of the data folder as their keys, each
    // once, in the order of the files' names.
    static QStringList Names();
    // The files of name's key: the file of the key itself first, then those written under the name with blanks
    // around it; none for an empty key or one that cannot be a file name.
    static QStringList FilesOf(const QString &name);
    static bool Exists(const QString &name);

    // Writes sim as the file of name, replacing one atomically; a file of name's key an older program wrote under
    // the name with blanks around it goes then, so the key keeps one file. False (errorString() says why) for a name
    // that cannot be a file name or a file that cannot be written.
    bool write(const QString &name, const TISimData &sim);
    // Reads the file of name's key (FilesOf) over sim: ISimName2 := "データ名", section children by position into entries 0..12
    // (an empty element gives an empty text, ICheck only "True" / "TRUE" give true; missing children keep their
    // entries), ICount := "個数". Missing (no such file, empty name) and Failed (not XML, another root, a refused
    // name) leave sim as it was.
    ReadResult read(const QString &name, TISimData &sim);

    QString errorString() const { return error_; }

private:
    QString error_;
};

// The one-time move of the MRSSIM rows into ".MSm1" files, run when the flag file "comfile1.txt" is missing from
// the data folder. Every row becomes its file unless a file of that name already exists (a file is newer than the
// table, so deleting the flag never loses later edits); the flag file, listing the names moved, is written only
// after every file was written, so an interrupted move is tried again. Returns the names written; a file that
// could not be written is reported by raising platform::CommandError (the flag then stays missing).
QStringList MoveMrsSimTableToFiles(TMRsSimData &data);
