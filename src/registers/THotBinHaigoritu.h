#pragma once
#include <QObject>

// Numbered sets of fourteen hot-bin blend ratios in table HOTBINHAIGORITU of the quality-control database
// (ID and D00 to D13, the values stored as their shortest texts). Nothing else in the system reads the table;
// its editor window is the only user. Database errors pass to the caller as platform::DatabaseError.
class THotBinHaigoritu : public QObject {
    Q_OBJECT
public:
    explicit THotBinHaigoritu(QObject *owner = nullptr) : QObject(owner) {}

    double HData[14] = {};
    int ID() const { return fID; }

    // Identifier 0, all values 0.
    void Clear();
    // Loads set Value; without a row the values are 0 and the identifier becomes Value. A stored value that is
    // not a number reads as 0.
    void LoadByID(int Value);
    // Stores the set: an identifier without a row stores it under the largest identifier plus one, which the set
    // then carries.
    void PutData();
    void DeleteData();

private:
    int fID = 0;
};
