#pragma once
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <firebird/Interface.h>

#include "platform/Database.h"
#include "platform/DatabaseEngine.h"

// How the values of a Query travel to and from the engine: named parameters, the input message, blobs and the
// columns of fetched rows. Shared by the parts of the database layer (platform/Database*.cpp).
namespace platform::dbdetail {

// The statement text with every ":NAME" outside quotes and comments turned into "?"; names in order of appearance.
QByteArray positionalSql(const QString &sql, QStringList &names);

// The column that the parameter NAME of an insert or an update stands for ("COLUMN=:NAME", or its place in the
// values of an insert); NAME itself when the text does not say.
QString columnOfParameter(const QString &sql, const QString &name);

// The input message of a statement: its described parameters retyped to the kinds of the values given, in order
// (NAMES, from positionalSql). Of an insert or an update, a text its column cannot hold (StoredTextRefusal) raises
// StoredTextError naming the column, before anything is sent.
Ref<Firebird::IMessageMetadata> inputMetadata(Status &status, Firebird::IStatement *stmt,
                                              const std::vector<const Value *> &values, const QStringList &names,
                                              const QString &sql);

// Fills the input message; blob values are written first and their ids put in the message.
void fillInput(Status &status, Firebird::IAttachment *att, Firebird::ITransaction *tra,
               Firebird::IMessageMetadata *meta, const std::vector<const Value *> &values,
               std::vector<unsigned char> &buffer);

// Column i of a fetched row; blobs are read in full.
Value readColumn(Status &status, Firebird::IAttachment *att, Firebird::ITransaction *tra,
                 Firebird::IMessageMetadata *meta, unsigned i, const unsigned char *buffer);

} // namespace platform::dbdetail
