#include "calc/leab/TfLEABSIMForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/TfKugekiForm.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "graph/TLEABACGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "record/TPrintHaigoritu.h"

using platform::NewControl;
using platform::OnCommand;

namespace {

QPointer<TfLEABSIMForm> &instance()
{
    static QPointer<TfLEABSIMForm> form;
    return form;
}

TIPData &D() { return PrintHaigoritu().PData; }

using Range = platform::ShortStr<16> (TIMrsSIMLEAB::*)[10];
const Range kColumns[7] = {&TIMrsSIMLEAB::ISaiAsRyo, &TIMrsSIMLEAB::IAtusa_R,  &TIMrsSIMLEAB::IKuchu_R,
                           &TIMrsSIMLEAB::IKyusui_R, &TIMrsSIMLEAB::IKugeki_R, &TIMrsSIMLEAB::IAntei_R,
                           &TIMrsSIMLEAB::IFllow_R};

} // namespace

TfLEABSIMForm::TfLEABSIMForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLEABSIMForm"));
    setWindowTitle(QStringLiteral("ＬＥＡＢシミュレーション"));
    setModal(false);
    instance() = this;
    auto *outer = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    N1->setObjectName(QStringLiteral("N1"));
    R1 = file->addAction(QStringLiteral("登録(&R)"));
    R1->setObjectName(QStringLiteral("R1"));
    D1 = file->addAction(QStringLiteral("削除(&D)"));
    D1->setObjectName(QStringLiteral("D1"));
    C1 = file->addAction(QStringLiteral("閉じる(&C)"));
    C1->setObjectName(QStringLiteral("C1"));
    outer->setMenuBar(menu);

    auto *top = new QWidget(this);
    auto *g = new QGridLayout(top);
    ComboBox1 = NewControl<TDropDownComboBox>(top, "ComboBox1");
    g->addWidget(new QLabel(QStringLiteral("シミュレーション名"), top), 0, 0);
    g->addWidget(ComboBox1, 0, 1, 1, 3);
    Edit1 = NewControl<QLineEdit>(top, "Edit1", QStringLiteral("3"));
    UpDown1 = NewControl<QSpinBox>(top, "UpDown1");
    UpDown1->setRange(1, 5);
    UpDown1->setValue(3);
    g->addWidget(new QLabel(QStringLiteral("供試体の個数"), top), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(UpDown1, 1, 2);
    Edit2 = NewControl<QLineEdit>(top, "Edit2");
    g->addWidget(new QLabel(QStringLiteral("実際密度のばらつき"), top), 2, 0);
    g->addWidget(Edit2, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("※入力例「-0.005_0.005」　「-0.010_0.005」"), top), 3, 1, 1, 3);
    CheckBox1 = NewControl<QCheckBox>(top, "CheckBox1", QStringLiteral("通常混合物にチェックする"));
    CheckBox2 = NewControl<QCheckBox>(top, "CheckBox2", QStringLiteral("ＬＥＡＢにチェックする"));
    g->addWidget(CheckBox1, 4, 0, 1, 2);
    g->addWidget(CheckBox2, 4, 2, 1, 2);
    BitBtn3 = NewControl<QPushButton>(top, "BitBtn3", QStringLiteral("実行"));
    BitBtn4 = NewControl<QPushButton>(top, "BitBtn4", QStringLiteral("登録"));
    BitBtn5 = NewControl<QPushButton>(top, "BitBtn5", QStringLiteral("閉じる"));
    BitBtn1 = NewControl<QPushButton>(top, "BitBtn1", QStringLiteral("すべてつける"));
    BitBtn2 = NewControl<QPushButton>(top, "BitBtn2", QStringLiteral("すべて外す"));
    BitBtn1->hide();
    BitBtn2->hide();
    g->addWidget(BitBtn3, 0, 5);
    g->addWidget(BitBtn4, 1, 5);
    g->addWidget(BitBtn5, 2, 5);
    outer->addWidget(top);

    Ad1 = NewControl<platform::Grid>(this, "Ad1");
    Ad1->setShowAllCells(true);
    outer->addWidget(Ad1);
    LEABACGraph1 = NewControl<TLEABACGraph>(this, "LEABACGraph1");
    LEABACGraph1->setMinimumSize(480, 300);
    outer->addWidget(LEABACGraph1, 1);
    MakeAd();
    setClientSize(760, 760);

    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C2"), QStringLiteral("X2"), QStringLiteral("V2"),
              QStringLiteral("D2")});
    Kugeki1 = PopupMenu1->addAction(QStringLiteral("空隙率を算出"));
    Kugeki1->setObjectName(QStringLiteral("Kugeki1"));

    OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this,
              [this] { ComboBox1->setItemsKeepingText(LeabSimFileNames()); });
    OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this](const QString &name) {
        XMLGetData(name);
        CopyToForm();
    });
    OnCommand(Edit1, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int n = StrToIntOrZero(t);
        const QString fixed = n <= 0 ? QStringLiteral("1") : n > 5 ? QStringLiteral("5") : t;
        if (fixed != t)
            Edit1->setText(fixed);
        else
            UpDown1->setValue(n);
    });
    OnCommand(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (StrToIntOrZero(Edit1->text()) != v)
            Edit1->setText(QString::number(v));
    });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { Execute(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { SaveSim(); });
    OnCommand(R1, &QAction::triggered, this, [this] { SaveSim(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { hide(); });
    OnCommand(C1, &QAction::triggered, this, [this] { hide(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        ISimDataClear();
        FormClear();
    });
    OnCommand(D1, &QAction::triggered, this, [this] {
        const QString name = ComboBox1->currentText();
        if (name.isEmpty())
            return;
        D().IMrsSIMLEAB.SimName = name;
        TfLEABMrsSetForm::DeleteFileAsked(LeabSimFilePath(name));
    });
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { CheckRows(true, on); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { CheckRows(false, on); });
    OnCommand(Ad1, &platform::Grid::editingDone, this, [this] { NamesToLeabRows(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] {
        for (int r = 1; r <= 10; ++r)
            Ad1->setCheckBoxState(0, r, false);
    });
    OnCommand(Kugeki1, &QAction::triggered, this, [this] { KugekiSanshutsu(); });
}

TfLEABSIMForm::~TfLEABSIMForm() = default;

TfLEABSIMForm *TfLEABSIMForm::Instance(QWidget *owner)
{
    if (!instance())
        new TfLEABSIMForm(owner);
    return instance();
}

void TfLEABSIMForm::ShowFor(TfLEABMrsSetForm *marshall)
{
    TfLEABSIMForm *f = Instance(marshall ? marshall->parentWidget() : nullptr);
    f->show();
    f->raise();
}

TfLEABMrsSetForm *TfLEABSIMForm::marshall()
{
    TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current();
    if (!m)
        platform::Dialogs::information(QStringLiteral("LEABマーシャル試験の画面が開いていません。"));
    return m;
}

void TfLEABSIMForm::MakeAd()
{
    Ad1->clearAll();
    Ad1->setColCount(9);
    Ad1->setRowCount(11);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    const int widths[] = {30, 70, 55, 70, 110, 85, 85, 85, 83};
    for (int c = 0; c < 9; ++c) {
        Ad1->setColWidths(c, widths[c]);
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    Ad1->setRowHeights(0, 40);
    for (int r = 1; r <= 10; ++r)
        Ad1->setRowHeights(r, 20);
    const char *heads[] = {"",           "試験番号",        "アス量",         "供試体\n厚さ係数",  "空中質量範囲",
                           "空中と表乾の差", "空隙率の\n範囲", "安定度の\n範囲", "フロー値の\n範囲"};
    for (int c = 0; c < 9; ++c)
        Ad1->setCells(c, 0, QString::fromUtf8(heads[c]));
    for (int r = 1; r <= 10; ++r) {
        Ad1->addCheckBox(0, r, false);
        Ad1->setCells(1, r, LeabSimEntryName(r - 1));
    }
    Ad1->widenColsToTitles();
}

void TfLEABSIMForm::FormClear()
{
    ComboBox1->setEditText(QString());
    ComboBox1->clear();
    Edit1->setText(QStringLiteral("3"));
    UpDown1->setValue(3);
    Ad1->clearRect(2, 1, 8, 10);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    CheckRows(true, false);
    CheckRows(false, false);
}

void TfLEABSIMForm::ISimDataClear()
{
    TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
    s.SimName = D().KongoubutuName.str();
    for (Range col : kColumns)
        for (auto &t : s.*col)
            t.clear();
    for (TIMrsDataLEAB &b : s.IMrsData)
        b = TIMrsDataLEAB{};
}

void TfLEABSIMForm::CopyFromForm()
{
    TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
    s.SimName = ComboBox1->currentText();
    s.ICount = Edit1->text();
    for (int r = 1; r <= 10; ++r) {
        s.ICheck[r - 1] = Ad1->checkBoxState(0, r);
        for (int c = 0; c < 7; ++c)
            (s.*kColumns[c])[r - 1] = Ad1->cells(c + 2, r);
    }
}

void TfLEABSIMForm::CopyToForm()
{
    const TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
    ComboBox1->setEditText(s.SimName);
    // A simulation without a count yet keeps the count shown (3 for a new one) rather than falling to 1.
    if (!s.ICount.isEmpty()) {
        Edit1->setText(s.ICount);
        UpDown1->setValue(StrToIntOrZero(s.ICount));
    }
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 7; ++c)
            Ad1->setCells(c + 2, r, (s.*kColumns[c])[r - 1]);
}

void TfLEABSIMForm::XMLGetData(const QString &Name)
{
    TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
    if (LeabSimXMLGetData(s, Name))
        return;
    const QString path = LeabSimFilePath(Name);
    if (!path.isEmpty() && QFile::exists(path))
        return; // a file of another kind or unreadable: the record stays
    // Deriving needs the asphalt content of the open LEAB Marshall window; without one the record stays.
    if (TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current())
        LeabSimFromMrsSim(s, Name, m->Edit1->text());
}

void TfLEABSIMForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] {
        const QString mix = D().KongoubutuName;
        // Shown again for the same mix: the ranges typed and not yet saved stay.
        if (!shownFor_.isNull() && shownFor_ == mix)
            return;
        shownFor_ = mix;
        MakeAd();
        FormClear();
        ISimDataClear();
        Ad1->setCells(5, 0, QStringLiteral("空中質量と表乾質量の差"));
        Ad1->widenColsToTitles();
        TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
        if (s.SimName.isEmpty())
            s.SimName = mix;
        XMLGetData(s.SimName);
        CopyToForm();
        Edit2->setText(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")));
    });
}

void TfLEABSIMForm::SaveSim()
{
    const QString name = ComboBox1->currentText();
    if (name.isEmpty())
        return;
    if (LeabSimFilePath(name).isEmpty()) {
        platform::Dialogs::warning(QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
        return;
    }
    CopyFromForm();
    D().IMrs.ISimName = name;
    LeabSimPutXMLData(D().IMrsSIMLEAB, name);
    WriteSettingString(QStringLiteral("MrsLeabMitudoBaratsuki"), Edit2->text());
}

void TfLEABSIMForm::Execute()
{
    TfLEABMrsSetForm *m = marshall();
    if (!m)
        return;
    WriteSettingString(QStringLiteral("MrsLeabMitudoBaratsuki"), Edit2->text());
    CopyFromForm();
    TIMrsSIMLEAB &s = D().IMrsSIMLEAB;
    const QString name = ComboBox1->currentText();
    if (!name.isEmpty()) {
        if (LeabSimFilePath(name).isEmpty()) {
            platform::Dialogs::warning(QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
            return;
        }
        LeabSimPutXMLData(s, name);
        D().IMrs.ISimName = s.SimName.str();
    }
    if (!s.SimName.isEmpty()) {
        CopyFromForm();
        for (int i = 0; i < 10; ++i) {
            s.ICheck[i] = Ad1->checkBoxState(0, i + 1) && !Ad1->cells(2, i + 1).isEmpty();
            const QString testName = Ad1->cells(1, i + 1);
            if (i < 5 && !testName.contains(QStringLiteral("通常"))) {
                m->Ad1->setCells(1, 6 * i + 4, testName);
                m->Ad2->setCells(1, 6 * i + 4, testName);
            }
        }
        m->Simulation();
        m->CopySimDataToForm();
        m->Shiken(D().KongoubutuName);
        m->CopySikenkekkatoForm();
    }
    m->Ad3->clearRect(1, 1, 4, 10);
    m->KekkaToForm();
    m->Button1Click();
    MakeGraph();
    LEABACGraph1->AutoClick();
    m->Ad4->setCells(1, 2, TfLEABMrsSetForm::SetteiryoText(*LEABACGraph1));
}

void TfLEABSIMForm::MakeGraph()
{
    TfLEABMrsSetForm *m = TfLEABMrsSetForm::Current();
    if (!m)
        return;
    TfLEABMrsSetForm::GraphFromTable(*LEABACGraph1, *m->Ad3);
}

void TfLEABSIMForm::CheckRows(bool normal, bool on)
{
    QCheckBox *box = normal ? CheckBox1 : CheckBox2;
    const QString word = normal ? QStringLiteral("通常") : QStringLiteral("ＬＥＡＢ");
    box->setText(normal ? (on ? QStringLiteral("通常混合物のチェックを外す") : QStringLiteral("通常混合物にチェックする"))
                        : (on ? QStringLiteral("ＬＥＡＢのチェックを外す") : QStringLiteral("ＬＥＡＢにチェックする")));
    TfLEABMrsSetForm *m = on ? TfLEABMrsSetForm::Current() : nullptr;
    for (int k = 0; k < 5; ++k) {
        const int r = (normal ? 1 : 6) + k;
        if (!on) {
            Ad1->setCheckBoxState(0, r, false);
            continue;
        }
        const bool named = m && !(normal ? m->Ad1 : m->Ad2)->cells(1, 6 * k + 4).isEmpty();
        if (named || !Ad1->cells(1, r).contains(word))
            Ad1->setCheckBoxState(0, r, true);
    }
}

void TfLEABSIMForm::NamesToLeabRows()
{
    for (int r = 1; r <= 5; ++r) {
        const QString name = Ad1->cells(1, r);
        if (!name.contains(QStringLiteral("通常")))
            Ad1->setCells(1, r + 5, name);
    }
}

void TfLEABSIMForm::KugekiSanshutsu()
{
    TfLEABMrsSetForm *m = marshall();
    if (!m)
        return;
    TfKugekiForm kugeki(this);
    kugeki.SetDensities(m->Edit2->text(), m->Ad1->cells(8, 9));
    kugeki.MakeAd();
    kugeki.Keisan();
    if (platform::Dialogs::execModal(&kugeki) != platform::mrOk)
        return;
    for (int r = 1; r <= 10; ++r)
        if (!kugeki.Ad1->cells(1, r).isEmpty() && Ad1->cells(6, r) != kugeki.Ad1->cells(2, r))
            Ad1->setCells(6, r, kugeki.Ad1->cells(2, r));
}
