#include "calc/mix/TFormSaiTenkaryo.h"

#include <QEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/ChartPicture.h"
#include "calc/NamedControls.h"
#include "calc/mix/TSaitenkaryo.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "graph/PageChartCanvas.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"
#include "core/windows/RadioGroup.h"

using platform::OnCommand;

namespace {

constexpr int kSaiTenkaryoChartWidth = 340;
constexpr int kSaiTenkaryoChartHeight = 273;

QLineEdit *saiTenkaryoNumberEdit(const char *name, QWidget *parent)
{
    auto *e = Named<QLineEdit>(name, parent);
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    return e;
}

// The first value of a point (an additive amount in parts of 100 of the old asphalt, or the mixing ratio of the
// recycled aggregate) and the amount the window gives are shares of a whole; a penetration, a coefficient and the
// design value are measured values that are never below nothing.
const platform::NumberRule kShareRule = KindRule(EntryKind::Percent);
const platform::NumberRule kMeasuredRule = KindRule(EntryKind::Decimal, platform::kNonNegative);

// text cut to maxBytes bytes of the system's code page, never inside a character.
QString cutToBytes(const QString &text, int maxBytes)
{
    return platform::cp932::decode(platform::cp932::cutBytes(platform::cp932::encode(text), maxBytes));
}

TISaitenkaryo &Block() { return PrintHaigoritu().PData.ISaitenkaryo; }

} // namespace

TFormSaiTenkaryo::TFormSaiTenkaryo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormSaiTenkaryo"), QStringLiteral("再生添加量の計算"))
{
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));

    auto *top = new QHBoxLayout;
    Button1 = NamedButton("Button1", QStringLiteral("最後に入力したデータを読込み"), this);
    BitBtn4 = NamedButton("BitBtn4", QStringLiteral("初期値"), this);
    top->addWidget(Button1);
    top->addStretch();
    top->addWidget(BitBtn4);
    body()->addLayout(top);

    auto *methods = new QHBoxLayout;
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("計算方法"),
                                  {QStringLiteral("設計針入度"), QStringLiteral("設計圧裂係数(添加剤量)"),
                                   QStringLiteral("設計圧裂係数(RC混入率)")},
                                  2, this);
    Button2 = NamedButton("Button2", QStringLiteral("入力値初期化"), this);
    methods->addWidget(RadioGroup1);
    methods->addWidget(Button2);
    methods->addStretch();
    body()->addLayout(methods);

    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("再生添加量の計算"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *points = new QGridLayout(GroupBox1);
    Label4 = Named<QLabel>("Label4", QStringLiteral("添加量"), GroupBox1);
    Label5 = Named<QLabel>("Label5", QStringLiteral("針入度"), GroupBox1);
    points->addWidget(Label4, 0, 1);
    points->addWidget(Label5, 0, 2);
    const char *rowLabels[] = {"Label1", "Label2", "Label3", "Label10", "Label11"};
    const char *firstNames[] = {"Edit1", "Edit3", "Edit7", "Edit10", "Edit12"};
    const char *secondNames[] = {"Edit2", "Edit4", "Edit8", "Edit11", "Edit13"};
    for (int i = 0; i < 5; ++i) {
        points->addWidget(Named<QLabel>(rowLabels[i], QString::number(i + 1), GroupBox1), i + 1, 0);
        firsts_[size_t(i)] = saiTenkaryoNumberEdit(firstNames[i], GroupBox1);
        seconds_[size_t(i)] = saiTenkaryoNumberEdit(secondNames[i], GroupBox1);
        points->addWidget(firsts_[size_t(i)], i + 1, 1);
        points->addWidget(seconds_[size_t(i)], i + 1, 2);
    }
    Edit1 = firsts_[0], Edit3 = firsts_[1], Edit7 = firsts_[2], Edit10 = firsts_[3], Edit12 = firsts_[4];
    Edit2 = seconds_[0], Edit4 = seconds_[1], Edit8 = seconds_[2], Edit11 = seconds_[3], Edit13 = seconds_[4];
    left->addWidget(GroupBox1);

    auto *result = new QGridLayout;
    Label6 = Named<QLabel>("Label6", QStringLiteral("設計針入度"), this);
    Edit5 = saiTenkaryoNumberEdit("Edit5", this);
    Label7 = Named<QLabel>("Label7", QStringLiteral("添加量"), this);
    Edit6 = saiTenkaryoNumberEdit("Edit6", this);
    Edit6->setStyleSheet(QStringLiteral("QLineEdit { background-color: #00FF00; }"));
    Label9 = Named<QLabel>("Label9", QStringLiteral("※手入力で微調整可能"), this);
    result->addWidget(Label6, 0, 0);
    result->addWidget(Label7, 0, 1);
    result->addWidget(Edit5, 1, 0);
    result->addWidget(Edit6, 1, 1);
    result->addWidget(Label9, 2, 1);
    Label8 = Named<QLabel>("Label8", QString(), this);
    Label8->setWordWrap(true);
    Label8->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    Label8->setVisible(false);
    result->addWidget(Label8, 3, 0, 1, 2);
    left->addLayout(result);
    left->addStretch();
    middle->addLayout(left);

    // The two charts share one place.
    auto *charts = new QWidget(this);
    charts->setObjectName(QStringLiteral("ChartHolder"));
    charts->setFixedSize(kSaiTenkaryoChartWidth, kSaiTenkaryoChartHeight);
    Image1 = new TChartPicture(charts, QSize(kSaiTenkaryoChartWidth, kSaiTenkaryoChartHeight));
    Image1->setObjectName(QStringLiteral("Image1"));
    // MGraph1 with its markers in a holder of its own, so that hiding the holder hides the markers too.
    auto *graphHolder = new QWidget(charts);
    graphHolder->setGeometry(0, 0, kSaiTenkaryoChartWidth, kSaiTenkaryoChartHeight);
    MGraph1 = new TMGraph(graphHolder);
    MGraph1->setObjectName(QStringLiteral("MGraph1"));
    MGraph1->setGeometry(0, 0, kSaiTenkaryoChartWidth, kSaiTenkaryoChartHeight);
    middle->addWidget(charts, 0, Qt::AlignTop);
    body()->addLayout(middle);

    // A point the program puts in recalculates at once; one the user types, once its box takes it (Return, or the
    // focus leaving it): a number half typed is no point yet, and the record field is never given one its kind
    // refuses.
    for (const auto &points : {firsts_, seconds_})
        for (QLineEdit *e : points) {
            OnCommand(e, &QLineEdit::textChanged, this, [this, e] {
                if (e->isModified())
                    pointsTyped_ = true;
                else
                    pointChanged();
            });
            OnCommand(e, &QLineEdit::editingFinished, this, [this] {
                if (pointsTyped_)
                    pointChanged();
            });
        }
    // Enter walks the points down to the design value; in the first amount and the design value it recalculates
    // first, in the amount it recalculates keeping the typed amount.
    const std::array<QLineEdit *, 10> order = {Edit2, Edit3, Edit4, Edit7, Edit8, Edit10, Edit11, Edit12, Edit13, Edit5};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        OnCommand(order[i], &QLineEdit::returnPressed, this, [next = order[i + 1]] { next->setFocus(); });
    OnCommand(Edit1, &QLineEdit::returnPressed, this, [this] {
        recalculate(false);
        Edit2->setFocus();
    });
    OnCommand(Edit5, &QLineEdit::returnPressed, this, [this] {
        recalculate(false);
        Edit6->setFocus();
    });
    OnCommand(Edit6, &QLineEdit::returnPressed, this, [this] {
        // The amount typed stays the user's as it is shown rounded: "初期値" asks before it drops it.
        const bool typed = Edit6->isModified();
        Edit5->setText(designValue());
        recalculate(true);
        Edit6->setModified(typed);
    });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] { FormChange(); });

    RadioGroup1->setItemIndex(0);
    FormChange();
    setClientSize(680, 449);
}

int TFormSaiTenkaryo::method() const
{
    const int i = RadioGroup1->itemIndex();
    return i == 0 || i == 1 ? i : 2;
}

QString TFormSaiTenkaryo::designValue() const
{
    const TIPData &d = PrintHaigoritu().PData;
    return method() == 0 ? d.AsData.Sikenti[1][13].str() : d.AtsuKeisu.str();
}

void TFormSaiTenkaryo::CopyFromForm()
{
    TISaitenkaryo &s = Block();
    for (int i = 0; i < 5; ++i) {
        s.ITenkaryo[i] = firsts_[size_t(i)]->text();
        s.ISinNyudo[i] = seconds_[size_t(i)]->text();
    }
    s.ISekkei = Edit5->text();
    s.ISaiSeiTenkaRyo = Edit6->text();
    s.IHouhou = method();
}

void TFormSaiTenkaryo::CopyToForm()
{
    const TISaitenkaryo &s = Block();
    const auto set = [](QLineEdit *e, const QString &text) {
        if (e->text() != text)
            e->setText(text);
    };
    for (int i = 0; i < 5; ++i) {
        set(firsts_[size_t(i)], s.ITenkaryo[i]);
        set(seconds_[size_t(i)], s.ISinNyudo[i]);
    }
    set(Edit5, s.ISekkei);
    set(Edit6, s.ISaiSeiTenkaRyo);
    RadioGroup1->setItemIndex(s.IHouhou == 0 || s.IHouhou == 1 ? s.IHouhou : 2);
}

void TFormSaiTenkaryo::MakeGraph(bool F1F)
{
    TISaitenkaryo &s = Block();
    for (int i = 0; i < 5; ++i) {
        s.ITenkaryo[i] = firsts_[size_t(i)]->text();
        s.ISinNyudo[i] = seconds_[size_t(i)]->text();
    }
    s.ISekkei = Edit5->text();

    TMGraph &g = *MGraph1;
    // Rows left blank have no point; with fewer than two points there is no curve, so no amount either (not the
    // one read off before).
    if (TSaitenkaryo::FillCurve(g, s) < 2)
        g.MokuhyoKekka.clear();
    g.SetOverRange(false);
    g.MokuhyoKugekiritu = StrToFloatOrZero(Edit5->text());
    try {
        g.SetRanges(g.Canvas(), g.ClipRect());
    } catch (const std::exception &) {
        // Degenerate points give no ranges; the drawing below shows what it can.
    }
    g.DrawLinesA(g.Canvas(), g.ClipRect(), StrToFloatOrZero(Edit6->text()), F1F);
    g.update();
    s.ISaiSeiTenkaRyo = g.MokuhyoKekka;
    Edit6->setText(g.MokuhyoKekka);
}

void TFormSaiTenkaryo::FormChange()
{
    const int m = method();
    Label4->setText(m == 2 ? QStringLiteral("RC混入率") : QStringLiteral("添加量"));
    Label5->setText(m == 0 ? QStringLiteral("針入度") : QStringLiteral("圧裂係数"));
    Label6->setText(m == 0 ? QStringLiteral("設計針入度") : QStringLiteral("設計圧裂係数"));
    // Each box is named in a refusal as the method calls it.
    for (int i = 0; i < 5; ++i) {
        platform::SetNumberField(firsts_[size_t(i)], Label4->text() + QString::number(i + 1), kShareRule);
        platform::SetNumberField(seconds_[size_t(i)], Label5->text() + QString::number(i + 1), kMeasuredRule);
    }
    platform::SetNumberField(Edit5, Label6->text(), kMeasuredRule);
    platform::SetNumberField(Edit6, Label7->text(), kShareRule);
    Image1->setVisible(m == 0);
    MGraph1->parentWidget()->setVisible(m != 0);
}

void TFormSaiTenkaryo::FormClear()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit10, Edit11, Edit12, Edit13})
        e->clear();
    RadioGroup1->setItemIndex(0);
    Image1->Clear();
}

void TFormSaiTenkaryo::drawMethod0(bool editflg)
{
    Image1->Canvas().setBrushColor(Qt::white);
    try {
        graph::PageChartCanvas cv(Image1->Canvas());
        TSaitenkaryo::DrawGraph(cv, Image1->ClipRect(), 0, editflg, Block());
    } catch (const std::exception &) {
        // A design value that is not a number or a line without slope: the picture keeps what was drawn and the
        // record its earlier results.
    }
    Image1->update();
}

void TFormSaiTenkaryo::recalculate(bool keep)
{
    pointsTyped_ = false;
    recalculating_ = true;
    auto done = qScopeGuard([this] { recalculating_ = false; });
    if (method() == 0) {
        Image1->Clear();
        CopyFromForm();
        drawMethod0(keep);
        CopyToForm();
    } else {
        CopyFromForm();
        MakeGraph(!keep);
        CopyToForm();
    }
    sayAmount();
}

void TFormSaiTenkaryo::sayAmount()
{
    const TISaitenkaryo &s = Block();
    const QString why = TSaitenkaryo::AmountImpossible(s);
    SetNextAllowed(why.isEmpty(), why);
    QString note;
    if (method() == 0 && StrToFloatOrZero(s.ISaiSeiTenkaRyo) == 0 && !s.ISaiSeiTenkaRyo.isEmpty())
        note = TSaitenkaryo::MeetsDesignNote(TSaitenkaryo::ComputeLine(s, false));
    Label8->setText(note);
    Label8->setVisible(!note.isEmpty());
}

void TFormSaiTenkaryo::pointChanged()
{
    if (!attached_ || recalculating_)
        return;
    Edit5->setText(designValue());
    recalculate(false);
}

void TFormSaiTenkaryo::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

void TFormSaiTenkaryo::FormShowData()
{
    TIPData &d = PrintHaigoritu().PData;
    TISaitenkaryo &s = d.ISaitenkaryo;
    const QString remembered = s.ISaiSeiTenkaRyo.str();
    attached_ = false;

    setWindowTitle(cutToBytes(cutToBytes(QStringLiteral("再生添加量の計算：") + d.KongoubutuName.str(), 146) +
                                  QStringLiteral(".G06"),
                              150));
    FormClear();
    FormChange();
    if (d.SaiseiTenkaKikaku.TenkaName.isEmpty() && d.AtsuKeisu.isEmpty())
        Saitenkaryo().ISaitenClear(d);
    if (s.ISaiSeiTenkaRyo.isEmpty())
        s.ITenkaryo[0] = QStringLiteral("0");
    if (s.IHouhou == 1 || s.IHouhou == 2) {
        CopyToForm();
        FormChange();
        MakeGraph(false);
    } else {
        // Unlike the original, a stored block that cannot be drawn still opens the window, as every other drawing.
        drawMethod0(StrToFloatOrZero(s.ISaiSeiTenkaRyo) != 0);
    }
    CopyToForm();
    FormChange();
    attached_ = true;
    Edit6->setText(remembered);
    sayAmount();
}

void TFormSaiTenkaryo::BitBtn4Click()
{
    // The amount the points give takes the place of one adjusted by hand only when the user says so.
    if (!mayReplaceTyped({{Edit6, Label7->text()}}, QStringLiteral("点から求めた添加量")))
        return;
    recalculate(false);
}

QList<platform::UnsavedEntries::Replaced> TFormSaiTenkaryo::replacedEntries(const std::array<QString, 10> &points,
                                                                            const QString &design,
                                                                            std::optional<QString> amount) const
{
    QList<platform::UnsavedEntries::Replaced> replaced;
    for (int i = 0; i < 5; ++i) {
        replaced.push_back({firsts_[size_t(i)], Label4->text() + QString::number(i + 1), points[size_t(2 * i)]});
        replaced.push_back({seconds_[size_t(i)], Label5->text() + QString::number(i + 1), points[size_t(2 * i + 1)]});
    }
    replaced.push_back({Edit5, Label6->text(), design});
    replaced.push_back({Edit6, Label7->text(), amount});
    return replaced;
}

void TFormSaiTenkaryo::Button1Click()
{
    const QString text = ReadSettingString(TSaitenkaryo::LastInputName(method()));
    if (text.isEmpty())
        return;
    const TSaitenkaryo::LastInput f = TSaitenkaryo::SplitLastInput(text);
    // The points, the design value and the amount last stored take the place of those shown: what was typed since
    // the window showed them goes only when the user says so. The amount of a curve is read off it again.
    if (!mayReplaceTyped(replacedEntries({f[0], f[1], f[2], f[3], f[6], f[7], f[9], f[10], f[11], f[12]}, f[4],
                                         StrToIntOrZero(f[13]) == 0 ? std::optional<QString>(f[5]) : std::nullopt),
                         QStringLiteral("最後に入力したデータ")))
        return;
    QLineEdit *const targets[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 8; ++i)
        targets[i]->setText(f[size_t(i)]);
    QLineEdit *const rest[] = {Edit10, Edit11, Edit12, Edit13};
    for (int i = 0; i < 4; ++i)
        rest[i]->setText(f[size_t(9 + i)]);
    // The points recalculated on their way in; the stored design value and result come back.
    Edit5->setText(f[4]);
    Edit6->setText(f[5]);
    RadioGroup1->setItemIndex(StrToIntOrZero(f[13]));
    FormChange();
    recalculate(method() == 0);
}

void TFormSaiTenkaryo::Button2Click()
{
    // Empty points and the design value of the method, the amount computed afresh: typed entries go only when the
    // user says so.
    if (!mayReplaceTyped(replacedEntries({}, designValue(), std::nullopt), QStringLiteral("入力値の初期値（空欄と設計値）")))
        return;
    TISaitenkaryo &s = Block();
    s.IHouhou = method();
    // Emptied as the program fills a box (setText), so that nothing of it counts as typed afterwards.
    for (QLineEdit *e : firsts_)
        e->setText(QString());
    for (QLineEdit *e : seconds_)
        e->setText(QString());
    Edit6->setText(QString());
    Edit5->setText(designValue());
    recalculate(false);
    RadioGroup1->setItemIndex(s.IHouhou);
    FormChange();
}

bool TFormSaiTenkaryo::SaveStep()
{
    // A point typed and taken by a command rather than by leaving its box (a shortcut) counts as every point does.
    if (pointsTyped_)
        pointChanged();
    // An amount typed without Enter reaches the record here: one below 0 is refused before it does.
    TISaitenkaryo typed = Block();
    typed.ISaiSeiTenkaRyo = Edit6->text();
    typed.IHouhou = method();
    if (const QString why = TSaitenkaryo::AmountImpossible(typed); !why.isEmpty())
        throw platform::CommandError(why);
    CopyFromForm();
    const TSaitenkaryo::LastInput fields = {Edit1->text(), Edit2->text(),  Edit3->text(),  Edit4->text(),
                                            Edit5->text(), Edit6->text(),  Edit7->text(),  Edit8->text(),
                                            QString(),     Edit10->text(), Edit11->text(), Edit12->text(),
                                            Edit13->text(), QString::number(RadioGroup1->itemIndex())};
    WriteSettingString(TSaitenkaryo::LastInputName(method()), TSaitenkaryo::JoinLastInput(fields));
    return true;
}
