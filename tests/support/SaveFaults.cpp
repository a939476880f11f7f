#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <sys/mount.h>
#include <unistd.h>

#include "platform/AtomicSaveFile.h"
#include "platform/SystemErrorText.h"

using platform::AtomicSaveFile;

namespace savefaults {
namespace {

// The fault installed (one at a time), the folder it strikes in ("" for every folder) and how often it struck.
Fault g_fault{Call::Write, 0};
QByteArray g_folder;
std::atomic<int> g_failures{0};

bool inFolder(const char *path)
{
    if (g_folder.isEmpty())
        return true;
    const QByteArray p(path);
    return p.startsWith(g_folder + '/');
}

// The path a descriptor was opened on, as the system names it now.
bool descriptorInFolder(int fd)
{
    if (g_folder.isEmpty())
        return true;
    char target[4096];
    const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target,
                                 sizeof target - 1);
    if (n < 0)
        return false;
    target[n] = 0;
    return inFolder(target);
}

const AtomicSaveFile::SystemCalls &real() { return AtomicSaveFile::realSystemCalls(); }

ssize_t failingWrite(int fd, const void *bytes, size_t count)
{
    if (g_fault.call != Call::Write || !descriptorInFolder(fd))
        return real().write(fd, bytes, count);
    ++g_failures;
    errno = g_fault.error;
    return -1;
}

int failingFsync(int fd)
{
    if (g_fault.call != Call::Fsync || !descriptorInFolder(fd))
        return real().fsync(fd);
    ++g_failures;
    errno = g_fault.error;
    return -1;
}

int failingClose(int fd)
{
    const bool struck = descriptorInFolder(fd);
    const int result = real().close(fd);
    if (g_fault.call != Call::Close || result != 0 || !struck)
        return result;
    ++g_failures;
    errno = g_fault.error;
    return -1;
}

int failingRename(const char *from, const char *to)
{
    if (g_fault.call != Call::Rename || !inFolder(to))
        return real().rename(from, to);
    ++g_failures;
    errno = g_fault.error;
    return -1;
}

const AtomicSaveFile::SystemCalls kFailing{real().open, &failingWrite, &failingFsync, &failingClose, &failingRename};

ssize_t shortWrite(int fd, const void *bytes, size_t count) { return real().write(fd, bytes, std::min<size_t>(count, 7)); }

const AtomicSaveFile::SystemCalls kShort{real().open, &shortWrite, real().fsync, real().close, real().rename};

} // namespace

QString Fault::what() const
{
    const char *calls[] = {"write", "fsync", "close", "rename"};
    const char *errors = error == ENOSPC ? "ENOSPC" : error == EIO ? "EIO" : error == EROFS ? "EROFS" : "other";
    return QStringLiteral("%1 at %2").arg(QLatin1String(errors), QLatin1String(calls[int(call)]));
}

QString Fault::reason() const { return platform::systemErrorText(error); }

const std::vector<Fault> &all()
{
    static const std::vector<Fault> faults = [] {
        std::vector<Fault> f;
        for (Call call : {Call::Write, Call::Fsync, Call::Close, Call::Rename})
            for (int error : {ENOSPC, EIO, EROFS})
                f.push_back({call, error});
        return f;
    }();
    return faults;
}

Injected::Injected(const Fault &fault, const QString &folder)
{
    g_fault = fault;
    // As the system names the descriptors' files: links on the way resolved.
    const QFileInfo info(folder);
    const QString parent = info.absoluteDir().canonicalPath();
    g_folder = folder.isEmpty() ? QByteArray()
               : info.exists() ? QFile::encodeName(info.canonicalFilePath())
                               : QFile::encodeName(parent + QLatin1Char('/') + info.fileName());
    g_failures = 0;
    AtomicSaveFile::setSystemCalls(&kFailing);
}

Injected::~Injected() { AtomicSaveFile::setSystemCalls(nullptr); }

int Injected::failures() const { return g_failures.load(); }

ShortWrites::ShortWrites() { AtomicSaveFile::setSystemCalls(&kShort); }
ShortWrites::~ShortWrites() { AtomicSaveFile::setSystemCalls(nullptr); }

SmallDisk::SmallDisk(const QString &folder, int kilobytes, int files) : folder_(folder)
{
    QDir().mkpath(folder);
    QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    if (files > 0)
        options += ",nr_inodes=" + QByteArray::number(files);
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    QFile filler(folder_ + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block too: the disk has not one byte left.
    while (filler.write("x", 1) == 1) {
    }
}

void SmallDisk::fillFiles()
{
    const QString fillers = folder_ + QStringLiteral("/.filler");
    if (!QDir().mkdir(fillers))
        return;
    for (int i = 0; QFile(fillers + QStringLiteral("/%1").arg(i)).open(QIODevice::WriteOnly); ++i) {
    }
}

QStringList temporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace savefaults
