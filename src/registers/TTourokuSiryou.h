#pragma once
#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

// One row of the sample-name list as the list window shows it.
struct TSiryouListRow {
    QString Kubunmei;  // category
    QString Siryoumei; // registration name
    QString Printmei;  // print name
    QString Syurui;    // "粗骨材" / "細骨材" for new aggregate, else ""
    QString Santi;
    QString Nounyusya;
};

// The sample names of the quality-control database (table SIRYOUMEIDB): every material that can be tested, under
// its registration name, with print name, origin, supplier, category (区分名) and, for new aggregate, whether it is
// coarse ("0") or fine ("1"); "-1" for none. Saving a sample name also keeps the list order table GOUZAINARABI.
//
// The public fields mirror one row; callers fill them and call PutData, or set Siryoumei and call GetData.
// Every operation opens its own connection and frees it; database errors pass to the caller as
// platform::DatabaseError.
class TTourokuSiryou : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the tables SIRYOUMEIDB and GOUZAINARABI exist.
    explicit TTourokuSiryou(QObject *owner = nullptr);

    QString Siryoumei;
    QString Printmei;
    QString Santi;
    QString Nounyusya;
    QString Kubun = QStringLiteral("-1");
    QString Kubunmei;
    int ID = 0;

    // The category names in the order the window offers them.
    static const QStringList &KubunmeiList();

    // The distinct names of the category Kubunmei.
    void GetSiryoumei(QStringList &SL);
    // The one key of a sample, whichever operation names it (store, load, delete): the name without the blanks at
    // its ends.
    static QString KeyOf(const QString &name);
    // Inserts (with a new ID) or updates (keeping the stored ID) the row named Siryoumei's key. A name the code page
    // or the column cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    void PutData();
    // Loads the row named Siryoumei; without one empties print name, origin and supplier (OneClear).
    void GetData();
    // The same for the name S; true when there was a row.
    bool GetData2(const QString &S);
    // Empties print name, origin and supplier; name, codes and ID stay.
    void OneClear();
    // Empties the five texts and sets Kubun to "-1".
    void DBClear();
    // Every row ordered by category and kind, as the list window shows them.
    QList<TSiryouListRow> MakeList();
    // The distinct non-empty origins / suppliers.
    void GetSanti(QStringList &Sl);
    void GetNouNyuSya(QStringList &SL);
    // Deletes the row matching name, print name and category; false when no row matched (nothing deleted).
    bool DeleteData();

    // Appends the names of the list order, by position.
    void MakeListNarabi(QStringList &Sl);
    // Empties the list order.
    void DeleteGouzaiNarabi();
    // Puts name S at position ID of the list order (StoredNameError for a name that cannot be stored).
    void PutData2(const QString &S, int ID);

    // The list order after saving Name: the present order with Name moved (or added) at the end, renumbered from 0.
    // One transaction on one connection; an order already numbered 0, 1, 2 … changes by a shift of the names after
    // Name, any other is rewritten once. StoredNameError for a name that cannot be stored, nothing changed.
    void MoveToEndOfNarabi(const QString &Name);
    // The list order without Name, renumbered from 0, the same way.
    void RemoveFromNarabi(const QString &Name);
    // Runs work, which reads and rewrites the list order, as one transaction that the engine serialises with every
    // other change of the order (WriteRows): another PC's change between the reading and the writing is not lost.
    // PutData2, MakeListNarabi and DeleteGouzaiNarabi called by work join it.
    static void ChangeNarabi(const std::function<void()> &work);
};

// The global sample-name register, created at the first call; FreeTourokuSiryou ends it.
TTourokuSiryou &TourokuSiryou();
void FreeTourokuSiryou();
