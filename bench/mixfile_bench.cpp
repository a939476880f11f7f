// Writing and reading a mix file whose 規格, plant and material sections are all filled.
#include <QTemporaryDir>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/MixFileStamp.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/TIPData.h"
#include "MixRecordFiller.h" // the record filler of the tests

namespace {

void MixFileWriteAndRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("全項目.XGoz"));
    auto written = std::make_unique<TIPData>();
    MixRecordFiller(1).fill(*written);
    auto read = std::make_unique<TIPData>();
    for (auto _ : state) {
        platform::XmlDocument out(platform::XmlEncoding::Utf16);
        WriteMixDocument(*written, out);
        out.saveOrThrow(path);
        platform::XmlDocument in;
        in.loadOrThrow(path);
        ReadMixDocument(*read, in);
        benchmark::DoNotOptimize(read->KongoubutuName.len);
    }
}
BENCHMARK(MixFileWriteAndRead)->Unit(benchmark::kMillisecond);

// What a save adds to the write: the check that nobody else has written the file since (changedOnDisk) and the
// new stamp of the file written (take), on the same whole file.
void MixFileStampCheckAndTake(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("全項目.XGoz"));
    auto written = std::make_unique<TIPData>();
    MixRecordFiller(1).fill(*written);
    platform::XmlDocument out(platform::XmlEncoding::Utf16);
    WriteMixDocument(*written, out);
    out.saveOrThrow(path);
    TMixFileStamp stamp;
    stamp.take(path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stamp.changedOnDisk(path));
        stamp.take(path);
    }
}
BENCHMARK(MixFileStampCheckAndTake)->Unit(benchmark::kMillisecond);

} // namespace

// Every text of a whole mix record stored into its packed field (the record filler of the tests): each store holds
// the text to its field, refusing one it cannot hold whole; what the checks add to filling a record.
void MixRecordTextsStored(benchmark::State &state)
{
    auto d = std::make_unique<TIPData>();
    for (auto _ : state) {
        MixRecordFiller(1).fill(*d);
        benchmark::DoNotOptimize(d->KongoubutuName.len);
    }
}
BENCHMARK(MixRecordTextsStored)->Unit(benchmark::kMillisecond);
