#include "core/OverwriteQuestion.h"

#include "platform/NumberInput.h"

#include <utility>

namespace {

std::function<void()> &beforeAskedWrite()
{
    static std::function<void()> work;
    return work;
}

} // namespace

void SetBeforeAskedWrite(std::function<void()> work) { beforeAskedWrite() = std::move(work); }

namespace {

// Ends a transaction whose look-up found a row to ask about: what it changed before (a row put back under its key)
// is rolled back, so that a No leaves every row as it was.
struct AskFirst {};

} // namespace

bool WriteRowAsked(TDBConnection &c, const QString &table, const TAskedWrite &how)
{
    bool confirmed = false; // the user said Yes to overwriting the key's row
    bool askNow = false;    // the last transaction found a row of the key to ask about
    bool noticed = false;
    for (;;) {
        if (!confirmed && (askNow || how.lookUp())) {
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
        // The notes of the command so far: those of a transaction rolled back are taken back with it.
        const QStringList notes = platform::TakeNotesAfterCommand();
        for (const QString &note : notes)
            platform::NoteAfterCommand(note);
        try {
            WriteRows(c, table, [&] {
                if (how.beforeLookUp)
                    how.beforeLookUp();
                const bool exists = how.lookUp();
                appeared = exists && !confirmed;
                if (appeared && how.beforeLookUp)
                    throw AskFirst{};
                if (!appeared)
                    how.write(exists);
            });
        } catch (const AskFirst &) {
            platform::TakeNotesAfterCommand();
            for (const QString &note : notes)
                platform::NoteAfterCommand(note);
        }
        if (!appeared)
            return true;
        // Another copy stored the key since the look-up the question was decided on, or a row of the key stands
        // under another form of its name (with blanks around it): ask now, before anything is changed.
        askNow = true;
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
