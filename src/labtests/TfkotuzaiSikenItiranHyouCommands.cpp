// The list window's commands that take test results over into the sheet, hand the sheet to the new-aggregate
// register, open the test windows and the dialogs of its file menu, and start its prints.
#include "labtests/TfkotuzaiSikenItiranHyou.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfCalender.h"
#include "labtests/AddShikenPickLists.h"
#include "labtests/HuruiSheets.h"
#include "labtests/ItiranPrint.h"
#include "labtests/ItiranTakeOver.h"
#include "labtests/MitudoKyusuiSheets.h"
#include "labtests/TAddShiken.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "print/preview/Tfprinterset.h"
#include "registers/TRyudokikaku.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TfSiryouitiran.h"

using itiran::DayOf;

namespace {

// The density-test window and its option window, which the density-test record needs, for one step.
class DensityWindows {
public:
    // Member order matters here: window is declared before options, so the test window is
    // constructed first and the option window second, both with the same owner widget.
    explicit DensityWindows(QWidget *owner)
        : window(std::make_unique<TfKotuzaiMitudoKyusui>(owner)),
          options(std::make_unique<TfMitudokyusuiKankyouSet>(owner))
    {
    }
    ~DensityWindows()
    {
        // The option window goes before the test window, the reverse of the order in which they
        // were made.
        options.reset();
        window.reset();
    }
    // Dereferences the global record without a null test, so a reference from here must not be
    // used after this object has left its scope.
    TMitudoKyusuiShiken &Record() { return *MitudoKyusuiShiken(); }

    std::unique_ptr<TfKotuzaiMitudoKyusui> window;
    std::unique_ptr<TfMitudokyusuiKankyouSet> options;
};

// A shared test object for one step: the living one, else one made for the step.
template <class T> class SharedOrOwn {
public:
    // The accessor is asked once at construction: if it returns an object, owned_ stays null and
    // the shared one is used and left alive. Otherwise a T is made here and freed with this
    // helper. The operators call the accessor again instead of using owned_, so this works only
    // for a T whose constructor makes itself the object that the accessor returns.
    explicit SharedOrOwn(T *(*shared)()) : owned_(shared() ? nullptr : std::make_unique<T>()), shared_(shared) {}
    T &operator*() const { return *shared_(); }
    T *operator->() const { return shared_(); }

private:
    // Null when a shared object was already alive, so the end of the step frees nothing that
    // belongs to someone else.
    std::unique_ptr<T> owned_;
    T *(*shared_)();
};

// A test picked in "データ一覧": its project name, day and sieve-test number.
struct PickedTest {
    // The three fields follow the columns of the list in order. No is read as a number and becomes
    // 0 when the column is empty or not numeric; of the commands here, the sieve take-over is the
    // one that uses it.
    QString Project;
    QString Day;
    int No = 0;
};

// The caller supplies the function that fills the list, so one dialog serves all kinds of test.
// Returns false on cancel and also on OK with no row selected; picked is then untouched, and
// callers return before loading a test.
bool PickTest(QWidget *owner, const std::function<void(QTreeWidget &)> &fill, PickedTest &picked)
{
    TfDataItiran dialog(owner);
    dialog.SetColumns({QStringLiteral("工事名"), QStringLiteral("日付"), QStringLiteral("No")}, {250, 200, 50});
    dialog.ListView1->clear();
    fill(*dialog.ListView1);
    if (dialog.showModal() != platform::mrOk)
        return false;
    const QTreeWidgetItem *item = dialog.Selected();
    if (!item)
        return false;
    // The texts are copied out of the row here because the dialog and its items are gone once the
    // function returns.
    picked = {item->text(0), item->text(1), item->text(2).toInt()};
    return true;
}

// The project of a test taken over becomes the sheet's: the calendar take-over, the material list and the printed
// project name follow it. A test filed under no registered project leaves the sheet's project as it is.
void ShowProject(QLineEdit *codeBox, QLineEdit *nameBox, const QString &code, const QString &name)
{
    // The code is what decides: with an empty one, neither box changes, so code and name on the
    // sheet stay a matching pair.
    if (code.isEmpty())
        return;
    codeBox->setText(code);
    nameBox->setText(name);
}

// The sieve position of a gradation row label; μ labels are read in millimetres, the pan and texts without
// digits give 18; -1 for a number that is no sieve.
int PositionOfLabel(const QString &label)
{
    // For example "600μ" is cut to 600, divided by 1000 and written as "0.600" before the lookup,
    // and "75μ" becomes "0.075". If the part before μ is no number, the trimmed label goes to the
    // lookup unchanged.
    QString s = label.trimmed();
    if (s.endsWith(QStringLiteral("μ"))) {
        bool ok = false;
        const double um = s.chopped(1).toDouble(&ok);
        if (ok)
            s = platform::FormatFloat(QStringLiteral("0.000"), um / 1000.0);
    }
    return GetFuruimeIndex0(s);
}

} // namespace

// --- taking over -------------------------------------------------------------------------------------------------

void TfkotuzaiSikenItiranHyou::Button1Click()
{
    // Takes one stored sieve analysis over in a fixed order: pick, set the key, load the test,
    // load its bands, copy into the record, rebuild the rows, fill them. The material name goes
    // into the record first because the list is made by that same record.
    TItiranData &d = itiran_->ItiData;
    d.fZairyoName = ComboBox1->currentText();
    PickedTest t;
    if (!PickTest(this, [this](QTreeWidget &lv) { itiran_->MakeListHurui(lv); }, t))
        return;
    Edit6->setText(t.Day);
    // When a sieve analysis is already alive, the key and GetData below work on that shared
    // object, so its contents are replaced by the picked test.
    SharedOrOwn<THurui> h(&Hurui);
    // Project, material, day, project code and test number together form the key, and they must be
    // complete before GetData is called.
    h->HuData.Koujimei = t.Project;
    h->HuData.fZairyoName = ComboBox1->currentText();
    h->HuData.fShikenbi = DayOf(t.Day);
    h->HuData.CODE = itiran_->GetCodeToKouji(t.Project);
    h->HuData.DNo = t.No;
    ShowProject(Edit8, Edit9, h->HuData.CODE.str(), t.Project);
    h->GetData();
    // The band name comes from the test just loaded, so this has to follow GetData; FromHurui
    // below then reads the resulting FKikaku.
    h->GetRyudoName(h->HuData.RKikaku.str());
    MakeAd2();
    itiran::FromHurui(d, h->FKikaku, h->HuData.RyudoHeikinti.str());
    CheckBox6->setChecked(false);
    // FromHurui has to come before this, since the rows are laid out from the bands in the record,
    // and ToHuruiDataForm in turn needs the finished rows.
    CopyRyudoToForm();
    ToHuruiDataForm();
    d.FHiduke = h->HuData.fShikenbi;
}

// Takes one stored density test over into the property grid and leaves the gradation grid alone.
// The windows are made before the list is filled and live to the end of the method, since the
// record is used right up to ToMitudoDataForm.
void TfkotuzaiSikenItiranHyou::Button2Click()
{
    DensityWindows windows(this);
    itiran_->ItiData.fZairyoName = ComboBox1->currentText();
    PickedTest t;
    if (!PickTest(this, [this](QTreeWidget &lv) { itiran_->MakeListMitudo(lv); }, t))
        return;
    Edit7->setText(t.Day);
    TMitudoKyusuiShiken &m = windows.Record();
    m.MKData.Koujimei = t.Project;
    m.MKData.fZairyoName = ComboBox1->currentText();
    m.MKData.fShikenbi = DayOf(t.Day);
    m.MKData.CODE = itiran_->GetCodeToKouji(t.Project);
    // The code found for the picked project is shown together with its name; when none is found,
    // the sheet keeps its own project although the test is still loaded.
    ShowProject(Edit8, Edit9, m.MKData.CODE.str(), t.Project);
    m.GetData();
    ToMitudoDataForm();
    CheckBox6->setChecked(false);
}

// Takes over one combined test, which supplies both the gradation rows and rows 1 to 4 of the
// property grid. A new combined record is made on each run so that nothing from the previous one
// carries over; deleting a null pointer on the first run is harmless.
void TfkotuzaiSikenItiranHyou::Button6Click()
{
    delete gousei_;
    gousei_ = new TMitsudoOVData(this);
    TItiranData &d = itiran_->ItiData;
    d.fZairyoName = ComboBox1->currentText();
    PickedTest t;
    if (!PickTest(this, [this](QTreeWidget &lv) { itiran_->MakeListGousei(lv); }, t))
        return;
    // One combined test stands for both the sieve analysis and the density test, so its day goes
    // into both date boxes, and further down its date into both FHiduke and MHiduke.
    Edit6->setText(t.Day);
    Edit7->setText(t.Day);
    TMOVData &g = gousei_->MOVD;
    g.Koujimei = t.Project;
    g.fZairyoName = ComboBox1->currentText();
    g.Shikenbi = DayOf(t.Day);
    g.CODE = itiran_->GetCodeToKouji(t.Project);
    ShowProject(Edit8, Edit9, g.CODE.str(), t.Project);
    gousei_->GetData();
    CheckBox6->setChecked(true);
    // The sieve object serves here just to turn the band name into its list of bands; no sieve
    // analysis is loaded. The bands are then copied to the combined record, because h may be freed
    // at the end of the method.
    SharedOrOwn<THurui> h(&Hurui);
    h->GetRyudoName(g.RyudoKikakuName.str());
    MakeAd2();
    gousei_->FKikaku = h->FKikaku;
    // Must run before CopyRyudoToForm and the two fill methods, which read the bands and values
    // from the record.
    itiran::FromGousei(d, h->FKikaku, g);
    CopyRyudoToForm();
    ToHuruiGouseiDataForm();
    ToMitudoGouseiDataForm();
    d.FHiduke = d.MHiduke = g.Shikenbi;
    d.GousekCheck = QStringLiteral("True");
}

// Fills the gradation grid by row, not by label: list entry r - 1 belongs to grid row r, row 0
// being the header. This holds only if the rows were laid out from the same bands beforehand. Rows
// past the end of the band list get an empty text.
void TfkotuzaiSikenItiranHyou::ToHuruiGouseiDataForm()
{
    TItiranData &d = itiran_->ItiData;
    const QStringList bands = itiran::ToKikakuRows(d);
    for (int r = 1; r < Ad2->rowCount(); ++r)
        Ad2->setCells(2, r, bands.value(r - 1));
    // The band column is already written at this point, so without a combined record the bands are
    // still refreshed and the value column is left as it was.
    if (!gousei_)
        return;
    // Stops at the shorter of the two, so surplus values are dropped and surplus rows keep their
    // text.
    const QStringList shown = itiran::ToGouseiFurui(d, gousei_->MOVD);
    for (int i = 0; i < shown.size() && i + 1 < Ad2->rowCount(); ++i)
        Ad2->setCells(1, i + 1, shown[i]);
}

// The values pass through the record first and are then shown from it, so grid and record agree.
// Row r reads index r - 1, so rows 1 to 4 show Seijo[0] to Seijo[3].
void TfkotuzaiSikenItiranHyou::ToMitudoGouseiDataForm()
{
    if (!gousei_)
        return;
    TItiranData &d = itiran_->ItiData;
    itiran::ToMitudoGousei(d, gousei_->MOVD);
    for (int r = 1; r <= 4; ++r) {
        Ad1->setCells(1, r, d.Seijo[r - 1].str());
        // The grid can have fewer than three columns; the specification is written only when there
        // is a column for it.
        if (Ad1->colCount() > 2)
            Ad1->setCells(2, r, d.SeijoKikaku[r - 1].str());
    }
}

// The project list is fetched once, and the lambda hands the picker a copy of it. An empty list
// ends in a message instead of an empty picker, and a cancelled pick leaves code and name as they
// are.
void TfkotuzaiSikenItiranHyou::Button7Click()
{
    const QList<TKoujiRow> projects = KoujiWithTests();
    if (projects.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("フルイ分け試験・密度吸水試験を登録した工事がありません。"));
        return;
    }
    QString code, name;
    if (!PickKouji(this, code, name, [projects] { return projects; }))
        return;
    Edit8->setText(code);
    Edit9->setText(name);
}

// Looks up two tests for one day, sieve analysis first, then density test. The two searches are
// independent: a missing sieve analysis gives a message and the density test is still tried.
void TfkotuzaiSikenItiranHyou::Button5Click()
{
    if (Edit8->text().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    // Cancelling, or confirming without a day, ends the command before the form or a record is
    // touched.
    if (fCalender()->showModal() != platform::mrOk || fCalender()->selectedText().isEmpty())
        return;
    const QString dayText = fCalender()->selectedText();
    const platform::TDateTime D = DayOf(dayText);

    {
        // The sieve analysis of that day (test number 1).
        SharedOrOwn<THurui> hurui(&Hurui);
        // This block has its own scope, so a sieve object made just for this step is freed before
        // the density windows are created.
        THurui &h = *hurui;
        Edit6->setText(dayText);
        h.HuData.Koujimei = Edit9->text();
        h.HuData.CODE = Edit8->text();
        h.HuData.fZairyoName = ComboBox1->currentText();
        h.HuData.fShikenbi = D;
        h.HuData.DNo = 1;
        TItiranData &d = itiran_->ItiData;
        // Existence is checked first and GetData is called only for a test that is there; the key
        // above must therefore be complete by now.
        const bool found = h.CheckData();
        if (found) {
            h.GetData();
        } else {
            // With no test on that day, the list record and the sieve record are both cleared. The
            // steps after this branch run in either case, so the gradation grid is rebuilt from
            // the cleared records and does not go on showing the previous test.
            itiran_->DBClear();
            itiran_->OneClear();
            h.DBClear();
            h.OneClear();
            platform::Dialogs::information(
                QStringLiteral("フルイ分け試験のデータがありません。再度選択してください。"));
        }
        h.GetRyudoName(h.HuData.RKikaku.str());
        MakeAd2();
        itiran::FromHurui(d, h.FKikaku, h.HuData.RyudoHeikinti.str());
        CopyRyudoToForm();
        ToHuruiDataForm();
        // The sieve date is taken over only together with data.
        if (found)
            d.FHiduke = h.HuData.fShikenbi;
        else
            CheckBox6->setChecked(false);
    }

    // The density test of that day.
    DensityWindows windows(this);
    // A reference into the record that depends on the two windows, so they must stay in scope
    // until the last use of m.
    TMitudoKyusuiShiken &m = windows.Record();
    Edit7->setText(dayText);
    m.MKData.Koujimei = Edit9->text();
    m.MKData.CODE = Edit8->text();
    m.MKData.fZairyoName = ComboBox1->currentText();
    m.MKData.fShikenbi = D;
    if (m.CheckData()) {
        m.GetData();
        ToMitudoDataForm();
    } else {
        // The cleared record is sent to the form as well, so that rows 1 to 4 do not keep the
        // figures of another day.
        m.Clear();
        m.OneClear();
        platform::Dialogs::information(QStringLiteral("密度吸水試験のデータがありません。再度選択してください。"));
        ToMitudoDataForm();
        CheckBox6->setChecked(false);
    }
}

// Ignores every click except a Ctrl-click in column 1 of row 5 or 6. Row 5 lists the soundness
// tests and row 6 the abrasion tests; the pick and the take-over are shared.
void TfkotuzaiSikenItiranHyou::Ad1Click(int Col, int Row, Qt::KeyboardModifiers Modifiers)
{
    if (!(Modifiers & Qt::ControlModifier) || Col != 1 || (Row != 5 && Row != 6))
        return;
    TItiranData &d = itiran_->ItiData;
    d.fZairyoName = ComboBox1->currentText();
    const bool soundness = Row == 5;
    PickedTest t;
    const bool picked = PickTest(
        this,
        [this, soundness](QTreeWidget &lv) {
            if (soundness)
                itiran_->MakeListAnteido(lv);
            else
                itiran_->MakeListSuriheri(lv);
        },
        t);
    if (!picked)
        return;
    // The steps common to both kinds of test: clear, set the key, load, read the result. The
    // result comes as a function because it may be read only after GetData; a plain argument would
    // be evaluated before the test is loaded.
    auto take = [&](TAddShiken &test, auto valueOf) {
        test.DataClear();
        TAddShikenHead &key = test.Head();
        key.Koujimei = t.Project;
        key.Siryoumei = ComboBox1->currentText();
        key.Sikenbi = DayOf(t.Day);
        key.KoujiID = itiran_->GetCodeToKouji(t.Project);
        test.GetData();
        const QString value = valueOf();
        // The property array counts from 0 and the grid rows from 1: soundness in row 5 goes to
        // Seijo[4], abrasion in row 6 to Seijo[5]. Record and grid are written together so that
        // they agree.
        d.Seijo[Row - 1] = value;
        Ad1->setCells(1, Row, value);
    };
    if (soundness) {
        SharedOrOwn<TAnteiseiShiken> test(&AnteiseiShiken);
        take(*test, [&] { return test->Anteisei.SonsituGoukei.str(); });
    } else {
        SharedOrOwn<TSuriheriShiken> test(&SuriheriShiken);
        take(*test, [&] { return test->Suriheri.SuriheriGenryou.str(); });
    }
    // Run after the cell has been written, so the new value is centred like the others.
    CellColor();
}

// Works in three passes: collect the grid by sieve position, write the bands and the row-ordered
// values to the record, then rebuild the rows and write the texts back.
void TfkotuzaiSikenItiranHyou::Ad2EditingDone()
{
    // Each row's value and band go with the row's sieve, so that a band emptied or filled moves no value to
    // another sieve when the rows are rebuilt.
    TItiranData &d = itiran_->ItiData;
    // Indexed by sieve position, with 0 to 17 for the sieves and 18 for the pan, not by grid row.
    // Positions without a row stay empty.
    QString values[19], bands[19];
    for (int r = 1; r < Ad2->rowCount(); ++r) {
        const int p = PositionOfLabel(Ad2->cells(0, r));
        // A label that names no known sieve gives -1; skipping it keeps the index inside the 19
        // entries.
        if (p < 0 || p > 18)
            continue;
        values[p] = Ad2->cells(1, r);
        bands[p] = Ad2->cells(2, r);
    }
    // Bands stay indexed by sieve position. The values are all emptied first, because the next
    // loop fills only as many as there are rows, and old ones would otherwise remain behind them.
    for (int p = 0; p < 19; ++p) {
        d.SKikaku[p] = bands[p];
        d.SHeikin[p] = QString();
    }
    // SHeikin is ordered by row, unlike SKikaku. With bands at positions 3 and 5 only, the rows
    // are 3, 5 and 18, so SHeikin[0] takes values[3], SHeikin[1] values[5] and SHeikin[2] the pan.
    // The value of a sieve whose band was emptied has no row and is dropped.
    const QList<int> rows = itiran::RowPositions(d);
    for (int r = 1; r <= rows.size(); ++r)
        d.SHeikin[r - 1] = values[rows[r - 1]];
    CopyRyudoToForm();
    // The rows were rebuilt just before, so values and bands are written again, using the same row
    // list as the record.
    for (int r = 1; r <= rows.size() && r < Ad2->rowCount(); ++r) {
        Ad2->setCells(1, r, values[rows[r - 1]]);
        Ad2->setCells(2, r, bands[rows[r - 1]]);
    }
}

// --- hand-over to the new-aggregate register ---------------------------------------------------------------------

void TfkotuzaiSikenItiranHyou::BitBtn4Click()
{
    // The register window is made once and used again on later calls, so the fields below are
    // overwritten on each hand-over.
    if (!sinkotuWindow_) {
        sinkotuWindow_ = new TFormSinkotu(this);
        addOwnedWindow(sinkotuWindow_);
    }
    TFormSinkotu &f = *sinkotuWindow_;
    f.show();
    f.ComboBox1->setEditText(ComboBox1->currentText());
    f.ComboBox2->setEditText(ComboBox2->currentText());
    f.Edit1->setText(Edit1->text());
    f.Edit2->setText(Edit2->text());
    f.Edit3->setText(Edit3->text());

    // The 粒度規格 of the sieve analysis taken over; "[0]標準" when it names none.
    QString name;
    QStringList bands;
    {
        SharedOrOwn<THurui> h(&Hurui);
        // A living sieve analysis keeps its test number, so the test taken over last is read
        // again; a new object without a number falls back to test 1.
        const int number = h->HuData.DNo > 0 ? h->HuData.DNo : 1;
        h->HuData.Koujimei = Edit9->text();
        h->HuData.fZairyoName = ComboBox1->currentText();
        h->HuData.fShikenbi = DayOf(Edit6->text());
        h->HuData.CODE = itiran_->GetCodeToKouji(Edit9->text());
        h->HuData.DNo = number;
        h->GetData();
        if (h->HuData.RKikaku.str().isEmpty())
            h->HuData.RKikaku = QStringLiteral("[0]標準");
        // Name and bands are copied into locals declared outside the block, because h may be freed
        // at its end.
        name = h->HuData.RKikaku.str();
        h->GetRyudoName(name);
        bands = h->FKikaku;
    }
    TRyudokikaku &spec = HaigoRyudoKikaku();
    // The question appears only when the register does not know this name. Answering no skips the
    // registration, but the name is still handed to the window.
    if (!spec.GetDataFlg(name)
        && platform::Dialogs::question(name + QStringLiteral(" 粒度規格のデータを保存しますか？")) == platform::mrYes) {
        spec.RK.RyudoKikakuName = name;
        // Copies 19 entries whatever the length of the list; missing ones become empty texts.
        for (int i = 0; i < 19; ++i)
            spec.RK.kikakuti[i] = platform::Trim(bands.value(i));
        spec.PutData(name, 1);
    }

    f.ComboBox3->setEditText(name);
    f.MakeAd();
    f.DispYoubi();
    // Rows are matched by their label, since the two grids need not have the same rows. Cells
    // holding "_" or "-" are skipped, and a sieve that the register grid does not have is left
    // out.
    for (int r = 1; r < Ad2->rowCount(); ++r) {
        const QString value = Ad2->cells(1, r);
        if (value == QStringLiteral("_") || value == QStringLiteral("-"))
            continue;
        for (int rr = 1; rr < f.Ad1->rowCount(); ++rr)
            if (f.Ad1->cells(0, rr) == Ad2->cells(0, r))
                f.Ad1->setCells(1, rr, value);
    }
    // The register lists the apparent density first, the surface-dry density second.
    f.Ad2->setCells(1, 1, Ad1->cells(1, 2));
    // Rows 1 and 2 change places on the way over; rows 3 to 6 go across one to one.
    f.Ad2->setCells(1, 2, Ad1->cells(1, 1));
    for (int r = 3; r <= 6; ++r)
        f.Ad2->setCells(1, r, Ad1->cells(1, r));
    f.Ad2->setCells(1, 7, Edit4->text().isEmpty() ? QStringLiteral("0.00") : Edit4->text());
    f.Ad3->setCells(1, 1, Edit5->text());
    f.RadioGroup1->setItemIndex(RadioGroup1->itemIndex());
    f.Button1->hide();
}

// --- the test windows --------------------------------------------------------------------------------------------

void TfkotuzaiSikenItiranHyou::F2Click()
{
    // Kept like the register window: made at the first call, then shown again with the sheet's
    // present project, material and date.
    if (!huruiWindow_) {
        huruiWindow_ = new TfNewHuruiwakesiken(this);
        addOwnedWindow(huruiWindow_);
    }
    TfNewHuruiwakesiken &f = *huruiWindow_;
    f.show();
    f.Edit2->setText(Edit8->text());
    f.ComboBox1->setEditText(Edit9->text());
    f.ComboBox2->setEditText(ComboBox1->currentText());
    f.ComboBox3->setEditText(ComboBox2->currentText());
    // Called last, when project code, project name, material and date are all in their boxes.
    f.ComboBox2Click();
}

// Both windows are local and are freed when this method returns, so the call below has to last
// until the user has finished with the window.
void TfkotuzaiSikenItiranHyou::M1Click()
{
    DensityWindows windows(this);
    ShowKotuzaiMitudoKyusui(*windows.window, Edit8->text(), Edit9->text(), ComboBox1->currentText(),
                            ComboBox2->currentText());
}

// --- material, date -----------------------------------------------------------------------------------------------

void TfkotuzaiSikenItiranHyou::Button4Click()
{
    TfSiryouitiran picker(this);
    QList<TSiryouListRow> rows;
    // The picker offers only register entries whose kind is "新骨材".
    for (const TSiryouListRow &row : TourokuSiryou().MakeList())
        if (row.Kubunmei == QStringLiteral("新骨材"))
            rows << row;
    picker.SetRows(rows);
    TSiryouListRow chosen;
    if (picker.showModal() != platform::mrOk || !picker.SelectedRow(chosen))
        return;
    TTourokuSiryou &reg = TourokuSiryou();
    // The register record is emptied before the key is set, so that nothing from the entry read
    // before is left when GetData runs.
    reg.DBClear();
    ComboBox1->setEditText(chosen.Siryoumei);
    Edit1->setText(chosen.Printmei);
    Edit2->clear();
    Edit3->clear();
    reg.Siryoumei = chosen.Siryoumei;
    reg.GetData();
    Edit2->setText(reg.Santi);
    Edit3->setText(reg.Nounyusya);
    // Only "1", with surrounding blanks ignored, selects the second choice; any other text,
    // including an empty one, selects the first.
    RadioGroup1->setItemIndex(reg.Kubun.trimmed() == QStringLiteral("1") ? 1 : 0);
}

// Chains register, form and record: the entry's data goes to the form, ToDB carries the form into
// the record as the key, GetData reads the sheet stored under it, and ToForm shows that. Changing
// this order would look up the sheet with the former entries.
void TfkotuzaiSikenItiranHyou::ComboBox1Click()
{
    TTourokuSiryou &reg = TourokuSiryou();
    reg.Siryoumei = ComboBox1->currentText();
    if (itiran_->GouzaiFlg()) {
        itiran_->GetGouzaiData();
        // Origin and supplier are emptied on this branch because ToFormSiryouData copies them to
        // the form, where the values of another material would otherwise appear.
        reg.Santi.clear();
        reg.Nounyusya.clear();
    } else {
        reg.GetData();
    }
    ToFormSiryouData();
    ToDB();
    itiran_->GetData();
    MakeAd2();
    ToForm();
    CopyRyudoToForm();
    // Comes after the last change to the form, so that entries filled in by the program do not
    // count as unsaved work.
    markEntriesSaved();
}

// A kind other than "0" or "1" leaves the radio group at its present choice.
void TfkotuzaiSikenItiranHyou::ToFormSiryouData()
{
    const TTourokuSiryou &reg = TourokuSiryou();
    Edit1->setText(reg.Printmei);
    Edit2->setText(reg.Santi);
    Edit3->setText(reg.Nounyusya);
    if (reg.Kubun == QStringLiteral("0"))
        RadioGroup1->setItemIndex(0);
    else if (reg.Kubun == QStringLiteral("1"))
        RadioGroup1->setItemIndex(1);
}

// The date box changes only when the calendar is confirmed with a day selected.
void TfkotuzaiSikenItiranHyou::Button3Click()
{
    if (fCalender()->showModal() == platform::mrOk && !fCalender()->selectedText().isEmpty())
        ComboBox2->setEditText(fCalender()->selectedText());
}

// --- stored sheets ------------------------------------------------------------------------------------------------

void TfkotuzaiSikenItiranHyou::OpenClick()
{
    TfDatayomikomi dialog(this);
    dialog.SetColumns({QStringLiteral("材料名"), QStringLiteral("作成日"), QString(), QString(), QString(), QString()},
                      {300, 300, 80, 80, 80, 80});
    itiran_->MakeList(*dialog.ListView1);
    if (dialog.showModal() != platform::mrOk)
        return;
    const QTreeWidgetItem *item = dialog.Selected();
    // The question about replacing entries comes after a sheet has been picked and before the
    // record is touched, so refusing leaves both form and record as they were.
    if (!item || !mayReplaceEntries())
        return;
    TItiranData &d = itiran_->ItiData;
    // Material and date are the key of a stored sheet; the other columns of the list are not
    // needed to load it.
    d.fZairyoName = item->text(0);
    d.fShikenbi = DayOf(item->text(1));
    itiran_->GetData();
    MakeAd2();
    ToForm();
    CopyRyudoToForm();
    markEntriesSaved();
}

void TfkotuzaiSikenItiranHyou::DeleteShownClick()
{
    // Brings the record up to the form first, so that the material and date being deleted are the
    // ones on screen.
    ToDB();
    const TItiranData &d = itiran_->ItiData;
    // Both halves of the key are required; a date of 0 means that none is set.
    if (d.fZairyoName.str().isEmpty() || d.fShikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("データを選択してください。"));
        return;
    }
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) != platform::mrYes)
        return;
    itiran_->DeleteData();
    if (ReadSettingString(QStringLiteral("DataDeleteFormClear")) == QStringLiteral("False")) {
        itiran_->DBClear();
        FormClear();
        MakeAd1();
        MakeAd2();
        CopyRyudoToForm();
    }
    markEntriesSaved();
}

// The selection form comes from an accessor, so its grid is cleared before the list is filled. Two
// confirmations precede the deletion: OK in the form, then the question.
void TfkotuzaiSikenItiranHyou::SelectDeleteClick()
{
    TfSentakuDeleteForm *form = fSentakuDeleteForm();
    form->GridClear();
    itiran_->MakeDeleteList(*form->Ad1);
    form->MakeAdItiran();
    form->GridRowCut();
    if (form->showModal() != platform::mrOk)
        return;
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) != platform::mrYes)
        return;
    TItiranData &d = itiran_->ItiData;
    // The key is set anew for each checked row, material from column 1 and date from column 2, and
    // the record is cleared after each deletion so that nothing passes on to the next.
    for (const int r : form->CheckedRows()) {
        d.fZairyoName = form->Ad1->cells(1, r);
        d.fShikenbi = DayOf(form->Ad1->cells(2, r));
        itiran_->DeleteData();
        itiran_->DBClear();
    }
}

// --- prints -------------------------------------------------------------------------------------------------------

print::Tfprinterset &TfkotuzaiSikenItiranHyou::PrinterSet()
{
    // The list sheet (shifted on the document, placed by ItiranLandscapeOrigin on the control) and, printed
    // together with it, the sieve report (shifted) and the density sheets (TestSheetOrigin).
    return KeptPrinterSet(printerSet_, {{kItiranCombinedExtent, TestSheetPlacement::Shifted},
                                        {kItiranCombinedExtent, TestSheetPlacement::ItiranLandscape},
                                        {kHuruiReportExtent, TestSheetPlacement::Shifted},
                                        {kMitudoKyusuiExtent, TestSheetPlacement::TestSheet}});
}

// A number field that fails the check stops the command before the print settings open.
void TfkotuzaiSikenItiranHyou::PrintClick(bool All)
{
    if (!platform::CheckNumberFields(this))
        return;
    itiran_->ItiData.fZairyoName = ComboBox1->currentText();
    // The settings supply the mode for each run. All is captured by value, so the button that
    // opened the settings decides between the single sheet and the whole set for as long as they
    // stay open.
    RunTestSheetPrintSettings(PrinterSet(), [this, All](int mode) {
        if (All)
            MakePreviewPLAll(mode);
        else
            MakePreviewPL(mode);
    });
}
