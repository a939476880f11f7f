#pragma once
#include <QString>

#include <firebird/Interface.h>

#include "platform/Database.h"

// How the parts of the database layer (platform/Database*.cpp) say what went wrong: judged by the engine's status
// codes and the system's error numbers it carries, never by its English text, which follows only as the detail.
namespace platform::dbdetail {

// The server a server path names ("host", "host/port", the host of a URL); "" for a local path.
QString serverOf(const QString &path);

// The database as the user knows it: "データベース「<file>」", or "サーバー「<host>」のデータベース「<file>」". A
// path too long to read in a box is shown by its beginning and its end.
QString placeOf(const QString &path);

// The path as a message shows it: in the platform's separators; one too long to read in a box (a few hundred
// characters and more) by its beginning and its end around "…". A making's hidden file is shown by the name of the
// file it becomes (ShownAs).
QString shownPath(const QString &path);

// The file path stands for in what the user sees: the file a making's hidden file becomes (ShownAs), else path.
QString shownFile(const QString &path);

// While it lives, the boxes and messages of calls on hidden (the hidden file a making writes) name shown, the
// database file the user knows, instead.
class ShownAs {
public:
    ShownAs(const QString &hidden, const QString &shown);
    ~ShownAs();
    ShownAs(const ShownAs &) = delete;
    ShownAs &operator=(const ShownAs &) = delete;

private:
    QString hidden_;
};

// What a failed attach, creation or statement says went wrong, by the status's codes. server: the path names a
// server (a file's error number then comes as the server's text).
DatabaseError::Kind failureKind(const Firebird::IStatus *status, bool server);

// Raises DatabaseError for what the status says went wrong on the way to the database or with the file as a whole
// when that is one of the failures said here - the server not answering, refusing the connection or unknown, the
// account refused, the file missing on the server, a file the engine may not write, a path too long, a file not
// whole or of another engine's version - in Japanese, the engine's text as the detail; returns for any other.
// lead says what could not be done ("データベースのファイル「…」を開けませんでした。").
void raiseKnownFailure(const Firebird::IStatus *status, const QString &path, const QString &lead);

// The failure of a connect to a server that gave no answer within the connect time-out (connectTimeoutSeconds),
// which the client library reports as a refusal.
DatabaseError noAnswerError(const QString &path, const QString &lead, const QString &detail);

// What a commit whose answer never came says of the data: the server may have stored it, so it is to be looked for
// before it is stored again (a second store of a new row would add a second one). cut: the program cut the
// connection (中止, no answer in time); else the connection broke.
QString maybeStoredText(bool cut);

// Raises DatabaseError for a commit on the database at path that failed: when the connection broke before the
// commit's answer came (Kind::ConnectionLost), the commit may have reached the server and been made, and the error
// says so (Kind::MaybeStored, maybeStoredText), never that nothing was done; any other failure as raise() says it.
[[noreturn]] void raiseCommitFailure(const Firebird::FbException &e, const QString &path);

// The engine's text as a message shows it: any name in it too long to read in a box shortened as shownPath does.
QString shownEngineText(const Firebird::IStatus *status);
// The engine's text as the detail of a message: a blank line, "詳細: " and shownEngineText.
QString detailOf(const Firebird::IStatus *status);

} // namespace platform::dbdetail
