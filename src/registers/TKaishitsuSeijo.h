#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "registers/records/SeijyoRecords.h"

// The modifier-mixing property sets (改質混入性状): one row of table KAISITUSEIJYOU of the mix-design
// database per data name, the whole record in its KIKAKU blob. There is no XML export of these sets.
//
// A data name is used without the blanks at its ends, for looking up, storing and deleting alike, so a name typed
// with a blank finds and replaces its row instead of making a second one. Every operation makes its own connection;
// database errors pass to the caller as platform::DatabaseError.
class TKaishitsuSeijo : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and the table KAISITUSEIJYOU with its columns exist.
    explicit TKaishitsuSeijo(QObject *owner = nullptr);

    TISeijyo Seijyo{};

    // Empties the name and the 30 cells.
    void Clear();
    // Seijyo := the record stored under Name, its name included. False, the record unchanged, when Name is empty
    // or has no row. A short blob fills the record's beginning; the rest stays empty.
    bool GetData(const QString &Name);
    // Stores the record under Name (the record's name becomes Name as stored): a new name is inserted, an existing
    // one replaced after "データを上書き保存しますか？" is answered Yes (see WriteRowAsked). An empty Name shows
    // "データ名を選択してください。".
    // A name the code page or the record cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    // True when the row was written.
    bool PutData(const QString &Name);
    // The distinct names of the table, in the order the database gives them.
    void MakeList(QStringList &List);
    // Deletes the row of Name's key (StoredName); false when there is none or Name is empty.
    bool DelData(const QString &Name);

    // The one key of a name, whichever operation takes it: without the blanks at its ends (PutData refuses one longer
    // than its field).
    static QString StoredName(const QString &Name);
};
