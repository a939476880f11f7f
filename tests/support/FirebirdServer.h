#pragma once
#include <memory>

#include <QProcess>
#include <QString>

// A Firebird server for a test. It listens on a free port of 127.0.0.1 with its own configuration, security database
// and account (nothing of the system's is used or changed); the test's databases go in a data folder of the test.
// The security database with the account of the run is made once per test program (by isql-fb, in a temporary
// folder of the program's own) and copied for each server.
// - start(): a server process of the test's own, in a folder of the test: root (configuration), lock (its lock
//   files), its copy of the security database and the data folder. Stopped with the object. For a test that halts,
//   crashes or stops its server.
// - useShared(): the one server the tests of the program share, started at its first use and stopped at the
//   program's end (stopShared()); the object gives the test a data folder of its own on it. For a test that leaves
//   the server as it found it: halt(), processId() and crash() fail such a test.
// Either way the server ends with the test program, also when the program is killed.
class FirebirdServer {
public:
    ~FirebirdServer() { stop(); }

    // Starts the server; on failure returns why, and nothing is left running.
    QString start(const QString &folder);
    // Uses the shared server, its data folder made in folder; on failure returns why.
    QString useShared(const QString &folder);
    // Stops the shared server (the test program's main, once its tests have run).
    static void stopShared();
    // Detaches the process's attachments and stops the server (continued first when it was halted); of the shared
    // server only the attachments are detached.
    void stop();

    // Halts the server as a hanging machine would (SIGSTOP) until the returned object ends, which continues it
    // (SIGCONT), also when the test fails on the way.
    class Halt {
    public:
        explicit Halt(qint64 pid);
        ~Halt();
        Halt(const Halt &) = delete;
        Halt &operator=(const Halt &) = delete;

    private:
        qint64 pid_;
    };
    Halt halt() const { return Halt(processId()); }
    // The server's process (0 when it does not run): std::optional<Halt>::emplace(processId()) halts it from a
    // moment the test chooses.
    qint64 processId() const;
    // Ends the server at once (SIGKILL), as a crash of its machine does: the process's attachments to it are left
    // as they are, their connections broken. The port is free afterwards.
    void crash();
    int port() const { return port_; }

    // Makes the database name in the data folder, whole and closed: a copy of the server's security database with a
    // table T (N integer) that the account of the run may write, made through this program's own engine (making a
    // database through the server costs seconds). False when it cannot be made.
    bool makeDatabaseWithTable(const QString &name) const;

    // A folder of the server's machine as a server path names it.
    QString serverFolder() const { return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(data_); }
    const QString &dataFolder() const { return data_; }
    const QString &user() const { return user_; }
    const QString &password() const { return password_; }

private:
    QString launch(const QString &folder);

    std::unique_ptr<QProcess> process_;
    bool shared_ = false;
    int port_ = 0;
    QString data_, user_, password_, security_;
};
