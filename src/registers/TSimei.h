#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

// The testers of the quality-control database (table SIMEI): the names of the persons who perform tests.
// Every operation opens its own connection and frees it; database errors pass to the caller as
// platform::DatabaseError.
class TSimei : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the table SIMEI exist.
    explicit TSimei(QObject *owner = nullptr);

    QString sokuteisya;

    // The distinct non-empty tester names.
    void MakeSokuteisyaList(QStringList &SL);
    // The one key of a tester, whichever operation names it: the name without the blanks at its ends, so "山田 "
    // and "　山田" are the tester 山田.
    static QString KeyOf(const QString &name);
    // Registers sokuteisya under its key (one row per name; sokuteisya then holds the key). A name the code page or
    // the column cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    void PutData();
    // Deletes the row of sokuteisya's key; false when there is none.
    bool DeleteData();
};

// The global tester register, created at the first call; FreeSimei ends it.
TSimei &Simei();
void FreeSimei();
