/*
 * Edits the three lists of per-kind decimals and their switch, and keeps them in the settings.
 * Each showing runs FormShow, which first fills the grids with defaults through MakeAd and then
 * lays the stored lists over them. BitBtn1Click checks the entries and writes everything back.
 * Loading and storing both walk kRows, so a setting returns to the cells it came from.
 */
#include "calc/sitemix/TfGenbaKetaSet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {

// Set by the constructor and cleared by the destructor; the form constructed last is the one
// Instance() returns.
TfGenbaKetaSet *instance = nullptr;

constexpr int kKinds = 8;

// The grid row of each setting.
struct GenbaKetaSetRow {
    const char *setting;
    bool recycled; // Ad1, else Ad2
    int row;
};
// Row numbers count the title row as 0, so they start at 1 and must stay below the row count given
// to the grid in the constructor.
constexpr GenbaKetaSetRow kRows[] = {{"SaisyuGenbaKetaListShinzai", false, 1},
                         {"SaisyuGenbaKetaListShinzaiTenkazai", false, 2},
                         {"SaisyuGenbaKetaList", true, 1}};

} // namespace

TfGenbaKetaSet::TfGenbaKetaSet(QWidget *parent) : platform::Form(parent)
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fGenbaKetaSet"));
    setWindowTitle(QStringLiteral("現場最終配合表の桁設定"));
    auto *layout = new QVBoxLayout(this);
    const auto grid = [this](const QString &name, int rows) {
        auto *g = NewControl<platform::Grid>(this, name);
        g->setColCount(kKinds);
        g->setRowCount(rows);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setEditing(true);
        // Each cell is a number of decimals, named by its kind and its row.
        g->setNumberCells([](int, int) { return true; },
                          [g](int col, int row) { return QStringLiteral("%1の桁数（%2行目）").arg(g->cells(col, 0)).arg(row); },
                          KindRule(EntryKind::WholeNumber));
        // Room for the rows plus a margin: 3 rows give 32 + 78 = 110 pixels, 2 rows give 84.
        g->setFixedHeight(32 + rows * 26);
        g->setMinimumWidth(kKinds * 75 + 8);
        return g;
    };
    Label2 = NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("(新材)―計算時の桁設定"));
    // Three rows are the titles and the two settings for new materials; Ad1 below needs only two.
    Ad2 = grid(QStringLiteral("Ad2"), 3);
    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("(再生)―計算時の桁設定"));
    Ad1 = grid(QStringLiteral("Ad1"), 2);
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("設定を有効にする"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("OK"));
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Ad2, Label1, Ad1, CheckBox1, BitBtn1})
        layout->addWidget(w);
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Leaving with changed settings offers the store of "OK".
    setSaveOnClosing([this] { BitBtn1Click(); });
    instance = this;
}

TfGenbaKetaSet::~TfGenbaKetaSet()
{
    // A form constructed later may have taken the pointer over; destroying the earlier one must
    // not clear it.
    if (instance == this)
        instance = nullptr;
}

TfGenbaKetaSet *TfGenbaKetaSet::Instance() { return instance; }

void TfGenbaKetaSet::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // The base class handles the event first; the settings are then loaded inside RunCommand, as a
    // command of their own.
    platform::RunCommand([this] { FormShow(); });
}

void TfGenbaKetaSet::MakeAd()
{
    // The order is that of the entries in the stored lists. Moving a title without converting the
    // settings would assign stored decimals to another kind.
    static const char *const titles[kKinds] = {"ビン", "再生骨材", "石粉・顔料", "アスファルト",
                                               "改質剤", "添加剤", "添加材料", "合材合計"};
    for (platform::Grid *g : {Ad1, Ad2})
        for (int c = 0; c < kKinds; ++c) {
            g->setColWidths(c, 75);
            g->setCells(c, 0, QString::fromUtf8(titles[c]));
            for (int r = 0; r < g->rowCount(); ++r) {
                g->setAlignments(c, r, Qt::AlignCenter);
                // The default is 2 decimals, the same as TFinalDigits uses for an absent or empty
                // setting.
                if (r > 0)
                    g->setCells(c, r, QStringLiteral("2"));
            }
        }
}

void TfGenbaKetaSet::FormShow()
{
    // Must precede the loading: it resets every cell, so a list that is absent or short shows 2 in
    // the cells it does not fill, not values from an earlier showing.
    MakeAd();
    for (const GenbaKetaSetRow &row : kRows) {
        const QString text = ReadSettingString(QString::fromLatin1(row.setting));
        if (text.isEmpty())
            continue;
        platform::Grid *g = row.recycled ? Ad1 : Ad2;
        QStringList pieces = text.split(QLatin1Char('\t'));
        // The tab after the last entry makes split return an empty piece at the end: "2", tab,
        // "1", tab gives "2", "1" and "". Without the removal, a list of fewer than eight entries
        // would blank one default cell.
        if (text.endsWith(QLatin1Char('\t')))
            pieces.removeLast();
        // Entries beyond the eighth are ignored.
        for (int c = 0; c < pieces.size() && c < kKinds; ++c)
            g->setCells(c, row.row, pieces[c]);
    }
    // Only the exact text "True" ticks the box; an absent setting leaves it unticked.
    CheckBox1->setChecked(ReadSettingString(QStringLiteral("SaisyuGenbaKetaFlg")) == QStringLiteral("True"));
}

void TfGenbaKetaSet::BitBtn1Click()
{
    // A failed check returns before the first write, so the settings stay as they were and the
    // form remains open.
    if (!checkEntries())
        return;
    for (const GenbaKetaSetRow &row : kRows) {
        const platform::Grid *g = row.recycled ? Ad1 : Ad2;
        QString text;
        // A tab follows the eighth entry too, which is the form TFinalDigits::ReadPerKind reads.
        for (int c = 0; c < kKinds; ++c)
            text += g->cells(c, row.row) + QLatin1Char('\t');
        WriteSettingString(QString::fromLatin1(row.setting), text);
    }
    WriteSettingString(QStringLiteral("SaisyuGenbaKetaFlg"),
                       CheckBox1->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    setModalResult(platform::mrOk);
}
