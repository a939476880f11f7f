// Damaged mix files: truncated and randomly mutated copies of a full mix file either load into a record or are
// refused with a message; none crashes or hangs the reader.
#include <QStringList>

#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/MixFileError.h"
#include "record/TIPData.h"
#include "MixDataFields.h"
#include "MixRecordFiller.h"

namespace {

QByteArray fullMixFile()
{
    auto d = std::make_unique<TIPData>();
    MixRecordFiller(3).fill(*d);
    mixdatatest::Filler filler(0);
    mixdatatest::forEachSavedField(*d, filler);
    platform::XmlDocument doc;
    WriteMixDocument(*d, doc);
    return doc.toBytes();
}

QString decodeUtf16(const QByteArray &bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

QByteArray encodeUtf16(const QString &text)
{
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// One damaged copy of the file. Byte damage mostly breaks the XML; line damage keeps it well-formed more often and
// so reaches the readers with repeated, missing, misplaced and re-worded elements.
QByteArray damaged(const QByteArray &file, const QStringList &lines, std::mt19937 &rng)
{
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    QByteArray bytes = file;
    switch (pick(5)) {
    case 0: // truncated anywhere
        bytes.truncate(pick(int(file.size())));
        return bytes;
    case 1: // a few bytes changed
        for (int k = 1 + pick(8); k > 0; --k)
            bytes[pick(int(bytes.size()))] = char(pick(256));
        return bytes;
    case 2: // bytes inserted or removed
        for (int k = 1 + pick(4); k > 0; --k) {
            const int at = pick(int(bytes.size()));
            if (pick(2))
                bytes.insert(at, char(pick(256)));
            else
                bytes.remove(at, 1 + pick(3));
        }
        return bytes;
    default: { // lines repeated, dropped, moved or their texts replaced
        QStringList l = lines;
        for (int k = 1 + pick(6); k > 0; --k) {
            const int at = 1 + pick(int(l.size()) - 1);
            switch (pick(4)) {
            case 0:
                for (int c = pick(40); c >= 0; --c)
                    l.insert(at, l[at]);
                break;
            case 1:
                l.removeAt(at);
                break;
            case 2:
                l.move(at, 1 + pick(int(l.size()) - 1));
                break;
            default: {
                static const QStringList junk = {"", "x", "-1", "99999999999", "True", "１２", "<", "&amp;", " 7"};
                const int open = int(l[at].indexOf(QLatin1Char('>')));
                const int close = int(l[at].lastIndexOf(QLatin1Char('<')));
                if (open >= 0 && close > open)
                    l[at] = l[at].left(open + 1) + junk[pick(int(junk.size()))] + l[at].mid(close);
            }
            }
        }
        return encodeUtf16(l.join(QLatin1Char('\n')));
    }
    }
}

} // namespace

// Four runs of 600 copies, each with its own fixed seed, so that each run stays short and they can run side by side.
class MixFileDamage : public ::testing::TestWithParam<unsigned> {};

TEST_P(MixFileDamage, DamagedCopiesLoadOrAreRefusedWithAMessage)
{
    const QByteArray file = fullMixFile();
    const QStringList lines = decodeUtf16(file).split(QLatin1Char('\n'));
    std::mt19937 rng(GetParam());
    int loaded = 0, refused = 0;
    for (int i = 0; i < 600; ++i) {
        const QByteArray copy = damaged(file, lines, rng);
        platform::XmlDocument doc;
        if (!doc.loadFromBytes(copy)) {
            EXPECT_FALSE(doc.errorString().isEmpty());
            ++refused;
            continue;
        }
        auto d = std::make_unique<TIPData>();
        try {
            ReadMixDocument(*d, doc);
            ++loaded;
        } catch (const MixFileError &e) {
            EXPECT_FALSE(e.message().isEmpty());
            ++refused;
        }
    }
    // Both outcomes occur often, so both paths were exercised.
    EXPECT_GT(loaded, 60);
    EXPECT_GT(refused, 60);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, MixFileDamage, ::testing::Values(20261213u, 1u, 2u, 3u));
