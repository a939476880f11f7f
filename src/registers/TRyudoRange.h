#pragma once
#include <array>

#include <QString>

#include "platform/Database.h"

// A row of RYUDORANGE in the quality-control database: an identifier and twenty texts R0..R19. Nothing else in the
// program reads these rows; the register keeps them so a database written by either program keeps them too.
// Every operation opens its own connection; database errors pass to the caller as platform::DatabaseError.
class TRyudoRange {
public:
    std::array<QString, 20> RData;
    int ID() const { return fID; }

    // Identifier 0, every value empty.
    void Clear();
    // Loads the row with identifier Value; without one the record is cleared and keeps Value as its identifier.
    void LoadByID(int Value);
    // Takes ID and R0..R19 of the query's current row.
    void CopyFromQuery(const platform::Query &q);
    // Stores the record: an existing identifier is updated, otherwise the record takes the next identifier.
    void PutData();
    // Deletes the row of the record's identifier.
    void DeleteData();

private:
    int fID = 0;
};
