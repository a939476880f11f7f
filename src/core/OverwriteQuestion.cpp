#include "core/OverwriteQuestion.h"

#include <utility>

namespace {

std::function<void()> &beforeAskedWrite()
{
    static std::function<void()> work;
    return work;
}

} // namespace

void SetBeforeAskedWrite(std::function<void()> work) { beforeAskedWrite() = std::move(work); }

bool WriteRowAsked(TDBConnection &c, const QString &table, const TAskedWrite &how)
{
    bool confirmed = false; // the user said Yes to overwriting the key's row
    bool noticed = false;
    for (;;) {
        if (!confirmed && how.lookUp()) {
            if (!how.ask())
                return false;
            confirmed = true;
        }
        if (!noticed && how.beforeWrite)
            how.beforeWrite();
        noticed = true;
        if (beforeAskedWrite())
            beforeAskedWrite()();
        bool appeared = false;
        WriteRows(c, table, [&] {
            if (how.beforeLookUp)
                how.beforeLookUp();
            const bool exists = how.lookUp();
            appeared = exists && !confirmed;
            if (!appeared)
                how.write(exists);
        });
        if (!appeared)
            return true;
        // Another copy stored the key since the look-up the question was decided on: ask now.
    }
}

bool PutRowAsked(TDBConnection &c, const QString &table, const QString &where, const QStringList &insertSql,
                 const QStringList &updateSql, const std::function<void(platform::Query &)> &bind,
                 const std::function<bool()> &ask, const std::function<void()> &beforeWrite,
                 const std::function<void(platform::Query &)> &beforeLookUp)
{
    platform::Query &q = c.Query;
    TAskedWrite how;
    how.ask = ask;
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select first 1 1 as FOUND from %1 where %2").arg(table, where));
        bind(q);
        q.open();
        return !q.eof();
    };
    how.write = [&](bool exists) {
        q.setSql(exists ? updateSql : insertSql);
        bind(q);
        q.execSql();
    };
    how.beforeWrite = beforeWrite;
    if (beforeLookUp)
        how.beforeLookUp = [&] { beforeLookUp(q); };
    return WriteRowAsked(c, table, how);
}
