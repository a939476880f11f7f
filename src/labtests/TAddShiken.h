#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "labtests/AddShikenRecords.h"

class QTreeWidget;
class TMitudoKyusuiShiken;
struct TDBConnection;
namespace platform {
class Query;
}

// The operations the three additional aggregate tests share, written once: each test keeps one record (its
// current test) and stores it as one row of its own table of the quality-control database, keyed by project code,
// sample name and test date; a few summary columns copy record fields so that lists need not read the blob.
//
// Every operation opens its own connection on the quality-control database and frees it; database errors pass to
// the caller as platform::DatabaseError. Dates in lists read "yyyy/mm/dd".
class TAddShiken : public QObject {
    Q_OBJECT
public:
    // The head of the current record.
    TAddShikenHead &Head() { return *head_; }
    const TAddShikenHead &Head() const { return *head_; }

    // The empty test: every text empty, the kind 0, Sikenbi the current date and time.
    void DataClear();
    // Print name and origin (the unit volume test also the kind from KUBUN) of the record's sample from the sample
    // register; a sample it lacks changes nothing.
    void GetSiryouData();
    // The stored test dates of the record's project code and sample, newest first.
    void GetSikenbi(QStringList &SL);
    // The distinct non-empty tester names.
    void GetSokuteisya(QStringList &SL);
    // The registered sample names, then the non-empty mixture names of the record's project (KOJI.GOZAILIST).
    void GetSiryoumei(QStringList &SL);
    // The message of the first missing key: project, sample, date; empty when none is missing.
    static QString CreateMessageText(bool kouji, bool siryou, bool sikenbi);
    // Loads the stored test of the record's key; none stored: DataClear. The stored blob fills a cleared record, so
    // a blob shorter than the record (an older or damaged row) leaves the rest empty, never the previous test.
    void GetData();
    // As GetData with the date Sikenbi in place of the record's.
    void GetSaisinData(platform::TDateTime Sikenbi);
    // Deletes the stored test of the record's key; false when none is stored under it. The record is not changed.
    bool DeleteShowData();
    // Every stored test by project code, project name, sample and date: caption the code; project name, sample,
    // print name, date.
    void MakeList(QTreeWidget &LV);
    // Stores the record. A missing key shows only the first of "工事名を選択してください。",
    // "試料名を選択してください。", "試験日を選択してください。" and writes nothing; figures the test cannot give
    // (Impossible) are named and nothing is written; a stored test of the key is
    // overwritten only after Yes to "データを上書きしますか？" (see WriteRowAsked). The save notice is shown before the
    // write. True when the row was written.
    bool PutData();
    // The name of the project Code; empty when there is none.
    QString GetKoujiToCode(const QString &Code);

    const QString &TableName() const { return table_; }

protected:
    // A summary column of the table: its name and the record field it copies.
    struct SummaryColumn {
        QString column;
        std::function<platform::ShortStr<16> &()> field;
    };
    // record: the derived class's record (size bytes, beginning with the head); kubun: its KotuzaiKubun field, or
    // nullptr when the table has no KOTUZAIKUBUN.
    TAddShiken(QObject *owner, const QString &table, TAddShikenHead *record, size_t size, int32_t *kubun,
               QList<SummaryColumn> summary);

    // The sample register's KUBUN of the record's sample; only the unit volume test takes it (as its kind).
    virtual void SiryouKubun(const QString &Kubun) {}
    // Why the record's figures cannot be, one line each (AddShikenKeisan, computed again from its entries).
    virtual QStringList Impossible() const { return {}; }

private:
    // The statement verb + table + the key condition on the record's key with the date sikenbi, opened (select)
    // or executed; the connection is freed when the result goes.
    std::unique_ptr<TDBConnection> keyed(const QString &verb, platform::TDateTime sikenbi, bool select);
    void load(platform::TDateTime sikenbi);
    int32_t *kubun_;
    bool exists(platform::TDateTime sikenbi);
    char *bytes() { return reinterpret_cast<char *>(head_); }

    QString table_;
    TAddShikenHead *head_;
    size_t size_;
    QList<SummaryColumn> summary_;
};

// 単位容積質量試験 (table TANNIYOUSEKISITSURYOU).
class TTanniYousekiShiken : public TAddShiken {
    Q_OBJECT
public:
    explicit TTanniYousekiShiken(QObject *owner = nullptr);
    ~TTanniYousekiShiken() override;

    TTanniyouseki Tanniyouseki{};

    void MakeTaniList(QTreeWidget &LV) { MakeList(LV); }
    // The distinct sample states, packings and moisture methods of every stored test (an empty text once like any
    // other), for the history lists of the tab. The record is reloaded afterwards when its key was complete, else
    // left cleared.
    void GetSiryouSikenData(QStringList &States, QStringList &Packings, QStringList &Moistures);
    // The density tests of the record's project code and sample, newest first, loaded one by one through Mitudo
    // (which keeps the last one): two rows each, caption the code; project name, date, then surface-dry density,
    // oven-dry density and water absorption. The first row carries the surface-dry density and the absorption, the
    // second only the oven-dry density. The values are the averages of the test, by its kind.
    void MakeTaniMitsudo(QTreeWidget &LV, TMitudoKyusuiShiken &Mitudo);

protected:
    void SiryouKubun(const QString &Kubun) override;
    QStringList Impossible() const override;
};

// すりへり試験 (table SURIHERISIKEN).
class TSuriheriShiken : public TAddShiken {
    Q_OBJECT
public:
    explicit TSuriheriShiken(QObject *owner = nullptr);
    ~TSuriheriShiken() override;

    TSuriheri Suriheri{};

    void MakeSuriheriList(QTreeWidget &LV) { MakeList(LV); }

protected:
    QStringList Impossible() const override;
};

// 安定性試験 (table KOTUZAIANTEISEI).
class TAnteiseiShiken : public TAddShiken {
    Q_OBJECT
public:
    explicit TAnteiseiShiken(QObject *owner = nullptr);
    ~TAnteiseiShiken() override;

    TAnteisei Anteisei{};

    void MakeAnteiList(QTreeWidget &LV) { MakeList(LV); }

protected:
    QStringList Impossible() const override;
};

// The shared test objects: the newest living instance of each class (the additional-test window makes them at
// start-up); nullptr while there is none.
TTanniYousekiShiken *TanniYousekiShiken();
TSuriheriShiken *SuriheriShiken();
TAnteiseiShiken *AnteiseiShiken();
