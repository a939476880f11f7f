#include "calc/marshall/TFormMrsZuhyo.h"

#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/ChartPicture.h"
#include "calc/NamedControls.h"
#include "calc/StepGrid.h"
#include "calc/marshall/MrsPrinting.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZoomGraph.h"
#include "calc/marshall/TFormMrsZuhyoSim.h"
#include "calc/marshall/TFormRangeYSet.h"
#include "calc/marshall/TMRsSimData.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Cp932.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/NumberEntry.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::OnCommand;

namespace {

// The names under which the design notes the values typed into the table and the density box (noteTypedValues).
QString typedKey(int row, int cell) { return QStringLiteral("MrsZuhyoTyped%1_%2").arg(row).arg(cell); }
const QString kTypedDensity = QStringLiteral("MrsZuhyoAsHijyuTyped");

constexpr int kChartWidth = 250;
constexpr int kChartHeight = 190;
constexpr int kValueColWidth = 64;
const char *const kChartTitles[kMrsCharts] = {"実際密度(g/cm3)", "空隙率(%)", "飽和度(%)",
                                              "安定度(K・N)",    "フロー値(1/100cm)", "S/F"};
const char *const kValueRows[] = {"", "理論密度", "実際密度", "空隙率", "飽和度", "安定度", "フロー値", "Ｓ／Ｆ"};

// A numeric simulation is stored when the table MRSSIM has its row or the data folder its ".MSm1" file (the
// settings window saves files only, so the table alone would miss every simulation saved since the move).
bool numericSimulationStored(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    return MrsSimFile::Exists(name) || MRsSimData().CheckData(name);
}

std::function<bool(const QString &)> &storedSimulationCheck()
{
    static std::function<bool(const QString &)> check = numericSimulationStored;
    return check;
}

bool settingTrue(const char *name) { return ReadSettingString(QString::fromLatin1(name)) == QLatin1String("true"); }

// A used value of the grid: blank is no value (no point), any other text must be a number.
std::optional<double> gridNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw platform::CommandError(QStringLiteral("'%1' は浮動小数点数値として不正です").arg(text));
    return v;
}

// The measured cell of chart g in the grid rows: row 2 + g.
int gridRow(int g) { return g + 2; }

} // namespace

void TFormMrsZuhyo::SetStoredSimulationCheck(std::function<bool(const QString &)> check)
{
    storedSimulationCheck() = std::move(check);
}

TFormMrsZuhyo::TFormMrsZuhyo(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMrsZuhyo"), QStringLiteral("マーシャル試験結果図表"))
{
    BackButton->setObjectName(QStringLiteral("BitBtn1"));
    NextButton->setObjectName(QStringLiteral("BitBtn2"));
    CloseButton->setObjectName(QStringLiteral("BitBtn3"));
    CloseButton->setVisible(false);

    auto *main = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    Ad1 = Named<platform::Grid>("Ad1", this);
    platform::SetInputMethodOff(Ad1); // numbers only
    Ad1->setColCount(11);
    Ad1->setRowCount(8);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    Ad1->setShowAllCells(true);
    UseStepGrid(Ad1);
    // The criteria are ranges ("3_5", "-"), the values of the asphalt contents numbers.
    UseValueCells(Ad1, [](int col, int) { return col >= 2; }, [](int col, int) { return col == 1; });
    left->addWidget(Ad1, 0, Qt::AlignLeft);

    auto *charts = new QGridLayout;
    for (int g = 0; g < kMrsCharts; ++g) {
        auto *box = new QVBoxLayout;
        box->addWidget(Named<QLabel>(QStringLiteral("ChartTitle%1").arg(g + 1).toLatin1().constData(),
                                     QString::fromUtf8(kChartTitles[g]), this));
        // Each chart with its markers in a holder of its own.
        auto *holder = new QWidget(this);
        holder->setFixedSize(kChartWidth, kChartHeight);
        auto *chart = new TMGraph(holder);
        chart->setObjectName(QStringLiteral("MGraph%1").arg(g + 1));
        chart->setGeometry(0, 0, kChartWidth, kChartHeight);
        chart->Tag = g;
        MGraph[size_t(g)] = chart;
        box->addWidget(holder);
        charts->addLayout(box, g / 3, g % 3);
    }
    left->addLayout(charts);
    main->addLayout(left);

    auto *right = new QVBoxLayout;
    Ad2 = Named<platform::Grid>("Ad2", this);
    platform::SetInputMethodOff(Ad2); // numbers only
    Ad2->setColCount(3);
    Ad2->setRowCount(8);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(1);
    Ad2->setShowAllCells(true);
    right->addWidget(Ad2, 0, Qt::AlignLeft);
    Label9 = Named<QLabel>("Label9", QString(), this);
    Label9->setWordWrap(true);
    Label9->setVisible(false);
    right->addWidget(Label9);
    Label10 = Named<QLabel>("Label10", QString(), this);
    Label10->setWordWrap(true);
    Label10->setVisible(false);
    right->addWidget(Label10);
    Image1 = new TChartPicture(this, QSize(300, 190));
    Image1->setObjectName(QStringLiteral("Image1"));
    right->addWidget(Image1);
    auto *boxes = new QGridLayout;
    Edit1 = Named<QLineEdit>("Edit1", this);
    Edit2 = Named<QLineEdit>("Edit2", this);
    Edit3 = Named<QLineEdit>("Edit3", this);
    Edit2->setReadOnly(true);
    platform::SetNumberField(Edit1, QStringLiteral("アスファルト密度"), KindRule(EntryKind::Density));
    platform::SetNumberField(Edit3, QStringLiteral("目標空隙率"), KindRule(EntryKind::Percent));
    boxes->addWidget(Named<QLabel>("Label1", QStringLiteral("アスファルト密度"), this), 0, 0);
    boxes->addWidget(Edit1, 0, 1);
    boxes->addWidget(Named<QLabel>("Label2", QStringLiteral("g/cm3"), this), 0, 2);
    boxes->addWidget(Named<QLabel>("Label3", QStringLiteral("中央値"), this), 1, 0);
    boxes->addWidget(Edit2, 1, 1);
    boxes->addWidget(Named<QLabel>("Label4", QStringLiteral("％"), this), 1, 2);
    boxes->addWidget(Named<QLabel>("Label5", QStringLiteral("目標空隙率"), this), 2, 0);
    boxes->addWidget(Edit3, 2, 1);
    boxes->addWidget(Named<QLabel>("Label6", QStringLiteral("％"), this), 2, 2);
    boxes->addWidget(Named<QLabel>("Label7", QStringLiteral("（設定しない場合は空白）"), this), 3, 0, 1, 3);
    right->addLayout(boxes);
    right->addWidget(Named<QLabel>("Label8", QStringLiteral("記事"), this));
    Memo1 = Named<QPlainTextEdit>("Memo1", this);
    Memo1->setFixedHeight(80);
    right->addWidget(Memo1);
    CheckBox1 = Named<QCheckBox>("CheckBox1", QStringLiteral("グラフの表示範囲を手動で設定する"), this);
    right->addWidget(CheckBox1);
    CheckBox2 = Named<QCheckBox>("CheckBox2", QStringLiteral("OverRange"), this);
    CheckBox2->setVisible(false);
    BitBtn5 = NamedButton("BitBtn5", QStringLiteral("印刷"), this);
    BitBtn6 = NamedButton("BitBtn6", QStringLiteral("グラフリセット"), this);
    BitBtn4 = NamedButton("BitBtn4", QStringLiteral("再計算"), this);
    Button1 = NamedButton("Button1", QStringLiteral("逆計算"), this);
    BitBtn4->setVisible(false);
    Button1->setVisible(false);
    // Print and reset stand with the step buttons, in view however low the screen.
    buttonRow()->insertWidget(0, BitBtn5);
    buttonRow()->insertWidget(1, BitBtn6);
    right->addStretch();
    main->addLayout(right);
    body()->addLayout(main);

    MakeAd();

    OnCommand(Ad1, &platform::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            gridEnter();
    });
    OnCommand(Edit3, &QLineEdit::textChanged, this, [this](const QString &text) {
        MGraph[1]->MokuhyoKugekiritu = StrToFloatOrZero(text);
        drawChart(1, false);
    });
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    OnCommand(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    OnCommand(BitBtn6, &QPushButton::clicked, this, [this] { GraphReset(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] {
        SetMrsData();
        CopyFromForm();
        DisplayRanges();
        DisplayRangesGraph();
    });
    for (int g = 0; g < kMrsCharts; ++g) {
        TMGraph *chart = MGraph[size_t(g)];
        OnCommand(chart, &TMGraph::clicked, this, [this, g] {
            if (zoomEnabled_)
                OpenZoom(g);
        });
        OnCommand(chart, &TMGraph::mouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
            DisplayRanges();
            DisplayRangesGraph();
        });
        OnCommand(chart, &TMGraph::mouseDown, this, [this, g](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
            if (b == Qt::RightButton)
                SimulationPreview(g);
        });
        OnCommand(chart, &TMGraph::doubleClicked, this, [this] {
            if (BitBtn6->isEnabled())
                GraphReset();
        });
    }
}

TIPData &TFormMrsZuhyo::d() const { return mixData(); }

std::array<const graph::GraphModel *, kMrsCharts> TFormMrsZuhyo::charts() const
{
    std::array<const graph::GraphModel *, kMrsCharts> c{};
    for (int g = 0; g < kMrsCharts; ++g)
        c[size_t(g)] = MGraph[size_t(g)];
    return c;
}

std::vector<double> TFormMrsZuhyo::contents() const
{
    std::vector<double> out;
    for (int col = 2; col <= 10; ++col)
        if (const auto v = graph::GraphModel::PlottedValue(Ad1->cells(col, 0)); v && *v > 0)
            out.push_back(*v);
    return out;
}

std::array<QString, kMrsCharts> TFormMrsZuhyo::gridCriteria() const
{
    std::array<QString, kMrsCharts> k;
    for (int g = 0; g < kMrsCharts; ++g)
        k[size_t(g)] = Ad1->cells(1, gridRow(g));
    return k;
}

void TFormMrsZuhyo::MakeAd()
{
    for (int r = 1; r < 8; ++r)
        Ad1->setCells(0, r, QString::fromUtf8(kValueRows[r]));
    Ad1->setCells(1, 0, QStringLiteral("基準値"));
    Ad2->setCells(1, 0, QStringLiteral("下限値"));
    Ad2->setCells(2, 0, QStringLiteral("上限値"));
    for (int g = 0; g < kMrsCharts; ++g)
        Ad2->setCells(0, g + 1, MrsPropertyName(g));
    Ad2->setCells(0, 7, QStringLiteral("共通範囲"));
    for (int c = 0; c < 11; ++c) {
        Ad1->setColAlignment(c, Qt::AlignCenter);
        Ad1->setColWidths(c, kValueColWidth);
    }
    for (int c = 0; c < 3; ++c) {
        Ad2->setColAlignment(c, Qt::AlignCenter);
        Ad2->setColWidths(c, 80);
    }
}

void TFormMrsZuhyo::FormClear() { Edit3->clear(); }

void TFormMrsZuhyo::ValClear()
{
    for (TMGraph *g : MGraph)
        for (int q = 0; q < 9; ++q) {
            g->PVal[size_t(q)] = {};
            g->TVal[size_t(q)] = {};
        }
}

void TFormMrsZuhyo::CopyToRange()
{
    for (int g = 0; g < kMrsCharts; ++g)
        Ad1->setCells(1, gridRow(g), d().IMrsZuhyo.IKijun[g].str());
}

void TFormMrsZuhyo::drawChart(int g, bool setKind)
{
    TMGraph &c = *MGraph[size_t(g)];
    try {
        c.SetRanges(c.Canvas(), c.ClipRect());
    } catch (const std::exception &) {
        // Degenerate points give no ranges; the drawing shows what it can.
    }
    if (setKind)
        c.Kind = settingTrue("MrsLineIsRag2") ? 3 : 2;
    c.DrawLines(c.Canvas(), c.ClipRect());
    c.update();
}

void TFormMrsZuhyo::showColumns(int n)
{
    for (int q = 0; q < 9; ++q)
        Ad1->setColWidths(q + 2, q < n ? kValueColWidth : 0);
}

void TFormMrsZuhyo::SetMrsData()
{
    TIPData &data = d();
    // A curve drawn for other results than the blocks give now is not used: the chart is drawn through its points.
    // Values typed into the table and kept are the points their curves were drawn through: no curve is stale for
    // them, and they go back into the table after it is filled from the blocks.
    for (const TMrsZuhyoOwnValue &v : keptValues_)
        data.IMrsZuhyo.IMrsZuhyoData[v.row][v.cell] = v.now;
    if (const QString redrawn = MrsZuhyoRedrawnText(MrsZuhyoDropStaleCurves(data)); !redrawn.isEmpty()) {
        Label10->setText(redrawn);
        Label10->setVisible(true);
    }
    const int n = MrsZuhyoSetMeasured(data, &contentsWhy_);
    for (const TMrsZuhyoOwnValue &v : keptValues_)
        data.IMrsZuhyo.IMrsZuhyoData[v.row][v.cell] = v.stored;
    if (!contentsWhy_.isEmpty()) {
        Label10->setText(contentsWhy_);
        Label10->setVisible(true);
    }
    data.IMrsZuhyo.IOverRange = CheckBox2->isChecked();
    showColumns(n);
    figuresWhy_ = MrsZuhyoFiguresImpossible(data, n);
    for (int g = 0; g < kMrsCharts; ++g) {
        TMGraph &c = *MGraph[size_t(g)];
        MrsZuhyoFillChart(c, data, g, n);
        if (n >= 1)
            c.SetOverRange(false);
        drawChart(g, true);
    }
}

void TFormMrsZuhyo::SetData()
{
    // The columns of the tested contents, as the charts were filled from the record: a column without a
    // theoretical density is still a tested content (its voids and saturation are blank, not the whole column).
    int n = 0;
    for (int col = 2; col <= 10; ++col)
        if (StrToFloatOrZero(Ad1->cells(col, 0)) > 0)
            ++n;
    showColumns(n);
    // A column holding a figure no mix can have gives the charts no point of it, and the first is said.
    std::vector<MrsContentFigures> judged;
    figuresWhy_.clear();
    for (int j = 0; j < n; ++j) {
        std::array<QString, 8> column;
        for (int r = 0; r < 8; ++r)
            column[size_t(r)] = Ad1->cells(j + 2, r);
        judged.push_back(MrsJudgeColumn(column, Edit1->text()));
        if (figuresWhy_.isEmpty())
            figuresWhy_ = judged.back().why;
    }
    for (int g = 0; g < kMrsCharts; ++g) {
        TMGraph &c = *MGraph[size_t(g)];
        MrsZuhyoYRange(c, d(), g);
        // Every curve point back on its measured point; a blank value has none.
        std::vector<graph::GraphModel::PositionValue> values;
        for (int j = 0; j < n; ++j) {
            const bool left = MrsZuhyoLeftOut(judged[size_t(j)], g);
            values.push_back({gridNumber(Ad1->cells(j + 2, 0)),
                              left ? std::nullopt : gridNumber(Ad1->cells(j + 2, gridRow(g)))});
        }
        c.SetPoints(values);
        const QString kijun = Ad1->cells(1, gridRow(g));
        c.RangeY = {GetRangeMax(kijun), GetRangeMin(kijun)};
        drawChart(g, false);
    }
}

void TFormMrsZuhyo::ReCalc(int col, int row)
{
    std::array<QString, 8> column;
    for (int r = 0; r < 8; ++r)
        column[size_t(r)] = Ad1->cells(col, r);
    const std::array<QString, 8> out = MrsZuhyoReCalc(column, row, Edit1->text());
    for (int r = 2; r < 8; ++r)
        Ad1->setCells(col, r, out[size_t(r)]);
}

void TFormMrsZuhyo::DisplayRanges()
{
    TMrsKyotsuHani k = MrsKyotsuHani(charts(), gridCriteria());
    if (!contentsWhy_.isEmpty()) {
        // Contents out of order give no curves, so no ranges, no common range and no set content.
        k = TMrsKyotsuHani{};
        k.rows.assign(kMrsCharts, TMrsKyotsuHani::Row{true, {}, {}});
        k.forward = false;
        k.why = contentsWhy_;
        k.anyCriterion = true;
    }
    for (int g = 0; g < kMrsCharts; ++g) {
        const TMrsKyotsuHani::Row &row = k.rows[size_t(g)];
        if (!row.used)
            continue;
        Ad2->setCells(1, g + 1, row.lower);
        Ad2->setCells(2, g + 1, row.upper);
    }
    Ad2->setCells(1, 7, k.lowerText);
    Ad2->setCells(2, 7, k.upperText);
    Ad2->widenColsToTexts();
    Edit2->setText(k.centerBox);
    d().IMrsZuhyo.ICenter = k.centerValue.left(8);
    // Without a bounded criterion the common range and its centre stay empty; the window says why, and the set
    // asphalt content is then typed in the next step.
    Label9->setText(k.anyCriterion ? QString()
                                   : QStringLiteral("混合物規格に範囲のある基準値がないため、共通範囲と中央値は求められません。"));
    Label9->setVisible(!k.anyCriterion);
    // A figure of the grid that no mix can have (left out of the charts) keeps the step back, said.
    SetNextAllowed(k.forward && figuresWhy_.isEmpty(), figuresWhy_.isEmpty() ? k.why : figuresWhy_);
}

void TFormMrsZuhyo::DisplayRangesGraph()
{
    std::array<QString, kMrsCharts> kijun;
    for (int g = 0; g < kMrsCharts; ++g)
        kijun[size_t(g)] = d().IMrsZuhyo.IKijun[g].str();
    Image1->Clear();
    DrawMrsRangeDiagram(Image1->Canvas(), Image1->ClipRect(), charts(), kijun, contents());
    Image1->update();
}

void TFormMrsZuhyo::CopyToForm()
{
    TIPData &data = d();
    TIMrsZuhyo &z = data.IMrsZuhyo;
    Edit1->setText(z.IAsHijyu.isEmpty() ? data.IMrs.IAsHijyu.str() : z.IAsHijyu.str());
    for (int k = 0; k < kMrsCharts; ++k)
        z.IKijun[k] = data.KonGouKikaku.Kikakuti2[k].str().left(8);
    const int cells[] = {0, 10, 9, 11, 13, 14, 15, 16};
    for (int r = 0; r < 9; ++r)
        for (int row = 0; row < 8; ++row)
            Ad1->setCells(r + 2, row, z.IMrsZuhyoData[r][cells[row]].str());
    CopyToRange();
    Edit3->setText(data.IMokuhyoKugekiritu.str());
    QStringList lines = z.IOACKiji.str().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormMrsZuhyo::CopyFromForm()
{
    TIPData &data = d();
    TIMrsZuhyo &z = data.IMrsZuhyo;
    z.IAsHijyu = Edit1->text();
    z.IOverRange = CheckBox2->isChecked();
    data.IMrsGraphYRangeCheck = CheckBox1->isChecked();
    for (int g = 0; g < kMrsCharts; ++g) {
        const TMGraph &c = *MGraph[size_t(g)];
        const int cell = MrsZuhyoCell(g);
        const QString mask = MrsZuhyoMask(g);
        for (int j = 0; j < 9; ++j) {
            // Each content's point where the chart has one; a tested content whose value is blank keeps it blank
            // (no point, no curve point); the contents beyond the tested ones are written as 0.
            const int i = c.PointOf(j);
            const bool tested = StrToFloatOrZero(Ad1->cells(j + 2, 0)) > 0;
            if (i < 0 && tested) {
                z.IMrsZuhyoData[9 + g][j].clear();
                z.IMrsZuhyoData[9 + j][cell].clear();
                z.IMrsZuhyoData[j][cell].clear();
                continue;
            }
            const graph::TDPoint curve = i < 0 ? graph::TDPoint{} : c.TVal[size_t(i)];
            const graph::TDPoint measured = i < 0 ? graph::TDPoint{} : c.PVal[size_t(i)];
            z.IMrsZuhyoData[9 + g][j] = platform::FormatFloat(QStringLiteral("0.000"), curve.X);
            z.IMrsZuhyoData[9 + j][cell] = platform::FormatFloat(mask, curve.Y);
            z.IMrsZuhyoData[j][cell] = platform::FormatFloat(mask, measured.Y);
        }
    }
    for (int j = 0; j < 9; ++j) {
        z.IMrsZuhyoData[j][0] = Ad1->cells(j + 2, 0);
        z.IMrsZuhyoData[j][10] = Ad1->cells(j + 2, 1);
    }
    for (int k = 0; k < kMrsCharts; ++k) {
        z.IKijun[k] = data.KonGouKikaku.Kikakuti2[k].str();
        z.IRange[0][k] = Ad2->cells(1, k + 1);
        z.IRange[1][k] = Ad2->cells(2, k + 1);
    }
    z.IKyotsu[0] = Ad2->cells(1, 7);
    z.IKyotsu[1] = Ad2->cells(2, 7);
    data.IMokuhyoKugekiritu = Edit3->text().left(7);
    // Each line of the note ends with a line feed; an empty note stays empty (a lone line feed would count as a
    // note line on the result page), and a line feed typed after the last line adds no empty line.
    QStringList noteLines = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (noteLines.last().isEmpty())
        noteLines.removeLast();
    QString note;
    for (const QString &line : noteLines)
        note += line + QLatin1Char('\n');
    // A note longer than the record holds is refused, never stored cut.
    z.IOACKiji.setList(note, QStringLiteral("記事"));
}

void TFormMrsZuhyo::FormShowData()
{
    TIPData &data = d();
    figuresWhy_.clear();
    Label10->clear();
    Label10->setVisible(false);
    const bool lag = settingTrue("MrsLineIsRag") || settingTrue("MrsLineIsRag2");
    for (int g = 0; g < kMrsCharts; ++g) {
        TMGraph &c = *MGraph[size_t(g)];
        c.LagCheck = lag;
        c.DrawMode = 1;
        c.MokuhyoKugekirituFlg = g == 1;
    }
    CheckBox1->setChecked(data.IMrsGraphYRangeCheck);
    setWindowTitle(QStringLiteral("マーシャル試験結果図表：") + data.KongoubutuName.str() + QStringLiteral(".G11"));
    MakeAd();
    FormClear();
    CheckBox2->setChecked(false);
    ValClear();

    const bool overRange = data.IMrsZuhyo.IOverRange;
    keepTypedValues();
    CopyToRange();
    SetMrsData();
    CopyToForm();
    SetMrsData();
    CopyFromForm();
    DisplayRanges();
    DisplayRangesGraph();
    if (overRange) {
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
    NextButton->setEnabled(NextButton->isEnabled());
    loadStoredSimulation();
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);
    zoomEnabled_ = true;
    BackUpMrsZuhyo = data.IMrsZuhyo;
}

void TFormMrsZuhyo::keepTypedValues()
{
    TIPData &data = d();
    TIMrsZuhyo &z = data.IMrsZuhyo;
    // The asphalt density the values are computed from here, and the values typed into the table, where the
    // Marshall test gives others: kept unless the user takes the test's. Only what was typed here (noted when the
    // window stored it): the values of an earlier test are the test's, and follow it.
    TDesignStamps &stamps = PrintHaigoritu().Stamps;
    const QString test = data.IMrs.IAsHijyu.str();
    z.IAsHijyu = stamps.answeredFor(kTypedDensity, z.IAsHijyu.str())
                     ? KeptValue({QStringLiteral("MrsZuhyoAsHijyu"), QStringLiteral("マーシャル試験結果図表のアスファルト密度"),
                                  QStringLiteral("マーシャル試験のアスファルトの密度"), QStringLiteral(" g/cm3")},
                                 z.IAsHijyu.str(), test)
                     : test;
    keptValues_.clear();
    std::vector<TMrsZuhyoOwnValue> own;
    for (const TMrsZuhyoOwnValue &v : MrsZuhyoOwnValues(data))
        if (stamps.answeredFor(typedKey(v.row, v.cell), v.stored))
            own.push_back(v);
    if (own.empty())
        return;
    QStringList stored, now;
    for (const TMrsZuhyoOwnValue &v : own) {
        stored << v.text(true);
        now << v.text(false);
    }
    const QString typed = stored.join(QStringLiteral("、"));
    if (KeptValue({QStringLiteral("MrsZuhyoValues"), QStringLiteral("マーシャル試験結果図表に入力した値"),
                   QStringLiteral("マーシャル試験の結果"), QString()},
                  typed, now.join(QStringLiteral("、"))) == typed.trimmed())
        keptValues_ = own;
}

void TFormMrsZuhyo::noteTypedValues()
{
    // The values the table stores other than the Marshall blocks give were typed here (the showing filled the
    // table from the blocks): noted with the design, so that a later showing asks before it replaces them.
    TDesignStamps &stamps = PrintHaigoritu().Stamps;
    for (int r = 0; r < 9; ++r)
        for (int g = 0; g < kMrsCharts; ++g)
            stamps.forgetAnswer(typedKey(r, MrsZuhyoCell(g)));
    for (const TMrsZuhyoOwnValue &v : MrsZuhyoOwnValues(d()))
        stamps.setAnswered(typedKey(v.row, v.cell), v.stored, true);
    const TIMrsZuhyo &z = d().IMrsZuhyo;
    if (TDesignStepForm::KeptValueDiffers(z.IAsHijyu.str(), d().IMrs.IAsHijyu.str()))
        stamps.setAnswered(kTypedDensity, z.IAsHijyu.str(), true);
    else
        stamps.forgetAnswer(kTypedDensity);
}

void TFormMrsZuhyo::loadStoredSimulation()
{
    const QString name = d().IMrs.ISimName.str();
    const auto &check = storedSimulationCheck();
    if (name.isEmpty() || !check || !check(name))
        return;
    TMRsSimData &store = MRsSimData();
    MrsSimFile file;
    if (file.read(name, store.MrsSim) != MrsSimFile::ReadResult::Read)
        store.GetData(name);
    for (int i = 0; i < 13; ++i)
        store.MrsSim.ICheck[i] = i <= 8 && StrToFloatOrZero(d().IMrs.IMrsData[i].IAsRyo.str()) > 0;
}

void TFormMrsZuhyo::showEvent(QShowEvent *event)
{
    TDesignStepForm::showEvent(event);
    platform::RunCommand([this] {
        FormShowData();
        ShowWholePage();
    });
}

void TFormMrsZuhyo::gridEnter()
{
    if (Ad1->col() > 1)
        ReCalc(Ad1->col(), Ad1->row());
    SetData();
    DisplayRanges();
    DisplayRangesGraph();
}

void TFormMrsZuhyo::CheckBox1Click()
{
    TFormRangeYSet::ApplyManualRangeBox(CheckBox1, rangeYSet_, {MGraph.begin(), MGraph.end()});
    SetMrsData();
    DisplayRanges();
    DisplayRangesGraph();
}

void TFormMrsZuhyo::Button1Click()
{
    if (!FormMrs || !ZuhyoSim)
        return;
    TIPData &data = d();
    data.IMrs.IMrsData[0].IAsRyo = data.ISinAsRyo.ISaiAsUti[0].str();
    CopyFromForm();
    data.IMrs.IMrsData[0].IAsRyo = data.ISinAsRyo.ISaiAsUti[0].str();
    DisplayRanges();
    DisplayRangesGraph();
    const bool all[9] = {true, true, true, true, true, true, true, true, true};
    FormMrs->SimZuhyo(all);
    // The Marshall window takes the chart window's place while the user judges the scatter. A chart window run
    // modally stays where it is: hiding it would end its run.
    const bool modalRun = isVisible() && windowModality() != Qt::NonModal;
    if (!modalRun)
        hide();
    FormMrs->show();
    while (ZuhyoSim->showModal() != platform::mrOk) {
    }
    if (!modalRun)
        show();
    FormMrs->hide();
    // The specimen grid's first cell below its title rows.
    FormMrs->Ad2->setCurrentCell(1, std::max(1, FormMrs->Ad2->fixedRows()));
}

void TFormMrsZuhyo::CheckBox2Click()
{
    for (int g = 0; g < kMrsCharts; ++g) {
        MGraph[size_t(g)]->SetOverRange(CheckBox2->isChecked());
        drawChart(g, false);
    }
    DisplayRanges();
    DisplayRangesGraph();
}

void TFormMrsZuhyo::GraphReset()
{
    TMGraph &density = *MGraph[0];
    density.GetSimulation();
    drawChart(0, false);
    for (int q = 0; q < density.DataCount(); ++q) {
        const int col = density.PointSource[size_t(q)] + 2;
        Ad1->setCells(col, 2, platform::FormatFloat(QStringLiteral("0.000"), density.PVal[size_t(q)].Y));
        ReCalc(col, 3);
    }
    SetData();
    DisplayRanges();
    DisplayRangesGraph();
}

void TFormMrsZuhyo::SimulationPreview(int g)
{
    const auto &check = storedSimulationCheck();
    const QString name = d().IMrs.ISimName.str();
    if (!check || name.isEmpty() || !check(name))
        return;
    TMGraph &c = *MGraph[size_t(g)];
    c.SetSimulation();
    drawChart(g, false);
    for (int q = 0; q < c.DataCount(); ++q) {
        const int col = c.PointSource[size_t(q)] + 2;
        Ad1->setCells(col, gridRow(g), platform::FormatFloat(QStringLiteral("0.000"), c.PVal[size_t(q)].Y));
        ReCalc(col, g + 3);
    }
    SetData();
    DisplayRanges();
    DisplayRangesGraph();
    BitBtn5->setEnabled(false);
    NextButton->setEnabled(false);
    BitBtn6->setEnabled(false);
    zoomEnabled_ = false;
}

void TFormMrsZuhyo::OpenZoom(int g)
{
    CopyFromForm();
    TIPData &data = d();
    const TMGraph &chart = *MGraph[size_t(g)];
    auto zoom = std::make_unique<TFormMrsZoomGraph>(this);
    for (int i = 0; i < kMrsCharts; ++i)
        zoom->Targets[size_t(i)] = MGraph[size_t(i)];
    TMGraph &z = *zoom->MGraph1;
    z.LagCheck = chart.LagCheck;
    z.DrawMode = chart.DrawMode;
    const int n = MrsZuhyoSetMeasured(data, &contentsWhy_);
    data.IMrsZuhyo.IOverRange = CheckBox2->isChecked();
    showColumns(n);
    zoom->GIndex = g >= 1 && g <= 5 ? g : 0;
    zoom->Label1->setText(MrsPropertyName(g));
    // An enlarged copy of the chart as it stands: its points (a content whose value is blank has none, as on the
    // chart) and its curve points.
    z.SetDataCount(chart.DataCount());
    z.PVal = chart.PVal;
    z.TVal = chart.TVal;
    z.PointSource = chart.PointSource;
    for (int q = 0; q < z.DataCount(); ++q)
        if (z.TVal[size_t(q)].X == 0)
            z.TVal[size_t(q)].X = z.PVal[size_t(q)].X;
    const TIMrsZuhyo &table = data.IMrsZuhyo;
    z.MokuhyoKugekirituFlg = g == 1;
    z.MokuhyoKugekiritu = g == 1 ? StrToFloatOrZero(Edit3->text()) : 0;
    z.RangeY = {GetRangeMax(table.IKijun[g]), GetRangeMin(table.IKijun[g])};
    z.SetOverRange(false);
    try {
        z.SetRanges(z.Canvas(), z.ClipRect());
    } catch (const std::exception &) {
        // Degenerate points give no ranges; the drawing shows what it can.
    }
    z.Kind = settingTrue("MrsLineIsRag2") ? 3 : 2;
    z.DrawLines(z.Canvas(), z.ClipRect());
    zoom->showModal();
    drawChart(g, false);
    zoom.reset();
    // The moved points change the ranges at once.
    DisplayRanges();
    DisplayRangesGraph();
}

void TFormMrsZuhyo::BitBtn5Click()
{
    if (const TMrsSheetPrinter &printer = MrsSheetPrinter())
        printer(TMrsSheet::Kekka, [this] { CopyFromForm(); });
}

bool TFormMrsZuhyo::StepLeaving(int result)
{
    switch (result) {
    case platform::mrOk:
        for (int i = 0; i < 2; ++i) {
            CopyFromForm();
            DisplayRanges();
            DisplayRangesGraph();
        }
        // No set asphalt content is taken from a common range that does not exist.
        if (!contentsWhy_.isEmpty())
            throw platform::CommandError(contentsWhy_);
        if (const TMrsKyotsuHani k = MrsKyotsuHani(charts(), gridCriteria()); !k.forward)
            throw platform::CommandError(k.why);
        noteTypedValues();
        return true;
    default:
        // "＜前へ" and "閉じる" leave the record as the window found it.
        d().IMrsZuhyo = BackUpMrsZuhyo;
        return true;
    }
}
