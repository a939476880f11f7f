#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "registers/records/GouzaiRecords.h"

// A range of the print-management product table: two texts, numbers in the database.
struct TSimValue {
    QString High;
    QString Low;
};

// One row of GOZAIS, the product table of the print-management database (QXINJI09.FDB).
struct TGouzaiSim {
    QString HNO; // the product number, bound and read as text
    QString GozaiName;
    QString Sim[20]; // S01 … S20
    TSimValue RangeAsfalt;   // RGA1 (Low), RGA2 (High)
    TSimValue RangeIshiko;   // RGF1, RGF2
    TSimValue RangeKotsuzai; // RGK1, RGK2
    QString Ondo1, Ondo2;
    QString PrintName;
    qint32 GroupA = 0;
    QString PrintIDName, PrintNounyuName;
};

// Copies mixture products from another database file into the current one: quality-control products (table
// GOUZAITOUROKU of another QX09.FDB, the record TGouzaiD as it is stored) or print-management products (GOZAIS of
// a QXINJI09.FDB). Every operation opens its own connection on the file it is given and frees it at its end;
// database errors (a missing file or table) pass to the caller as platform::DatabaseError.
class TConverter : public QObject {
    Q_OBJECT
public:
    explicit TConverter(QObject *owner = nullptr) : QObject(owner) {}

    TGouzaiD GouzaiD{};
    TGouzaiSim GouzaiSim;

    // Empties every field of GouzaiD.
    void ClearGozaiD();
    // Empties every field of GouzaiSim but the twenty Sim texts (the next read replaces them).
    void ClearGozaiSim();

    // The products of DBPath, one "number,name" line each. RadioIndex 0: the quality-control products that stand in
    // the file's list order GOUZAINARABI, in that order, numbered by their position; any other index: the rows of
    // GOZAIS as "HNO,GNAME", sorted as text (so "10,…" comes before "9,…").
    QStringList GetGozaiName(const QString &DBPath, int RadioIndex);

    // Reads product GozaiName of DBPath into GouzaiD (the plant name of the column last); false, GouzaiD untouched,
    // when the file has no such product. A stored record shorter than TGouzaiD fills only its leading part.
    bool GetHinkanGozaiData(const QString &GozaiName, const QString &DBPath);
    // Writes GouzaiD as product GozaiName into DBPath, under the name without the blanks at its ends (the product
    // register's key rule); an existing product of that key, one an older program stored under the name with
    // blanks around it included, is replaced only after "以下の合材データを上書きしますか？" is answered Yes (see
    // WriteRowAsked) and stays one row. True when the row was written. A name the code page or the record cannot
    // hold raises StoredNameError (RequireStoredName), nothing stored.
    bool PutHinkanGozaiData(const QString &GozaiName, const QString &DBPath);

    // Reads row HNO of GOZAIS of DBPath into GouzaiSim; false, GouzaiSim untouched, when there is none.
    bool GetInjiGozaiData(const QString &HNO, const QString &DBPath);
    // Writes GouzaiSim as row HNO of GOZAIS of DBPath, asking before it replaces a row (see WriteRowAsked). True
    // when written.
    bool PutInjiGozaiData(const QString &HNO, const QString &DBPath);
};
