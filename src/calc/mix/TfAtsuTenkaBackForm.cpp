/*
 * Lets the user enter, calculate and file one indirect tensile test. The grid itself holds the
 * working figures: GridSheet lends it to the AtsuKeisan functions, which calculate after Enter and
 * copy between the sheet and a record. Saving runs from the checks in S1Click and saveAs through
 * ToDB into shiken_ and on to the file in PutXML; opening runs back through GetXML and ToForm.
 * While the user types, the record lags behind the window and catches up on a save. The radio
 * group is what conditions() answers from, so it has to be set before MakeAd1 lays out the grid.
 */
#include "calc/mix/TfAtsuTenkaBackForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "calc/NamedControls.h"
#include "calc/StepGrid.h"
#include "calc/mix/AtsuBackFile.h"
#include "calc/mix/AtsuKeisan.h"
#include "core/EntryKinds.h"
#include "core/FileNames.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "registers/windows/WindowSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "platform/RegularFile.h"

using platform::Dialogs;
using platform::OnCommand;
namespace AK = AtsuKeisan;

namespace {

// The grid as the sheet the calculation works on.
class GridSheet : public TAtsuSheet {
public:
    // Holds a reference and no copy of the cells: what the calculation writes shows in the grid at
    // once, and one sheet object stays usable when the grid is laid out anew under it. The grid
    // has to outlive it.
    explicit GridSheet(platform::Grid &g) : g_(g) {}
    QString cell(int col, int row) const override { return g_.cells(col, row); }
    void setCell(int col, int row, const QString &text) override { g_.setCells(col, row, text); }

private:
    platform::Grid &g_;
};

using platform::kMoneyGreen;

} // namespace

// Builds the header, the grid and the buttons, then connects the commands, and lays out the grid
// last, once everything layOut touches exists.
TfAtsuTenkaBackForm::TfAtsuTenkaBackForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fAtsuTenkaBackForm"));
    setWindowTitle(QStringLiteral("添加量決め 圧裂試験"));
    auto *layout = new QVBoxLayout(this);

    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    const auto action = [this, file](QAction *&a, const char *name, const QString &text) {
        a = file->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
    };
    action(N1, "N1", QStringLiteral("新規作成(&N)"));
    action(S1, "S1", QStringLiteral("保存(&S)"));
    action(D1, "D1", QStringLiteral("削除(&D)"));
    action(C1, "C1", QStringLiteral("閉じる(&C)"));
    layout->setMenuBar(menuBar);

    // The header above the grid.
    auto *header = new QGridLayout;
    ComboBox1 = Named<TDropDownComboBox>("ComboBox1", this);
    // NoInsert keeps Enter in the box from adding the typed text to its list.
    const auto combo = [this](const char *name) {
        auto *c = Named<QComboBox>(name, this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    ComboBox2 = combo("ComboBox2");
    ComboBox3 = combo("ComboBox3");
    ComboBox4 = combo("ComboBox4");
    ComboBox5 = combo("ComboBox5");
    Edit1 = Named<QLineEdit>("Edit1", this);
    Edit2 = Named<QLineEdit>("Edit2", this);
    Edit3 = Named<QLineEdit>("Edit3", this);
    Edit4 = Named<QLineEdit>("Edit4", this);
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
    platform::SetNumberField(Edit4, QStringLiteral("予測設計再生As量(％)"), KindRule(EntryKind::Percent));
    // The texts of the header are stored in the fields of the back data, each as long as its field: never cut. The
    // two dates are texts as the user writes them ("2024年04月"), printed as they stand.
    const struct {
        QLineEdit *box;
        const char *what;
        int maxBytes;
    } texts[] = {
        {ComboBox2->lineEdit(), "種類", platform::TextBytes<decltype(TAtsuback::GozaiName)>},
        {ComboBox3->lineEdit(), "As名", platform::TextBytes<decltype(TAtsuback::AsName)>},
        {ComboBox4->lineEdit(), "報告者", platform::TextBytes<decltype(TAtsuback::Houkokusya)>},
        {ComboBox5->lineEdit(), "概要", platform::TextBytes<decltype(TAtsuback::Gaiyou)>},
        {Edit1, "工場名", platform::TextBytes<decltype(TAtsuback::KoujyoName)>},
        {Edit2, "出荷年月日", platform::TextBytes<decltype(TAtsuback::Syukkabi)>},
        {Edit3, "試験年月日", platform::TextBytes<decltype(TAtsuback::Shikenbi)>},
    };
    // The byte limit comes from the type of the record field itself, so a field that is made
    // longer or shorter in TAtsuback changes its box with it.
    for (const auto &t : texts)
        SetEntryField(t.box, EntryKind::FreeText, QString::fromUtf8(t.what), t.maxBytes);
    const struct {
        const char *caption;
        QWidget *field;
        int row, col, span;
    } fields[] = {
        {"データ名", ComboBox1, 0, 0, 3},   {"As名", ComboBox3, 0, 4, 1},     {"予測設計再生As量(％)", Edit4, 0, 6, 1},
        {"工場名", Edit1, 1, 0, 1},         {"種　類", ComboBox2, 1, 2, 1},   {"出荷年月日", Edit2, 1, 4, 1},
        {"試験年月日", Edit3, 1, 6, 1},     {"概　要", ComboBox5, 2, 0, 3},   {"報　告　者", ComboBox4, 2, 4, 1},
    };
    // Each entry takes its caption's column and, to the right of it, span columns for the box:
    // "データ名" at column 0 with span 3 fills columns 0 to 3, so "As名" can start at 4. The last pair
    // ends at column 7, which leaves column 8 to the radio group.
    for (const auto &f : fields) {
        header->addWidget(new QLabel(QString::fromUtf8(f.caption), this), f.row, f.col);
        header->addWidget(f.field, f.row, f.col + 1, 1, f.span);
    }
    // The order of the items matters: index 0 is four conditions and index 1 five, and
    // conditions(), ToForm and Kazu all count on "index = conditions - 4".
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("条件数"),
                                  {QStringLiteral("4"), QStringLiteral("5")}, 2, this);
    header->addWidget(RadioGroup1, 1, 8, 2, 1);
    layout->addLayout(header);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(AK::ColCount);
    Ad1->setFixedRows(2);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    Ad1->setRangeSelect(false);
    // Starting widths before scaling to the screen, one for each column; layOut widens those whose
    // titles need more.
    const int widths[AK::ColCount] = {35, 40, 64, 64, 64, 64, 64, 45, 45, 45, 45, 45, 48, 48, 48, 64, 64, 64, 64};
    const double rate = GetDpiRate();
    for (int c = 0; c < AK::ColCount; ++c) {
        Ad1->setColWidths(c, int(widths[c] * rate));
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    UseStepGrid(Ad1);
    // Every cell below the titles, the condition (the additive amount in %) included, is a number: the
    // calculation, the averages and the sheet read them; none is less than zero (amounts, masses, sizes, loads). A
    // cell is named by its column's titles, its condition and its specimen ("空中重量 ①（条件1 No.2）").
    Ad1->setNumberCells([](int, int) { return true; }, [this](int col, int row) {
        // A condition takes six rows, its specimens and their average. A row 7 below the first
        // specimen row gives 7 / 6 + 1 = 2, the second condition.
        const int condition = (row - AK::FirstSpecimenRow(1)) / 6 + 1;
        if (col == AK::ConditionCol)
            return QStringLiteral("条件（条件%1）").arg(condition);
        // Example: column 13 has no text in row 0, so the walk goes back to 12 and the name
        // becomes "直径(cm) 2". It relies on layOut leaving row 0 empty in the covered columns.
        int head = col; // a title merged over several columns stands in the first of them
        while (head > AK::FirstValueCol && Ad1->cells(head, 0).isEmpty())
            --head;
        const QString sub = Ad1->cells(col, 1);
        const QString name = sub.isEmpty() ? Ad1->cells(head, 0) : Ad1->cells(head, 0) + QLatin1Char(' ') + sub;
        const QString specimen = AK::IsAverageRow(row)
                                     ? QStringLiteral("平均")
                                     : QStringLiteral("No.%1").arg(row - AK::FirstSpecimenRow(condition) + 1);
        return QStringLiteral("%1（条件%2 %3）").arg(name).arg(condition).arg(specimen);
    }, KindRule(EntryKind::Decimal, platform::kNonNegative));
    layout->addWidget(Ad1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn2 = NamedButton("BitBtn2", QStringLiteral("保存"), this);
    Button1 = NamedButton("Button1", QStringLiteral("保存・適用"), this);
    BitBtn3 = NamedButton("BitBtn3", QStringLiteral("閉じる"), this);
    for (QPushButton *b : {BitBtn2, Button1, BitBtn3})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // The question about unsaved entries is asked here and not in N1Click, which drops them
    // without asking when it is called directly.
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (mayReplaceEntries())
            N1Click();
    });
    OnCommand(S1, &QAction::triggered, this, [this] { S1Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
    OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { S1Click(); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the save of "保存".
    setSaveOnClosing([this] { S1Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] { RadioGroup1Click(); });
    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    // By now the box already shows the chosen name, so the text from before the choice is handed
    // to the question as well. ComboBox1Click then reads the chosen name from the box.
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ComboBox1Click();
    });
    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        const int c = Ad1->col(), r = Ad1->row();
        // Has to come before the move: keisan works on the grid's current cell, and after
        // setCurrentCell that would be the next one. A warning from it does not hold the cursor
        // back.
        keisan();
        int nc = c, nr = r;
        AK::NextCell(c, r, conditions(), nc, nr);
        Ad1->setCurrentCell(nc, nr);
    });

    // The selection and the layout are set together, because conditions() reads the one and the
    // grid's row count follows the other.
    RadioGroup1->setItemIndex(0);
    layOut(4);
    // The window opens tall enough for every row of four conditions where the screen allows it; a smaller screen
    // keeps it to its height and the rows scroll.
    resize(sizeHint().width(), sizeHint().height() + Ad1->fullSize().height() - Ad1->minimumHeight());
}

// Empties the window whenever it is shown. FormClear goes first because it selects four
// conditions, and MakeAd1 lays out the grid for the selection it finds. The record in shiken_ is
// not touched here.
void TfAtsuTenkaBackForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        FormClear();
        MakeAd1();
    });
}

// Any index other than 1 counts as four conditions, so the result is 4 or 5 whatever the group
// reports.
int TfAtsuTenkaBackForm::conditions() const { return RadioGroup1->itemIndex() == 1 ? 5 : 4; }

// Leaves the grid and the record alone. As it may change the number of conditions, its callers
// follow it with MakeAd1, so that the rows agree with the selection again.
void TfAtsuTenkaBackForm::FormClear()
{
    ComboBox1->setEditText(QString());
    for (QComboBox *c : {ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        c->setEditText(QString());
    Edit1->clear();
    Edit4->clear();
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy年MM月"));
    Edit2->setText(month);
    Edit3->setText(month);
    RadioGroup1->setItemIndex(0);
}

// Builds the grid from nothing for n conditions and loses every figure in it; a caller that wants
// to keep them copies them to a record first, as RadioGroup1Click does. The row count set here is
// also what RadioGroup1Click later reads the old number of conditions from.
void TfAtsuTenkaBackForm::layOut(int n)
{
    platform::Grid &g = *Ad1;
    g.beginUpdate();
    // The merges of the previous layout go before the rows are counted anew; those needed are made
    // again below.
    g.splitAllCells();
    g.setRowCount(AK::RowCount(n));
    g.clearNormalCells();
    for (int r = 2; r < g.rowCount(); ++r)
        for (int c = 0; c < AK::ColCount; ++c)
            g.setColors(c, r, QColor());

    g.setCells(0, 0, QStringLiteral("No"));
    g.mergeCells(0, 0, 1, 2);
    g.setCells(1, 0, QStringLiteral("条件"));
    g.mergeCells(1, 0, 1, 2);
    const QString titles[] = {QStringLiteral("空中重量"), QStringLiteral("水中重量"), QStringLiteral("表乾重量"),
                              QStringLiteral("容積"), QStringLiteral("密度")};
    const QString marks[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                             QStringLiteral("④=③-②"), QStringLiteral("⑤=①/④")};
    for (int i = 0; i < 5; ++i) {
        g.setCells(2 + i, 0, titles[i]);
        g.setCells(2 + i, 1, marks[i]);
    }
    // Four thickness readings in columns 7 to 10 and their mean in 11 share one title. The
    // diameter follows in 12 to 14 and the test results in 15 to 18, the last column.
    g.setCells(7, 0, QStringLiteral("層み(cm)"));
    g.mergeCells(7, 0, 5, 1);
    for (int i = 0; i < 4; ++i)
        g.setCells(7 + i, 1, QString::number(i + 1));
    g.setCells(11, 1, QStringLiteral("平均"));
    g.setCells(12, 0, QStringLiteral("直径(cm)"));
    g.mergeCells(12, 0, 3, 1);
    g.setCells(12, 1, QStringLiteral("1"));
    g.setCells(13, 1, QStringLiteral("2"));
    g.setCells(14, 1, QStringLiteral("平均"));
    g.setCells(15, 0, QStringLiteral("圧裂試験"));
    g.mergeCells(15, 0, 4, 1);
    g.setCells(15, 1, QStringLiteral("最大荷重"));
    g.setCells(16, 1, QStringLiteral("圧裂強度"));
    g.setCells(17, 1, QStringLiteral("変位量"));
    g.setCells(18, 1, QStringLiteral("圧裂係数"));

    // One block for each condition: the numbered specimens, then the average row.
    for (int i = 1; i <= n; ++i) {
        const int top = AK::FirstSpecimenRow(i), avg = AK::AverageRow(i);
        for (int k = 0; k < TAtsuback::Specimens; ++k)
            g.setCells(0, top + k, QString::number(k + 1));
        // The additive amount belongs to the whole condition, so one cell spans its specimens and
        // the amount is typed once.
        g.mergeCells(AK::ConditionCol, top, 1, TAtsuback::Specimens);
        g.setCells(0, avg, QStringLiteral("平均"));
        // Starts at 1 because column 0 is the fixed title column and keeps its own look.
        for (int c = 1; c < AK::ColCount; ++c)
            g.setColors(c, avg, kMoneyGreen);
    }
    // Enter calculates for the current cell, so the cursor starts on a cell that takes a value.
    g.setCurrentCell(AK::FirstValueCol, AK::FirstSpecimenRow(1));
    g.endUpdate();
    // Every column shows whole in this platform's fonts. The rows (32 for five conditions, more than a laptop's
    // screen holds) scroll, so the grid keeps the width of the vertical scroll bar beside its columns.
    g.widenColsToTitles();
    g.setMinimumSize(g.fullSize().width() + g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g), 480);
}

void TfAtsuTenkaBackForm::MakeAd1() { layOut(conditions()); }

// Carries the figures across a change of layout: sheet to record, new grid, record to sheet. Going
// from five conditions to four drops the fifth; going from four to five leaves the new one blank.
void TfAtsuTenkaBackForm::RadioGroup1Click()
{
    // The conditions both layouts share keep what was typed for them.
    TAtsuback kept{};
    // The group already shows the new choice, so the old number comes from the rows: 26 give (26 -
    // 2) / 6 = 4, and 32 give 5.
    const int before = (Ad1->rowCount() - 2) / 6;
    GridSheet sheet(*Ad1);
    AK::SheetToRecord(sheet, std::min(before, conditions()), kept);
    // Kazu stores the number of conditions less 4. Both numbers compared are 4 or 5, so it is 0 or
    // 1 here.
    kept.Kazu = std::min(before, conditions()) - 4;
    MakeAd1();
    AK::RecordToSheet(kept, sheet);
}

void TfAtsuTenkaBackForm::keisan()
{
    GridSheet sheet(*Ad1);
    // A figure no specimen can have is left out and said at once; "保存" refuses the sheet until it is mended.
    if (const QString why = AK::Keisan(sheet, Ad1->col(), Ad1->row(), conditions()); !why.isEmpty())
        Dialogs::warning(why, QStringLiteral("入力値の確認"));
}

// Looks at the whole sheet, whereas keisan warns about what was just entered. The error carries
// one reason on each line.
void TfAtsuTenkaBackForm::RefuseImpossible()
{
    GridSheet sheet(*Ad1);
    if (const QStringList why = AK::Impossible(sheet, conditions()); !why.isEmpty())
        throw platform::CommandError(why.join(QLatin1Char('\n')) + QStringLiteral("\n入力を直すまで保存できません。"));
}

void TfAtsuTenkaBackForm::ToDB()
{
    // Clearing first keeps figures of the earlier test out of the record, such as a fifth
    // condition when the window now has four.
    shiken_.DBClear();
    TAtsuback &d = shiken_.AtsuData;
    d.DataName = ComboBox1->currentText();
    d.KoujyoName = Edit1->text();
    d.Syukkabi = Edit2->text();
    d.AsName = ComboBox3->currentText();
    d.GozaiName = ComboBox2->currentText();
    d.Shikenbi = Edit3->text();
    d.Houkokusya = ComboBox4->currentText();
    d.Gaiyou = ComboBox5->currentText();
    d.AsRyo = Edit4->text();
    d.Kazu = conditions() - 4;
    GridSheet sheet(*Ad1);
    AK::SheetToRecord(sheet, conditions(), d);
}

// The order of the last steps is fixed: the group takes the record's number of conditions, MakeAd1
// lays out and empties the grid for it, and only then can the figures be written in.
void TfAtsuTenkaBackForm::ToForm()
{
    const TAtsuback &d = shiken_.AtsuData;
    ComboBox1->setEditText(d.DataName);
    Edit1->setText(d.KoujyoName);
    Edit2->setText(d.Syukkabi);
    ComboBox3->setEditText(d.AsName);
    ComboBox2->setEditText(d.GozaiName);
    Edit3->setText(d.Shikenbi);
    ComboBox4->setEditText(d.Houkokusya);
    ComboBox5->setEditText(d.Gaiyou);
    Edit4->setText(d.AsRyo);
    RadioGroup1->setItemIndex(AtsuConditionCount(d) - 4);
    MakeAd1();
    GridSheet sheet(*Ad1);
    AK::RecordToSheet(d, sheet);
}

bool TfAtsuTenkaBackForm::GetXML(const QString &FiName)
{
    AtsuBackFile file;
    const AtsuBackFile::ReadResult result = file.read(FiName, shiken_.AtsuData);
    // Of the ways not to read, only a failure is reported. A file that is not there gives false in
    // silence, and the caller can tell the two apart with AtsuBackFile::Exists.
    if (result == AtsuBackFile::ReadResult::Failed)
        Dialogs::warning(file.errorString());
    return result == AtsuBackFile::ReadResult::Read;
}

void TfAtsuTenkaBackForm::PutXML(const QString &FiName)
{
    // An empty name writes nothing and raises nothing, so the caller has to refuse it; S1Click
    // does so before it gets here.
    if (FiName.isEmpty())
        return;
    AtsuBackFile file;
    if (!file.write(FiName, shiken_.AtsuData))
        throw platform::CommandError(file.errorString());
}

void TfAtsuTenkaBackForm::MakeXMLList(QStringList &List) { List = AtsuBackFile::Names(); }

void TfAtsuTenkaBackForm::N1Click()
{
    FormClear();
    MakeAd1();
    shiken_.DBClear();
    // Comes last, so that the emptied window is the state from which new changes count as unsaved.
    markEntriesSaved();
}

// Everything that can stop the save comes before ToDB: a refused name, an impossible figure and a
// declined overwrite all leave the record and the file as they were.
bool TfAtsuTenkaBackForm::saveAs(const QString &name)
{
    if (!IsValidDataFileName(name)) {
        QApplication::beep();
        Dialogs::warning(AtsuBackFile::RefusedNameMessage());
        return false;
    }
    RefuseImpossible();
    // Only the existence of the file counts, so the question also comes when an opened test is
    // saved again under its own name.
    if (AtsuBackFile::Exists(name) &&
        !Dialogs::yesNo(QStringLiteral("圧裂係数バックデータ「%1」は既にあります。上書きしますか？").arg(name)))
        return false;
    ToDB();
    PutXML(name);
    // Reached only after the write, as PutXML throws when it fails; the entries then still count
    // as unsaved and closing offers the save again.
    markEntriesSaved();
    return true;
}

bool TfAtsuTenkaBackForm::S1Click()
{
    // "保存" from the menu takes the focus from no box: the amount being typed is checked here.
    if (!platform::CheckNumberFields(this))
        return false;
    // Named as every stored name is: without the blanks at its ends; blanks alone are no name.
    const QString name = StoredNameOf(ComboBox1->currentText());
    if (name.isEmpty()) {
        QApplication::beep();
        Dialogs::warning(QStringLiteral("データ名を入力してください"));
        return false;
    }
    // ToDB takes the data name from the box, so the box is brought to the stored form first.
    // Otherwise "A " would be filed under "A" but keep the blank in its record.
    if (name != ComboBox1->currentText())
        ComboBox1->setEditText(name);
    return saveAs(name);
}

// The window ends with OK only when the file was written. After a refusal or a declined overwrite
// it stays open with its entries.
void TfAtsuTenkaBackForm::Button1Click()
{
    if (S1Click())
        setModalResult(platform::mrOk);
}

// Deletes the file and nothing else: the window and the record keep the test, which can be saved
// again.
void TfAtsuTenkaBackForm::D1Click()
{
    // The file of the name as it is stored (without the blanks at its ends), or a word that there is none.
    const QString name = StoredNameOf(ComboBox1->currentText());
    if (name.isEmpty())
        return;
    if (!AtsuBackFile::Exists(name)) {
        Dialogs::information(QStringLiteral("圧裂係数バックデータ「%1」は保存されていないため、削除しませんでした。").arg(name));
        return;
    }
    if (!Dialogs::yesNo(QStringLiteral("現在のデータを削除しますか？")))
        return;
    if (!platform::removeFile(AtsuBackFile::FileName(name))) {
        Dialogs::warning(QStringLiteral("圧裂係数バックデータ「%1」を削除できませんでした。").arg(name));
        return;
    }
    QApplication::beep();
    Dialogs::information(QStringLiteral("ファイルは削除されました。"));
}

// The names are fetched at each opening of the list, so files saved or deleted meanwhile are taken
// into account, and the text in the box is kept.
void TfAtsuTenkaBackForm::ComboBox1DropDown()
{
    QStringList names;
    MakeXMLList(names);
    ComboBox1->setItemsKeepingText(names);
}

void TfAtsuTenkaBackForm::ComboBox1Click()
{
    const QString name = ComboBox1->currentText();
    const bool read = GetXML(name);
    // A file that exists but cannot be read has been reported by GetXML, and the window stays as
    // it was. When the file is gone since the list was opened, ToForm shows the record as it
    // stands.
    if (read || !AtsuBackFile::Exists(name)) {
        ToForm();
        markEntriesSaved();
        // A file of another program may hold what the boxes refuse when typed: shown as it is, and said.
        NoteRefusedEntriesOfRecord(this, QStringLiteral("圧裂係数バックデータ「%1」").arg(name));
    }
}
