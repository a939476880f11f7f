#pragma once
#include <memory>

#include <QProcess>
#include <QString>

// One Firebird server process of a test, in a folder of the test: root (configuration), lock (its lock files), the
// security database with one account made for the run, and the data folder its databases go in. It listens on a
// free port of 127.0.0.1 with its own configuration, security database and account (nothing of the system's is used
// or changed), and is stopped with the object.
class FirebirdServer {
public:
    ~FirebirdServer() { stop(); }

    // Starts the server; on failure returns why, and nothing is left running.
    QString start(const QString &folder);
    // Detaches the process's attachments and stops the server (continued first when it was halted).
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
    qint64 processId() const { return process_ ? process_->processId() : 0; }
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
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString data_, user_, password_, security_;
};
