/*
 * Lets the user enter one asphalt modifier with seven properties, four of which can carry names
 * from a chosen item-name set. Values travel between the widgets and the shared record
 * Kaisituzai().IKai through CopyToForm and CopyFromForm, while the register hooks pass the name
 * and date. Label7 is the hidden state that links the titles to the record: it names the set in
 * use, is saved with the test, and decides on loading which titles appear. Code that changes the
 * titles in column 0 must therefore keep Label7 in step.
 */
#include "registers/windows/TFormKaisituzai.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/KoumokuSets.h"
#include "registers/MaterialRegisters.h"
#include "registers/TKaisituzai.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TKoumokuChangeForm.h"
#include "registers/windows/WindowSupport.h"

namespace {

constexpr int kKaisituzaiItemCount = 7;
// Order is fixed by the grid: entry i is shown in row i + 1 and shares index i with Sikenti and
// Kikakuti. Entries 1 to 4 are the ones a set can rename.
const char *const kKaisituzaiItems[kKaisituzaiItemCount] = {"全固形分", "BF粘度[BM型25℃]", "結合スチレン量(%)", "ｐH[25℃]",
                                        "凝固形分(%)", "密度",          "混合後比重"};
// Marks the default names and is written into stored tests. With a different text here, tests
// already holding "Not" would be taken for ones that use a set of that name.
const QString kKaisituzaiDefaultSet = QStringLiteral("Not");

} // namespace

TFormKaisituzai::TFormKaisituzai(QWidget *parent)
    : TMaterialWindow(QStringLiteral("FormKaisituzai"), QStringLiteral("改質剤の登録"), 339, 411, parent)
{
    setTextBoxesImeOn();
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(8);
    const int widths[3] = {100, 90, 90};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, widths[c]);
    Ad1->setGeometry(8, kContentTop + 8, 290, 8 * 24 + 4);
    UseEntryGridModes(Ad1);
    // The test values of the items no item-name set renames (total solids, density, specific gravity after
    // mixing) are numbers the mix calculations read; the renamable items may hold any result.
    // The solids content is a percentage, the density and the mixed specific gravity no less than a density.
    UseValueCells(Ad1, [](int col, int row) { return col == 1 && (row == 1 || row == 6 || row == 7); }, {}, {},
                  [](int, int row) { return row == 1 ? KindRule(EntryKind::Percent) : KindRule(EntryKind::Density); },
                  [](int col, int) {
                      // Entry lengths follow the record's field types: Sikenti for test values,
                      // Kikakuti for specifications, and 0 for the titles, which are not stored as
                      // text.
                      return col == 1 ? platform::TextBytes<decltype(Kaisituzai().IKai.IkaiData.Sikenti)> : col == 2 ? platform::TextBytes<decltype(Kaisituzai().IKai.IKaikikaku.Kikakuti)> : 0;
                  });
    addClipboardMenu(Ad1);

    // Has to exist before FormClear runs at the end of the constructor, since that writes to it.
    Label7 = new QLabel(kKaisituzaiDefaultSet, this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->hide();

    Button2 = new QPushButton(QStringLiteral("項目変更"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(104, clientHeight() - 36, 90, 28);
    platform::OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    Button3 = new QPushButton(QStringLiteral("初期項目"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(8, clientHeight() - 36, 90, 28);
    // Titles, label and record go back to the defaults together; the values in columns 1 and 2
    // stay. Button2Click differs in leaving the record alone until CopyFromForm.
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] {
        setDefaultItems();
        Label7->setText(kKaisituzaiDefaultSet);
        Kaisituzai().IKai.IkaiData.KoumokuName = kKaisituzaiDefaultSet;
    });
    FormClear();
}

void TFormKaisituzai::FormClear()
{
    // The modifier window leaves the weekday as it was.
    const QString weekday = Label6->text();
    // The weekday is read before this call and put back after it, so whatever the base clearing
    // does to Label6 has no lasting effect.
    TMaterialWindow::FormClear();
    Label6->setText(weekday);
    Label7->setText(kKaisituzaiDefaultSet);
}

void TFormKaisituzai::SetTitle()
{
    Ad1->setCells(0, 0, QStringLiteral("項目"));
    Ad1->setCells(1, 0, QStringLiteral("性状値"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    // Puts the default names back in all seven rows, so names from a set must be applied after
    // SetTitle, not before.
    setDefaultItems();
}

void TFormKaisituzai::setDefaultItems()
{
    for (int r = 0; r < kKaisituzaiItemCount; ++r)
        Ad1->setCells(0, r + 1, QString::fromUtf8(kKaisituzaiItems[r]));
}

void TFormKaisituzai::CopyToForm()
{
    const auto &rec = Kaisituzai().IKai;
    Edit1->setText(rec.IKaikikaku.PrintName);
    Edit2->setText(rec.IKaikikaku.Santi);
    Edit3->setText(rec.IKaikikaku.Nonyusya);
    ComboBox2->setEditText(MaterialDateText(rec.IkaiData.Hiduke));
    for (int k = 0; k < kKaisituzaiItemCount; ++k) {
        Ad1->setCells(1, k + 1, rec.IkaiData.Sikenti[k]);
        Ad1->setCells(2, k + 1, rec.IKaikikaku.Kikakuti[k]);
    }
    // Must precede the test below and LoadKoumokuXML, as both take the set name from the label and
    // not from the record.
    Label7->setText(rec.IkaiData.KoumokuName);
    DispYoubi();
    // A test stored without a set name counts as one with the default names, just like "Not"; any
    // other text is looked up as a set.
    if (Label7->text().isEmpty() || Label7->text() == kKaisituzaiDefaultSet)
        SetTitle();
    else
        LoadKoumokuXML();
}

void TFormKaisituzai::CopyFromForm()
{
    auto &rec = Kaisituzai().IKai;
    rec.IKaikikaku.kaisituName = nameForStore();
    // Blanks are removed on the way into the record, so CopyToForm can show the texts unchanged.
    rec.IKaikikaku.PrintName = platform::Trim(Edit1->text());
    rec.IKaikikaku.Santi = platform::Trim(Edit2->text());
    rec.IKaikikaku.Nonyusya = platform::Trim(Edit3->text());
    rec.IkaiData.Hiduke = StrToDateOrZero(dateText());
    for (int k = 0; k < kKaisituzaiItemCount; ++k) {
        rec.IkaiData.Sikenti[k] = platform::Trim(Ad1->cells(1, k + 1));
        rec.IKaikikaku.Kikakuti[k] = platform::Trim(Ad1->cells(2, k + 1));
    }
    // Only the set's name is kept, not its four item names; CopyToForm looks those up again when
    // the test is shown.
    rec.IkaiData.KoumokuName = Label7->text();
}

void TFormKaisituzai::registerClear() { Kaisituzai().Clear(); }
void TFormKaisituzai::registerGetData(const QString &name, const QString &date) { Kaisituzai().GetData(name, date); }
void TFormKaisituzai::registerPutData(const QString &name, const QString &date) { Kaisituzai().PutData(name, date); }
void TFormKaisituzai::registerXMLPutData(const QString &name) { Kaisituzai().XMLPutData(platform::Trim(name)); }

QStringList TFormKaisituzai::registerNameList()
{
    QStringList list;
    Kaisituzai().MakeZList(list);
    return list;
}

QStringList TFormKaisituzai::registerDateList(const QString &name)
{
    QStringList list;
    Kaisituzai().MakeDList(name, list);
    return list;
}

bool TFormKaisituzai::registerDeleteMaterial(const QString &name) { return Kaisituzai().DelZairyo(name); }
bool TFormKaisituzai::registerDeleteTest(const QString &name, const QString &date)
{
    return Kaisituzai().DeleteOneData(name, date);
}

// Gives the date text without surrounding blanks, so a stray space typed in the date box doesn't
// become part of the key.
QString TFormKaisituzai::dateForStore() const { return platform::Trim(dateText()); }

void TFormKaisituzai::setResult(const QString &name, const QString &date)
{
    Rslt.ZName = name;
    Rslt.Hiduke = date;
}

void TFormKaisituzai::setItemNames(const QStringList &names)
{
    // Names 0 to 3 go to rows 2 to 5. QStringList::value returns an empty string past the end, so
    // a list of three names blanks row 5, and names after the fourth are ignored.
    const int rows[] = {2, 3, 4, 5};
    for (int i = 0; i < int(std::size(rows)); ++i)
        Ad1->setCells(0, rows[i], names.value(i));
}

void TFormKaisituzai::LoadKoumokuXML()
{
    const QStringList names = GetKoumokuNames(KoumokuKind::Kaishitsu, Label7->text());
    // An empty list would blank all four titles in setItemNames, so column 0 is left as it stands.
    if (!names.isEmpty())
        setItemNames(names);
}

void TFormKaisituzai::Button2Click()
{
    TfKaishitsuChangeForm form(this);
    // Leaving the dialog in any way other than OK keeps both the label and the titles.
    if (form.showModal() != platform::mrOk)
        return;
    // The label and the titles are taken from the same choice, so the set name CopyFromForm stores
    // later matches what the grid shows. The entered values stay in their rows under the new
    // names.
    Label7->setText(form.SelectedSetName());
    setItemNames(form.SelectedNames());
}
