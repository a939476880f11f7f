#pragma once
#include <QObject>
#include <QStringList>

// The settings rows of the two test-data generators, table HINKANSIM of the quality-control database: one row per
// settings number (ID), its items joined in SIMDATA, each item followed by one tab (an empty item keeps its place).
//
//   ID 1000 + N (N 0..99): the sieve-test generator, 21 items (19 passing ranges, name, sample-mass range).
//   ID 2 and 2000 + N (N 1..100): the density-test generator, 11 items (see TfMitudoKyusuiSim).
//
// A window makes one for each load or save: SikenNum := ID loads the row (an ID without one leaves SimDataList
// empty), PutData stores SimDataList under that ID (insert the first time, update afterwards). Every operation
// opens its own connection; database errors pass to the caller as platform::DatabaseError.
class THinkanSimData : public QObject {
    Q_OBJECT
public:
    // The whole stored text of a row may hold at most this many characters.
    static constexpr int MaxTextLength = 255;

    // Makes sure the database and the table exist. The database is looked for in the network folder
    // (HaigoDataPath09F), then at the stored location (qx09passdata); only when neither holds it is the user told
    // and the documents folder's QX09 made and stored as its location (a folder that cannot be made raises
    // platform::CommandError, nothing stored).
    explicit THinkanSimData(QObject *owner = nullptr);

    QStringList SimDataList;

    int SikenNum() const { return FID; }
    void setSikenNum(int id);

    // Stores SimDataList under SikenNum. A list whose stored text exceeds MaxTextLength characters is refused with
    // "設定データが長すぎるため保存できません。" and nothing is stored; returns whether the row was written.
    bool PutData();
    // The same for row N; SikenNum is not changed.
    bool PutDataSaidaiMitudo(int N);
    // Whether row N exists (SimDataList is emptied, not filled).
    bool CheckData(int N);
    void CheckDataBase() {}

    // The stored form of a list and back.
    static QString Join(const QStringList &items);
    static QStringList Split(const QString &text);

private:
    bool putRow(int id);
    int FID = 0;
};

// The density generator's row of a "No." text: 2000 + N for a whole number N other than 0, else 2.
int MitudoSimRowId(const QString &numberText);
