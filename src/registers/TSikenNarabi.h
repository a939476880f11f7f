#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The two list orders of the quality-control database: the test kinds (table SIKENNARABI) and the sample and
// product names (GOUZAINARABI), each one row per name with its position SORTID from 0. Every operation opens its
// own connection and frees it; database errors pass to the caller as platform::DatabaseError.
class TSikenNarabi {
public:
    // Makes sure the quality-control database and the tables SIKENNARABI, GOUZAINARABI, SIRYOUMEIDB and
    // GOUZAITOUROKU exist.
    TSikenNarabi();

    // The 32 test kinds a database without a stored order shows, in their order.
    static const QStringList &DefaultSikenmei();
    // The kinds every stored order must hold; a stored order lacking one gets it appended.
    static const QStringList &RequiredSikenmei();

    // The stored test kinds by position.
    QStringList MakeList();
    // The stored names by position.
    QStringList MakeList2();
    // Appends every sample name.
    void GetSiryoumei(QStringList &work);
    // Appends every product name that work does not hold yet.
    void GetGouzaimei(QStringList &work);
    // Test kind S at position ID (moved when stored already; StoredNameError for a name that cannot be stored).
    void PutData(const QString &S, int ID);
    // Name S at position ID of the name order.
    void PutData2(const QString &S, int ID);

    // The sample and product names, then order followed by every one of them it lacks, in their order.
    QStringList MergedNames(const QStringList &order);
    // The stored name order merged with the present sample and product names, stored again from position 0.
    void SikenNarabiCyusyutu();
};

// The order after moving the rows selected (indexes into order) before row target (order.size(): to the end),
// keeping their order: what a drag within a list does.
QStringList MoveRowsBefore(const QStringList &order, QList<int> selected, int target);
