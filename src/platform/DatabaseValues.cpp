/*
 * Turns named SQL parameters into the engine's positional input message, and fetched rows back
 * into typed values. On the way out, positionalSql gives the parameter names in order; the values
 * in that order are typed by inputMetadata and laid in the buffer by fillInput, which needs that
 * same metadata. On the way back, readColumn makes a Value of a fetched column. A Query keeps its
 * parameters and rows in memory under upper-case names, and its field methods convert the current
 * row's values when asked. Dates travel as day counts with a fraction, text as CP932 bytes.
 */
#include "platform/DatabaseValues.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QRegularExpression>

#include "platform/Cp932.h"
#include "platform/StoredText.h"

// The values of a Query: its parameters and the rows it read, and how they travel to and from the engine.

using namespace Firebird;

namespace platform {
using namespace dbdetail;

namespace {

// ISC dates count days from 1858-11-17, TDateTime from 1899-12-30.
constexpr int kIscDateOffset = 15018;
constexpr double kTicksPerDay = 864000000.0; // ISC_TIME counts 1/10000 seconds
// Long blobs are cut into pieces of this size, since the engine keeps a segment's length in 16
// bits.
constexpr unsigned kBlobSegment = 32768;

// The day count goes down before 1899-12-30 while the time still adds to its size: ISC day 15017
// at 06:00 (216000000 ticks) becomes -1 - 0.25 = -1.25, and ISC day 15020 at the same time becomes
// 2.25.
TDateTime fromIsc(const ISC_TIMESTAMP &ts)
{
    const double days = double(int(ts.timestamp_date) - kIscDateOffset);
    const double frac = double(ts.timestamp_time) / kTicksPerDay;
    // Before the epoch the whole part counts back and the fraction is still the time of day.
    return days >= 0 ? days + frac : days - frac;
}

ISC_TIMESTAMP toIsc(TDateTime t)
{
    // Truncation towards zero, not floor, splits the day from the time: -1.25 gives day -1 and
    // 0.25, so 06:00 on ISC day 15017. Floor would give day -2 and the wrong date.
    double whole = std::trunc(t);
    double frac = std::fabs(t - whole);
    // Rounded to the nearest tick, because a time of day is seldom exact in binary and cutting off
    // could lose one. The rounding can reach 864000000, a full day, which is no valid time of day.
    auto ticks = static_cast<qint64>(std::llround(frac * kTicksPerDay));
    if (ticks >= qint64(kTicksPerDay)) {
        ticks -= qint64(kTicksPerDay);
        whole += t >= 0 ? 1 : -1;
    }
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(qint64(whole) + kIscDateOffset);
    ts.timestamp_time = ISC_TIME(ticks);
    return ts;
}

// Stores bytes as a new blob and gives its id through id. Empty bytes skip the loop and still make
// a blob, an empty one, which is not the same as NULL.
void writeBlob(Status &status, IAttachment *att, ITransaction *tra, const QByteArray &bytes, ISC_QUAD *id)
{
    Ref<IBlob> blob(att->createBlob(&status, tra, id, 0, nullptr));
    for (qsizetype pos = 0; pos < bytes.size(); pos += kBlobSegment) {
        // The last piece is what remains: 70000 bytes go as 32768, 32768 and 4464.
        const auto len = unsigned(std::min<qsizetype>(kBlobSegment, bytes.size() - pos));
        blob->putSegment(&status, len, bytes.constData() + pos);
    }
    blob->close(&status);
    blob.p = nullptr; // closed and released
}

QByteArray readBlob(Status &status, IAttachment *att, ITransaction *tra, ISC_QUAD *id)
{
    Ref<IBlob> blob(att->openBlob(&status, tra, id, 0, nullptr));
    QByteArray bytes;
    std::vector<char> buffer(kBlobSegment);
    // RESULT_SEGMENT says the stored segment is longer than the buffer and its rest comes with the
    // next call, so it adds bytes just as RESULT_OK does. Blobs written with larger segments than
    // kBlobSegment are therefore read whole.
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&status, unsigned(buffer.size()), buffer.data(), &got);
        if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
            break;
        // Only got bytes are valid; the rest of the buffer may still hold an earlier segment.
        bytes.append(buffer.data(), int(got));
    }
    blob->close(&status);
    // A successful close has already released the interface, so the Ref must let go of it or it
    // would be released twice.
    blob.p = nullptr;
    return bytes;
}


// Copies a value out of the message buffer instead of casting the pointer, which would break the
// aliasing rules and could read from a misaligned address. T must be trivially copyable.
template <class T>
T load(const unsigned char *p)
{
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

} // namespace

namespace dbdetail {

// The statement text with every ":NAME" outside quotes and comments turned into "?"; names in order of appearance.
QByteArray positionalSql(const QString &sql, QStringList &names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (int i = 0; i < n;) {
        const QChar c = sql.at(i);
        // Quoted text is copied whole, so the colon in '12:30' starts no parameter. A quote that
        // is never closed takes the rest of the statement: j stops at n, and mid() cuts the length
        // to what is there.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && sql.at(j) != c)
                ++j;
            out += sql.mid(i, j + 1 - i); // a doubled quote is just two quoted runs back to back
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            // A name used twice is listed twice, since each "?" takes its own value: "A=:id or
            // B=:ID" gives "A=? or B=?" with ID, ID. Upper case makes the names match the keys
            // under which the set methods store parameters.
            names << sql.mid(i + 1, j - i - 1).toUpper();
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return cp932::encode(out);
}

// Finds the column a parameter belongs to, for messages only. In "update T set NAME=:N where
// ID=:K", K gives ID; the \b in the pattern keeps N from matching the start of ":NAME". When
// neither form fits, the parameter's own name is returned.
QString columnOfParameter(const QString &sql, const QString &name)
{
    const QString param = QRegularExpression::escape(name);
    // "COLUMN=:NAME" of a set or a where.
    const QRegularExpression assigned(QStringLiteral("(\\w+)\\s*=\\s*:%1\\b").arg(param),
                                      QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = assigned.match(sql); m.hasMatch())
        return m.captured(1);
    // "insert into T (C1,C2) values (:A,:B)": the column in the place of the value.
    static const QRegularExpression insert(QStringLiteral("insert\\s+into\\s+\\w+\\s*\\(([^)]*)\\)\\s*values\\s*\\(([^)]*)\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        // Columns and values are paired by position: for "(C1,C2) values (:A,:B)", B is the second
        // value and gives C2. The lists end at the first closing bracket, so this is meant for
        // plain values without function calls.
        const QStringList columns = m.captured(1).split(QLatin1Char(','));
        const QStringList values = m.captured(2).split(QLatin1Char(','));
        for (qsizetype i = 0; i < values.size() && i < columns.size(); ++i)
            if (values[i].trimmed().compare(QLatin1Char(':') + name, Qt::CaseInsensitive) == 0)
                return columns[i].trimmed();
    }
    return name;
}

// Checks texts bound for character columns before the engine sees them, so that the message can
// name the column. Texts for other types, such as blobs or numbers, pass unchecked. values and
// names must be in the order of the statement's question marks.
void requireStoredTexts(Status &status, IMessageMetadata *described, const std::vector<const Value *> &values,
                        const QStringList &names, const QString &sql)
{
    for (unsigned i = 0; i < unsigned(values.size()); ++i) {
        const Value &v = *values[i];
        const unsigned type = described->getType(&status, i);
        if (v.kind != Kind::Text || (type != SQL_VARYING && type != SQL_TEXT))
            continue;
        // The described length counts bytes, not characters, so it is compared with the encoded
        // size: a CP932 character of two bytes takes two of it.
        const int room = int(described->getLength(&status, i));
        const QString &text = v.text;
        const QString place = QStringLiteral("データベースの項目「%1」").arg(columnOfParameter(sql, names.value(int(i))));
        // A byte read from a packed record that starts no character is kept in the record, but the column's
        // character set takes only whole characters: the engine would refuse it in its own words.
        if (const QString bytes = BytesNotRead(text); !bytes.isEmpty())
            throw StoredTextError(QStringLiteral("%1に、文字として読めないバイト（%2）があります。\n"
                                                 "その文字を消して入力し直してください。").arg(place, bytes));
        // The usual text passes here; one that is too long, has a stray control character or does
        // not fit CP932 goes on to RequireStoredText.
        if (v.bytes.size() <= room && !HasStrayControlCharacter(text) && cp932::holds(text))
            continue;
        RequireStoredText(text, room, place);
    }
}

// The input message of a statement: its described parameters retyped to the kinds of the values given, in order.
Ref<IMessageMetadata> inputMetadata(Status &status, IStatement *stmt, const std::vector<const Value *> &values,
                                    const QStringList &names, const QString &sql)
{
    Ref<IMessageMetadata> described(stmt->getInputMetadata(&status));
    const unsigned type = stmt->getType(&status);
    // In an update, the texts of the where clause are checked along with those of the set. A
    // select is not checked, so its search text may be longer than the column.
    if (type == isc_info_sql_stmt_insert || type == isc_info_sql_stmt_update)
        requireStoredTexts(status, described.get(), values, names, sql);
    Ref<IMetadataBuilder> builder(described->getBuilder(&status));
    for (unsigned i = 0; i < unsigned(values.size()); ++i) {
        const Value &v = *values[i];
        switch (v.kind) {
        case Kind::Text:
            // The added 1 is the engine's mark for a type that may be NULL; the same holds for the
            // types below.
            builder->setType(&status, i, SQL_VARYING + 1);
            // An empty text still declares room for one byte; its true length 0 goes into the
            // message in fillInput.
            builder->setLength(&status, i, unsigned(std::max<qsizetype>(1, v.bytes.size())));
            builder->setCharSet(&status, i, kCharsetSjis);
            break;
        case Kind::Integer:
            builder->setType(&status, i, SQL_INT64 + 1);
            builder->setLength(&status, i, sizeof(ISC_INT64));
            // The described scale must not stay: for a column with scale -2 the integer 5 would be
            // taken as 0.05. With scale 0 it means 5, and the engine converts it to the column's
            // type.
            builder->setScale(&status, i, 0);
            break;
        case Kind::Double:
            builder->setType(&status, i, SQL_DOUBLE + 1);
            builder->setLength(&status, i, sizeof(double));
            builder->setScale(&status, i, 0);
            break;
        case Kind::DateTime:
            builder->setType(&status, i, SQL_TIMESTAMP + 1);
            builder->setLength(&status, i, sizeof(ISC_TIMESTAMP));
            break;
        case Kind::Blob:
            builder->setType(&status, i, SQL_BLOB + 1);
            builder->setLength(&status, i, sizeof(ISC_QUAD));
            builder->setSubType(&status, i, 0);
            break;
        case Kind::Null:
            break; // the described type, marked null
        }
    }
    return Ref<IMessageMetadata>(builder->getMetadata(&status));
}

// Fills the input message; blob values are written first and their ids put in the message.
void fillInput(Status &status, IAttachment *att, ITransaction *tra, IMessageMetadata *meta,
               const std::vector<const Value *> &values, std::vector<unsigned char> &buffer)
{
    // Zeroed first, so the unused bytes of a NULL value are not left over from an earlier message.
    buffer.assign(meta->getMessageLength(&status), 0);
    for (unsigned i = 0; i < unsigned(values.size()); ++i) {
        const Value &v = *values[i];
        unsigned char *p = buffer.data() + meta->getOffset(&status, i);
        const short nullFlag = v.kind == Kind::Null ? -1 : 0;
        std::memcpy(buffer.data() + meta->getNullOffset(&status, i), &nullFlag, sizeof nullFlag);
        switch (v.kind) {
        case Kind::Text: {
            // A varying text is a two-byte length followed by the bytes without a terminator:
            // "abc" is the number 3 and three bytes.
            const auto len = ISC_USHORT(v.bytes.size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, v.bytes.constData(), size_t(v.bytes.size()));
            break;
        }
        case Kind::Integer: {
            const ISC_INT64 x = v.integer;
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case Kind::Double:
            std::memcpy(p, &v.number, sizeof v.number);
            break;
        case Kind::DateTime: {
            const ISC_TIMESTAMP ts = toIsc(v.number);
            std::memcpy(p, &ts, sizeof ts);
            break;
        }
        case Kind::Blob: {
            ISC_QUAD id{};
            // The message carries only the blob's id. A new blob belongs to the transaction that
            // made it, so the statement must run in the same tra.
            writeBlob(status, att, tra, v.bytes, &id);
            std::memcpy(p, &id, sizeof id);
            break;
        }
        case Kind::Null:
            break;
        }
    }
}

// Column i of a fetched row; blobs are read in full.
Value readColumn(Status &status, IAttachment *att, ITransaction *tra, IMessageMetadata *meta, unsigned i,
                 const unsigned char *buffer)
{
    Value v;
    // A flag other than 0 means NULL, and a fresh Value already is NULL, as in setNull. The data
    // bytes are not looked at then.
    if (load<short>(buffer + meta->getNullOffset(&status, i)))
        return v;
    const unsigned char *p = buffer + meta->getOffset(&status, i);
    const int scale = meta->getScale(&status, i);
    auto integer = [&](qint64 raw) {
        if (scale == 0) {
            v.kind = Kind::Integer;
            v.integer = raw;
        } else {
            // The scale is a power of ten: a NUMERIC stored as 12345 with scale -2 reads as
            // 123.45. Such columns therefore come back as Double, even when the value is whole.
            v.kind = Kind::Double;
            v.number = double(raw) * std::pow(10.0, scale);
        }
    };
    auto number = [&](double x, Kind kind = Kind::Double) {
        v.kind = kind;
        v.number = x;
    };
    switch (meta->getType(&status, i)) {
    // A CHAR column is read at its full width, with its padding blanks. Only bytes is filled for
    // columns that are read; text stays empty, and fieldString decodes when asked.
    case SQL_TEXT:
        v.kind = Kind::Text;
        v.bytes = QByteArray(reinterpret_cast<const char *>(p), int(meta->getLength(&status, i)));
        break;
    case SQL_VARYING:
        v.kind = Kind::Text;
        v.bytes = QByteArray(reinterpret_cast<const char *>(p + sizeof(ISC_USHORT)), int(load<ISC_USHORT>(p)));
        break;
    case SQL_SHORT: integer(load<ISC_SHORT>(p)); break;
    case SQL_LONG: integer(load<ISC_LONG>(p)); break;
    case SQL_INT64: integer(load<ISC_INT64>(p)); break;
    case SQL_BOOLEAN: integer(*p ? 1 : 0); break;
    case SQL_FLOAT: number(load<float>(p)); break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: number(load<double>(p)); break;
    case SQL_TIMESTAMP: number(fromIsc(load<ISC_TIMESTAMP>(p)), Kind::DateTime); break;
    case SQL_TYPE_DATE: number(fromIsc(ISC_TIMESTAMP{load<ISC_DATE>(p), 0}), Kind::DateTime); break;
    // A time without a date becomes a fraction of day 0: 06:00 is 0.25.
    case SQL_TYPE_TIME: number(double(load<ISC_TIME>(p)) / kTicksPerDay, Kind::DateTime); break;
    case SQL_BLOB: {
        // The blob is fetched now, while its transaction is at hand, so the value no longer
        // depends on the id.
        ISC_QUAD id = load<ISC_QUAD>(p);
        v.kind = Kind::Blob;
        v.bytes = readBlob(status, att, tra, &id);
        break;
    }
    default:
        break; // a type this system never stores reads as NULL
    }
    return v;
}

} // namespace dbdetail

Query::Query(Database &db) : db_(db) {}
Query::~Query() = default;

// Drops the parameters with the old statement, so they must be set after this call. addLine keeps
// them.
void Query::setSql(const QStringList &lines)
{
    lines_ = lines;
    params_.clear();
    close();
}

void Query::addLine(const QString &line)
{
    lines_ << line;
    close();
}

// Keeps the text beside its bytes: the bytes go to the engine, while requireStoredTexts needs the
// original text to find characters that CP932 cannot hold.
void Query::setString(const QString &name, const QString &value)
{
    Value v;
    v.kind = Kind::Text;
    v.bytes = cp932::encode(value);
    v.text = value;
    params_.insert(name.toUpper(), v);
}

// The bytes are kept exactly as given, without a decode and encode that might change them; the
// decoded text serves the checks.
void Query::setTextBytes(const QString &name, const QByteArray &bytes)
{
    Value v;
    v.kind = Kind::Text;
    v.bytes = bytes;
    v.text = cp932::decode(bytes);
    params_.insert(name.toUpper(), v);
}

void Query::setInteger(const QString &name, qint64 value)
{
    Value v;
    v.kind = Kind::Integer;
    v.integer = value;
    params_.insert(name.toUpper(), v);
}

void Query::setDouble(const QString &name, double value)
{
    Value v;
    v.kind = Kind::Double;
    v.number = value;
    params_.insert(name.toUpper(), v);
}

void Query::setDateTime(const QString &name, TDateTime value)
{
    Value v;
    v.kind = Kind::DateTime;
    v.number = value;
    params_.insert(name.toUpper(), v);
}

void Query::setBlob(const QString &name, const QByteArray &bytes)
{
    Value v;
    v.kind = Kind::Blob;
    v.bytes = bytes;
    params_.insert(name.toUpper(), v);
}

void Query::setNull(const QString &name) { params_.insert(name.toUpper(), Value{}); }


// Forgets the columns and rows but not the statement or its parameters. References from field()
// are invalid afterwards.
void Query::close()
{
    columns_.clear();
    rows_.clear();
    row_ = 0;
}

bool Query::hasField(const QString &name) const { return columns_.contains(name.toUpper()); }

// An unknown column is reported before a missing row. The reference points into rows_ and must not
// be kept beyond a change of the rows; if two columns share a name, the first is returned.
const Query::Value &Query::field(const QString &name) const
{
    const qsizetype i = columns_.indexOf(name.toUpper());
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    if (eof())
        throw DatabaseError(QStringLiteral("No current row to read field '%1'").arg(name));
    return rows_[row_][size_t(i)];
}

bool Query::fieldIsNull(const QString &name) const { return field(name).kind == Kind::Null; }

QString Query::fieldString(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Text:
    case Kind::Blob: return cp932::decode(v.bytes);
    case Kind::Integer: return QString::number(v.integer);
    // Fifteen digits hide binary noise: 0.1 + 0.2 reads "0.3". From 1e15 on the text takes
    // exponent form.
    case Kind::Double: return QString::number(v.number, 'g', 15);
    case Kind::DateTime: return toQDateTime(v.number).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    case Kind::Null: break;
    }
    // NULL gives the same empty result as an empty text; fieldIsNull tells them apart.
    return QString();
}

qint64 Query::fieldInteger(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Integer: return v.integer;
    case Kind::Double:
    // Cuts the fraction off towards zero: 2.9 gives 2 and -2.9 gives -2.
    case Kind::DateTime: return qint64(v.number);
    // Text must be a whole number once trimmed: " 12 " gives 12, but "12.5" gives 0, as do NULL
    // and blobs.
    case Kind::Text: return v.bytes.trimmed().toLongLong();
    default: return 0;
    }
}

double Query::fieldDouble(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::Integer: return double(v.integer);
    case Kind::Double:
    case Kind::DateTime: return v.number;
    // Text that is not a number gives 0, with no error.
    case Kind::Text: return v.bytes.trimmed().toDouble();
    default: return 0.0;
    }
}

TDateTime Query::fieldDateTime(const QString &name) const
{
    const Value &v = field(name);
    switch (v.kind) {
    case Kind::DateTime:
    case Kind::Double: return v.number;
    case Kind::Integer: return double(v.integer);
    // Text is not parsed as a date. The 0.0 given for it and for NULL is also the valid date
    // 1899-12-30, so ask fieldIsNull where that matters.
    default: return 0.0;
    }
}

QByteArray Query::fieldBlob(const QString &name) const
{
    const Value &v = field(name);
    // Text gives its stored CP932 bytes undecoded; numbers, dates and NULL give an empty array.
    return v.kind == Kind::Blob || v.kind == Kind::Text ? v.bytes : QByteArray();
}

} // namespace platform
