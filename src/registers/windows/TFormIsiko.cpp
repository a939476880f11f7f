/*
 * Lets the user enter one stone dust with its test values and specifications in a twelve-row grid.
 * The widgets and the shared record Isiko().TAll are two copies of the same data: CopyToForm fills
 * the first from the second, CopyFromForm the reverse. The register hooks pass only names and
 * dates, so values reach storage through that record, and CopyFromForm has to run before
 * registerPutData. Grid row numbers tie the titles, the entry rules and both copy methods
 * together, so a row can't be moved in one place alone.
 */
#include "registers/windows/TFormIsiko.h"

#include <QLineEdit>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/TIsiko.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

namespace {

// Rows 1 to 4: the sieves 0.600, 0.300, 0.150 and 0.075 mm; rows 5 to 11: the items 0 to 6.
constexpr int kIsikoSieveCount = 4;
// Slots of the 19-element Ryudo arrays, in grid row order: row 3 has index 2 and so uses slot 16.
// Slot 14 is skipped, so a slot can't be computed from the row by adding an offset.
constexpr int kIsikoSieves[kIsikoSieveCount] = {13, 15, 16, 17};
constexpr int kIsikoItemCount = 7;
const char *const kIsikoTitles[11] = {"フルイ目600μm", "　〃　　300μm", "　〃　　150μm", "　〃　　 75μm", "密度", "水分(%)",
                                 "PI",           "加熱変質",       "フロー値(%)",     "吸水膨張(%)",     "剥離試験(合・否)"};

} // namespace

TFormIsiko::TFormIsiko(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormIsiko"), QStringLiteral("石粉の登録"), 379, 515, parent)
{
    setTextBoxesImeOn();
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(12);
    const int widths[3] = {110, 90, 90};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, widths[c]);
    // The height allows 24 pixels for each of the 12 rows plus 4, which is 292; it has to follow a
    // change of the row count.
    Ad1->setGeometry(8, kContentTop + 8, 300, 12 * 24 + 4);
    UseEntryGridModes(Ad1);
    // The passings and the measured properties are numbers; PI ("NP"), the heating change and the stripping
    // test ("合", "否") are results in words, and the specifications are ranges or texts.
    UseValueCells(Ad1, [](int col, int row) { return col == 1 && row != 7 && row != 8 && row != 11; }, {}, {},
                  [](int, int row) {
                      // Of the rows the first function accepts as numeric, 1 to 4 and 6 are
                      // percentages and 5 is a density, which leaves 9 and 10 for the non-negative
                      // decimal.
                      return row <= 4 || row == 6 ? KindRule(EntryKind::Percent)
                             : row == 5           ? KindRule(EntryKind::Density)
                                                  : KindRule(EntryKind::Decimal, platform::kNonNegative);
                  }, [](int col, int row) {
                      // The limits come from the record's field types, so they follow when a field
                      // is resized. Column 2 needs two of them because its sieve rows are stored
                      // in Ryudo and its item rows in Kikakuti.
                      return col == 1   ? platform::TextBytes<decltype(Isiko().TAll.IIsiData.Sikenti)>
                             : col != 2 ? 0
                             : row <= kIsikoSieveCount ? platform::TextBytes<decltype(Isiko().TAll.IIsikikaku.Ryudo)>
                                                       : platform::TextBytes<decltype(Isiko().TAll.IIsikikaku.Kikakuti)>;
                  });
    // Comes last because SetTitle and the copy methods use Ad1, and virtual calls reach this
    // class's overrides only once the base constructor has finished.
    FormClear();
}

void TFormIsiko::SetTitle()
{
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    for (int r = 0; r < 11; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kIsikoTitles[r]));
}

void TFormIsiko::CopyToForm()
{
    const auto &rec = Isiko().TAll;
    // Texts are shown without the blanks around them.
    auto show = [](const QString &s) { return platform::Trim(s); };
    ComboBox1->setEditText(show(rec.IIsikikaku.ISikoName));
    Edit1->setText(show(rec.IIsikikaku.PrintName));
    Edit2->setText(show(rec.IIsikikaku.Santi));
    Edit3->setText(show(rec.IIsikikaku.Nonyusya));
    ComboBox2->setEditText(MaterialDateText(rec.IIsiData.Hiduke));
    for (int i = 0; i < kIsikoSieveCount; ++i) {
        Ad1->setCells(1, i + 1, show(rec.IIsiData.Ryudo[kIsikoSieves[i]]));
        Ad1->setCells(2, i + 1, show(rec.IIsikikaku.Ryudo[kIsikoSieves[i]]));
    }
    // Item k sits in row k + 5, below the heading and four sieve rows: k = 0 is the density in row
    // 5, k = 6 the stripping test in row 11.
    for (int k = 0; k < kIsikoItemCount; ++k) {
        Ad1->setCells(1, k + 5, show(rec.IIsiData.Sikenti[k]));
        Ad1->setCells(2, k + 5, show(rec.IIsikikaku.Kikakuti[k]));
    }
    DispYoubi();
}

void TFormIsiko::CopyFromForm()
{
    auto &rec = Isiko().TAll;
    rec.IIsikikaku.ISikoName = nameForStore();
    // These texts are handed over as typed; CopyToForm does the trimming when it shows them.
    rec.IIsikikaku.PrintName = Edit1->text();
    rec.IIsikikaku.Santi = Edit2->text();
    rec.IIsikikaku.Nonyusya = Edit3->text();
    rec.IIsiData.Hiduke = StrToDateOrZero(dateText());
    // Values of sieves the window does not show could not be seen or corrected here, yet would travel into every
    // mix design: they are emptied.
    for (int s = 0; s < 19; ++s) {
        rec.IIsiData.Ryudo[s].clear();
        rec.IIsikikaku.Ryudo[s].clear();
    }
    // Has to follow the clearing loop, which empties slots 13, 15, 16 and 17 too; in the reverse
    // order the typed passings would be lost.
    for (int i = 0; i < kIsikoSieveCount; ++i) {
        rec.IIsiData.Ryudo[kIsikoSieves[i]] = Ad1->cells(1, i + 1);
        rec.IIsikikaku.Ryudo[kIsikoSieves[i]] = Ad1->cells(2, i + 1);
    }
    // All seven items are assigned whether filled or not, so an emptied cell overwrites the
    // earlier value.
    for (int k = 0; k < kIsikoItemCount; ++k) {
        rec.IIsiData.Sikenti[k] = Ad1->cells(1, k + 5);
        rec.IIsikikaku.Kikakuti[k] = Ad1->cells(2, k + 5);
    }
}

void TFormIsiko::afterSave()
{
    registerSampleName([](const QString &name) { return Isiko().HinkanZairyouCheck(name); }, QStringLiteral("-1"),
                       QStringLiteral("石粉"));
    DispYoubi();
}

void TFormIsiko::registerClear() { Isiko().Clear(); }
void TFormIsiko::registerGetData(const QString &name, const QString &date) { Isiko().GetData(name, date); }
// Takes no values, only the key: what is to be stored must already be in the register's record.
void TFormIsiko::registerPutData(const QString &name, const QString &date) { Isiko().PutData(name, date); }
void TFormIsiko::registerXMLPutData(const QString &name) { Isiko().XMLPutData(name); }

QStringList TFormIsiko::registerNameList()
{
    QStringList list;
    Isiko().MakeZList(list);
    return list;
}

QStringList TFormIsiko::registerDateList(const QString &name)
{
    QStringList list;
    Isiko().MakeDList(name, list);
    return list;
}

bool TFormIsiko::registerDeleteMaterial(const QString &name) { return Isiko().DeleteAllData(name); }
bool TFormIsiko::registerDeleteTest(const QString &name, const QString &date) { return Isiko().DeleteOneData(name, date); }

void TFormIsiko::setResult(const QString &name, const QString &date)
{
    // Copies the pair out of the shared record's reach, so loading another material later doesn't
    // change the result.
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}
