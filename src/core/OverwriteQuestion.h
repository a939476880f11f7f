#pragma once
#include <functional>

#include <QString>
#include <QStringList>

#include "core/DBConnection.h"

// Storing the row of a key after asking whether an existing row of that key is to be overwritten
// ("データを上書き保存しますか？").
//
// The question is asked on a look-up made before the write, outside the transaction: a question waiting for the
// user inside the transaction would hold up every other copy of the program that writes the table. The write looks
// the row up again inside its serialised transaction (WriteRows). When a row of the key has appeared in between
// (another copy of the program stored it) nothing is written: the transaction ends, the question is asked now, and
// the store goes on only when it is answered Yes. So the look-up that decided the question and the write agree,
// and no row is replaced without the question. A row that went away in between is simply inserted.

// The parts of one store.
struct TAskedWrite {
    // Asks the question (the key's row exists); true for Yes.
    std::function<bool()> ask;
    // Looks the key's row up on the connection's query; true when it is there.
    std::function<bool()> lookUp;
    // Writes the row: an update when exists, else an insert. Runs inside the transaction, after lookUp; it may be
    // run again when the engine reports a conflict (see WriteRows).
    std::function<void(bool exists)> write;
    // Runs once, after the question and before the first write (the save notice); may be empty.
    std::function<void()> beforeWrite;
    // Runs inside the transaction before its look-up (a row stored under the key with blanks around it takes the
    // key: RekeyPaddedRows); may be empty. A row it makes the key's is one that appeared: what it changed is rolled
    // back and the question follows, so that a No leaves the rows as they were.
    std::function<void()> beforeLookUp;
};

// Stores as above on connection c, as a WriteRows transaction on table. Returns false when the user declined the
// overwrite: nothing is written then. Raises platform::DatabaseError.
bool WriteRowAsked(TDBConnection &c, const QString &table, const TAskedWrite &how);

// The same for one row of table by its key, in the shape of PutRow: where (a condition on the key) selects the
// row, insertSql or updateSql writes it, bind sets the parameters of the three statements on the query it is given.
bool PutRowAsked(TDBConnection &c, const QString &table, const QString &where, const QStringList &insertSql,
                 const QStringList &updateSql, const std::function<void(platform::Query &)> &bind,
                 const std::function<bool()> &ask, const std::function<void()> &beforeWrite = {},
                 const std::function<void(platform::Query &)> &beforeLookUp = {});

// For tests: work that runs each time between a look-up a question was decided on and the transaction that
// writes, where another copy of the program may store the same key. Empty (the default) for none.
void SetBeforeAskedWrite(std::function<void()> work);
