// The laboratory the benchmarks fill (LaboratoryFill.h) is one the program works on as it would on a laboratory's
// own: every material test row holds its record with its name and day, and every material file is a file of its
// register, which a store of a test adds to and saves back.
#include <QFile>

#include "LaboratoryFill.h"
#include "RecordTestSupport.h"

namespace {

class LaboratoryFill : public RecordTest {};

} // namespace

TEST_F(LaboratoryFill, MaterialRowsAndFilesAreTheProgramsOwn)
{
    dekiDm().CheckAllHaigou();
    labfill::fillMaterialRows(3);
    labfill::fillMaterialFiles(3);
    const QString name = labfill::materialName(2);
    for (const labfill::MaterialKind &kind : labfill::materialKinds()) {
        SCOPED_TRACE(kind.r->tableInfo().table);
        kind.r->Clear();
        kind.name(name);
        const QByteArray stored = kind.r->recordBytes();
        kind.r->Clear();
        kind.r->GetData(name, QStringLiteral("2023/03/15"));
        EXPECT_EQ(kind.r->recordBytes(), stored);
        if (!kind.putFile)
            continue;
        const QString file = GetMixDataFolder() + name + QLatin1String(kind.r->tableInfo().extension);
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_NO_THROW(kind.putFile(name)); // a file of another kind, or none, is refused
        EXPECT_TRUE(labfill::readBytes(file).contains(
            QByteArray(reinterpret_cast<const char *>(name.utf16()), name.size() * 2)));
    }
}
