#include "labtests/TfkotuzaiSikenItiranHyou.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "core/windows/TfCalender.h"
#include "labtests/ItiranTakeOver.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TestLookups.h"
#include "labtests/TestWindowCommands.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {

const QStringList kSieves = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                             "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};
const QStringList kFreshLabels = {"106", "75",  "63",  "53",  "37.5", "31.5", "26.5", "19",   "13.2", "9.5",
                                  "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ", "受皿"};
const QStringList kProperties = {"表乾密度", "見掛密度", "絶乾密度", "吸水率", "安定性損失量", "ロス減量"};

QString textOfDay(platform::TDateTime t) { return t == 0 ? QString() : TestDayText(t); }
platform::TDateTime dayOf(const QString &text) { return std::trunc(StrToDateTimeOrZero(TestDateTextOf(text))); }

void centreAll(platform::Grid *g)
{
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            if (auto *item = g->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
}

} // namespace

TfkotuzaiSikenItiranHyou::TfkotuzaiSikenItiranHyou(QWidget *parent)
    : platform::Form(parent), itiran_(new TKotuzaiItiran(this))
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fkotuzaiSikenItiranHyou"));
    setWindowTitle(QStringLiteral("アスファルト混合物の骨材試験一覧表"));

    Edit8 = NewControl<QLineEdit>(this, QStringLiteral("Edit8"));
    Edit9 = NewControl<QLineEdit>(this, QStringLiteral("Edit9"));
    Edit8->setEnabled(false);
    Edit9->setEnabled(false);
    ComboBox1 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox2 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox5 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox5"));
    ComboBox1->setEditable(true);
    ComboBox1->lineEdit()->setReadOnly(true); // the material is picked from the list, never typed
    ComboBox2->setEditable(true);
    ComboBox5->setEditable(true);
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    Edit4 = NewControl<QLineEdit>(this, QStringLiteral("Edit4"));
    Edit5 = NewControl<QLineEdit>(this, QStringLiteral("Edit5"));
    Edit6 = NewControl<QLineEdit>(this, QStringLiteral("Edit6"));
    Edit7 = NewControl<QLineEdit>(this, QStringLiteral("Edit7"));
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("種類"),
                                  {QStringLiteral("粗骨材"), QStringLiteral("細骨材")}, 2, this);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("規格"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("粒度規格印刷"));
    CheckBox6 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox6"), QStringLiteral("G"));
    CheckBox6->setEnabled(false);
    Memo1 = NewControl<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad2 = NewControl<platform::Grid>(this, QStringLiteral("Ad2"));
    Ad1->setRowCount(7);
    Ad1->setColCount(3);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad2->setColCount(3);
    Ad2->setRowCount(20);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(1);
    Image1 = NewControl<QLabel>(this, QStringLiteral("Image1"));
    Image1->setFixedSize(391, 345);
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("閉じる"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("登録"));
    Button5 = NewControl<QPushButton>(this, QStringLiteral("Button5"), QStringLiteral("選択"));

    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    QAction *newAction = file->addAction(QStringLiteral("新規作成(&N)"));
    QAction *saveAction = file->addAction(QStringLiteral("保存(&S)"));
    file->addSeparator();
    QAction *closeAction = file->addAction(QStringLiteral("閉じる(&C)"));

    auto *grid = new QGridLayout;
    int row = 0;
    auto add = [&](const QString &label, QWidget *w) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(w, row++, 1);
    };
    add(QStringLiteral("工事名"), Edit8);
    grid->addWidget(Edit9, row++, 1);
    add(QStringLiteral("材料名(データ名)"), ComboBox1);
    add(QStringLiteral("作成日"), ComboBox2);
    add(QStringLiteral("材料名(印刷名)"), Edit1);
    add(QStringLiteral("産地"), Edit2);
    add(QStringLiteral("納入会社"), Edit3);
    add(QStringLiteral("試験者"), ComboBox5);
    grid->addWidget(RadioGroup1, row++, 1);
    grid->addWidget(Button5, row++, 1);
    add(QStringLiteral("フルイ分け試験"), Edit6);
    add(QStringLiteral("密度吸水試験"), Edit7);
    grid->addWidget(CheckBox6, row++, 1);
    add(QStringLiteral("骨材の形状試験"), Edit4);
    add(QStringLiteral("粘土塊量試験"), Edit5);
    add(QStringLiteral("【記　事】"), Memo1);
    grid->addWidget(CheckBox1, row, 0);
    grid->addWidget(Ad1, row++, 1);
    grid->addWidget(CheckBox2, row, 0);
    grid->addWidget(Ad2, row++, 1);
    grid->addWidget(Image1, 0, 2, row, 1);
    grid->addWidget(BitBtn1, row, 0);
    grid->addWidget(BitBtn2, row, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setMenuBar(bar);
    outer->addLayout(grid);

    using platform::OnCommand;
    OnCommand(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this, [this] {
        const QString kept = ComboBox2->currentText();
        ToDB();
        QStringList days;
        itiran_->GetSakuseibi(days);
        ComboBox2->setItemsKeepingText(days);
        if (ComboBox2->currentText().isEmpty())
            ComboBox2->setEditText(kept);
    });
    OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        ToDB();
        itiran_->GetData();
        MakeAd2();
        ToForm();
        CopyRyudoToForm();
    });
    OnCommand(ComboBox5, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        itiran_->GetSimei(names);
        ComboBox5->setItemsKeepingText(names);
    });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { SaveSheet(); });
    OnCommand(saveAction, &QAction::triggered, this, [this] { SaveSheet(); });
    OnCommand(newAction, &QAction::triggered, this, [this] { NewSheet(); });
    OnCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(closeAction, &QAction::triggered, this, [this] { close(); });

    FormClear();
    MakeAd1();
    MakeAd2();
}

QString TfkotuzaiSikenItiranHyou::FuruimeS(int N, const QString &Default)
{
    return N >= 0 && N < kSieves.size() ? kSieves[N] : Default;
}

int TfkotuzaiSikenItiranHyou::FuruimeStrToInt(const QString &S)
{
    if (S == QStringLiteral("受皿"))
        return 18;
    return std::max<int>(0, kSieves.indexOf(S));
}

void TfkotuzaiSikenItiranHyou::FormClear()
{
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(TestDayText(platform::today()));
    Edit6->clear();
    Edit7->clear();
    ComboBox5->setEditText(ReadSettingString(QStringLiteral("HinkanDefSikensya")));
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    Memo1->clear();
    CheckBox6->setChecked(false);
}

void TfkotuzaiSikenItiranHyou::MakeAd1()
{
    Ad1->clearNormalCells();
    const bool specs = ReadSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw")) != QStringLiteral("False");
    Ad1->setColCount(specs ? 3 : 2);
    CheckBox1->setChecked(specs);
    Ad1->setCells(1, 0, QStringLiteral("性状"));
    Ad1->setCells(2, 0, QStringLiteral("規格値"));
    for (int r = 1; r <= 6; ++r)
        Ad1->setCells(0, r, kProperties[r - 1]);
    centreAll(Ad1);
}

void TfkotuzaiSikenItiranHyou::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    Ad1->setColCount(on ? 3 : 2);
    Ad1->setColWidths(0, 60);
    Ad1->setColWidths(1, 70);
    if (on)
        Ad1->setColWidths(2, 70);
    Ad1->setCells(1, 0, QStringLiteral("性状"));
    if (on)
        Ad1->setCells(2, 0, QStringLiteral("規格値"));
    WriteSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw"), on ? QStringLiteral("True")
                                                                            : QStringLiteral("False"));
}

void TfkotuzaiSikenItiranHyou::MakeAd2()
{
    Ad2->clearNormalCells();
    Ad2->setRowCount(20);
    Ad2->setCells(1, 0, QStringLiteral("百分率"));
    Ad2->setCells(2, 0, QStringLiteral("規格"));
    for (int r = 1; r <= kFreshLabels.size(); ++r)
        Ad2->setCells(0, r, kFreshLabels[r - 1]);
    Ad2->setColWidths(0, 40);
    Ad2->setColWidths(1, 65);
    Ad2->setColWidths(2, 65);
    centreAll(Ad2);
}

void TfkotuzaiSikenItiranHyou::CopyRyudoToForm()
{
    const TItiranData &d = itiran_->ItiData;
    QStringList labels;
    for (int p = 0; p < 18; ++p)
        if (!QString(d.SKikaku[p]).isEmpty())
            labels << FuruimeS(p);
    Ad2->setUpdatesEnabled(false);
    Ad2->setRowCount(labels.size() + 2);
    for (int r = 1; r <= labels.size(); ++r)
        Ad2->setCells(0, r, labels[r - 1]);
    Ad2->setCells(0, labels.size() + 1, QStringLiteral("受皿"));
    centreAll(Ad2);
    Ad2->setUpdatesEnabled(true);
}

void TfkotuzaiSikenItiranHyou::ToDB()
{
    TItiranData &d = itiran_->ItiData;
    d.fZairyoName = ComboBox1->currentText();
    d.fShikenbi = dayOf(ComboBox2->currentText());
    d.PrintName = Edit1->text();
    d.Sanchi = Edit2->text();
    d.NouNyu = Edit3->text();
    d.FHiduke = dayOf(Edit6->text());
    d.MHiduke = dayOf(Edit7->text());
    d.Sikensya = ComboBox5->currentText();
    d.Syurui = QString::number(RadioGroup1->itemIndex());
    d.KeijyouPer = Edit4->text();
    d.NendoPer = Edit5->text();
    d.KikakuHyouji = QString::number((CheckBox1->isChecked() ? 1 : 0) + (CheckBox2->isChecked() ? 2 : 0));
    QString notes;
    for (const QString &line : Memo1->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty())
            notes += line + QLatin1Char('\t');
    d.bikou = notes; // cut to the field's 255 bytes
    for (int r = 1; r <= 6; ++r) {
        d.Seijo[r - 1] = Ad1->cells(1, r);
        d.SeijoKikaku[r - 1] = Ad1->colCount() > 2 ? Ad1->cells(2, r) : QString();
    }
    for (int r = 1; r <= 19; ++r) {
        d.Furui[r - 1] = r < Ad2->rowCount() ? Ad2->cells(1, r) : QString();
        d.Kikaku[r - 1] = r < Ad2->rowCount() ? Ad2->cells(2, r) : QString();
    }
    d.GousekCheck = CheckBox6->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
}

void TfkotuzaiSikenItiranHyou::ToForm()
{
    const TItiranData &d = itiran_->ItiData;
    ComboBox1->setEditText(d.fZairyoName);
    ComboBox2->setEditText(textOfDay(d.fShikenbi));
    Edit1->setText(d.PrintName);
    Edit2->setText(d.Sanchi);
    Edit3->setText(d.NouNyu);
    Edit6->setText(textOfDay(d.FHiduke));
    Edit7->setText(textOfDay(d.MHiduke));
    ComboBox5->setEditText(d.Sikensya);
    const QString code = d.KikakuHyouji;
    CheckBox2->setChecked(code == QStringLiteral("True"));
    bool number = false;
    const int n = code.toInt(&number);
    if (number && n >= 0 && n <= 3) {
        CheckBox1->setChecked(n & 1);
        CheckBox2->setChecked(n & 2);
    }
    if (QString(d.Syurui) == QStringLiteral("0"))
        RadioGroup1->setItemIndex(0);
    else if (QString(d.Syurui) == QStringLiteral("1"))
        RadioGroup1->setItemIndex(1);
    Edit4->setText(d.KeijyouPer);
    Edit5->setText(d.NendoPer);
    QStringList lines = QString(d.bikou).split(QLatin1Char('\t'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    for (int r = 1; r <= 6; ++r) {
        Ad1->setCells(1, r, d.Seijo[r - 1]);
        if (Ad1->colCount() > 2)
            Ad1->setCells(2, r, d.SeijoKikaku[r - 1]);
    }
    for (int r = 1; r <= 19 && r < Ad2->rowCount(); ++r) {
        Ad2->setCells(1, r, d.Furui[r - 1]);
        Ad2->setCells(2, r, d.Kikaku[r - 1]);
    }
    CheckBox6->setChecked(QString(d.GousekCheck) == QStringLiteral("True"));
    centreAll(Ad1);
    centreAll(Ad2);
}

void TfkotuzaiSikenItiranHyou::NewSheet()
{
    FormClear();
    MakeAd1();
    MakeAd2();
    itiran_->DBClear();
    CopyRyudoToForm();
}

void TfkotuzaiSikenItiranHyou::SaveSheet()
{
    ToDB();
    if (QString(itiran_->ItiData.fZairyoName).isEmpty()) {
        platform::Dialogs::information(QStringLiteral("材料名を選択してください。"));
        return;
    }
    if (itiran_->ItiData.fShikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("作成日を選択してください。"));
        return;
    }
    itiran_->PutData();
}

void TfkotuzaiSikenItiranHyou::ToHuruiDataForm()
{
    TItiranData &d = itiran_->ItiData;
    for (int i = 0; i < 19; ++i)
        d.Kikaku[i] = QString();
    int r = 0;
    for (int p = 0; p < 19; ++p) {
        const QString band = d.SKikaku[p].str();
        if (band.isEmpty())
            continue;
        d.Kikaku[r] = band;
        if (r + 1 < Ad2->rowCount())
            Ad2->setCells(2, r + 1, band);
        ++r;
    }
    const int rows = Ad2->rowCount() - 1;
    const QStringList shown = itiran::ToHuruiFurui(d, Hurui()->HuData.RyudoHeikinti.str(), rows);
    for (int i = 0; i < shown.size(); ++i)
        Ad2->setCells(1, i + 1, shown[i]);
}

void TfkotuzaiSikenItiranHyou::ToMitudoDataForm()
{
    TItiranData &d = itiran_->ItiData;
    itiran::ToMitudo(d, MitudoKyusuiShiken()->MKData);
    d.MHiduke = MitudoKyusuiShiken()->MKData.fShikenbi;
    for (int r = 1; r <= 4; ++r) {
        Ad1->setCells(1, r, d.Seijo[r - 1].str());
        if (Ad1->colCount() > 2)
            Ad1->setCells(2, r, d.SeijoKikaku[r - 1].str());
    }
}

void TfkotuzaiSikenItiranHyou::Button5Click()
{
    if (Edit8->text().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    if (fCalender()->showModal() != platform::mrOk || fCalender()->selectedText().isEmpty())
        return;
    const QString dayText = fCalender()->selectedText();
    const platform::TDateTime D = dayOf(dayText);

    // The sieve analysis of that day (test number 1).
    THurui *owned = Hurui() ? nullptr : new THurui(this);
    THurui &h = *Hurui();
    Edit6->setText(dayText);
    h.HuData.Koujimei = Edit9->text();
    h.HuData.CODE = Edit8->text();
    h.HuData.fZairyoName = ComboBox1->currentText();
    h.HuData.fShikenbi = D;
    h.HuData.DNo = 1;
    TItiranData &d = itiran_->ItiData;
    const bool found = h.CheckData();
    if (found) {
        h.GetData();
    } else {
        itiran_->DBClear();
        itiran_->OneClear();
        h.DBClear();
        h.OneClear();
        platform::Dialogs::information(QStringLiteral("フルイ分け試験のデータがありません。再度選択してください。"));
    }
    h.GetRyudoName(h.HuData.RKikaku.str());
    MakeAd2();
    const QStringList fields = h.HuData.RyudoHeikinti.str().split(QLatin1Char('\t'));
    for (int p = 0; p < 19; ++p) {
        d.SKikaku[p] = h.FKikaku.value(p);
        d.SHeikin[p] = p + 1 < fields.size() ? fields[p + 1] : QString();
    }
    CopyRyudoToForm();
    ToHuruiDataForm();
    if (found)
        d.FHiduke = h.HuData.fShikenbi;
    else
        CheckBox6->setChecked(false);
    delete owned;

    // The density test of that day; the density test record works only while its windows exist.
    auto *window = new TfKotuzaiMitudoKyusui(this);
    auto *options = new TfMitudokyusuiKankyouSet(this);
    struct Release {
        QWidget *a, *b;
        ~Release() { delete b; delete a; }
    } release{window, options};
    TMitudoKyusuiShiken &m = *MitudoKyusuiShiken();
    Edit7->setText(dayText);
    m.MKData.Koujimei = Edit9->text();
    m.MKData.CODE = Edit8->text();
    m.MKData.fZairyoName = ComboBox1->currentText();
    m.MKData.fShikenbi = D;
    if (m.CheckData()) {
        m.GetData();
        ToMitudoDataForm();
    } else {
        m.Clear();
        m.OneClear();
        platform::Dialogs::information(QStringLiteral("密度吸水試験のデータがありません。再度選択してください。"));
        ToMitudoDataForm();
        CheckBox6->setChecked(false);
    }
}
